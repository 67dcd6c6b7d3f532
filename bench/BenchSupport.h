#pragma once

#include "telegram/Prompter.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <vector>

class QImage;

// What the benchmarks share: a private home, sign-in on the fake Telegram, the event
// loop, medians and heap figures.
namespace Bench {

// HOME and the XDG folders in a temporary folder for the life of the object, and
// the offscreen platform unless another is set. Made before the application object.
class PrivateHome
{
public:
    PrivateHome();

private:
    QTemporaryDir home;
};

// Answers the sign-in code of the fake's accounts without a dialog.
class CodePrompter : public Prompter
{
public:
    bool getText(const QString &title, const QString &label, bool masked, QString *text) override;
    void warning(const QString &title, const QString &text) override;
    void information(const QString &title, const QString &text) override;
};

// Writes a well-formed credentials file and makes `phone` the number to sign in with.
bool prepareSignIn(const QString &phone);

double seconds(const QElapsedTimer &clock);
// Processor time the calling thread has used, in milliseconds: on the GUI thread, the
// time the interface was busy, without the waits of the event loop.
double threadCpuMs();
double milliseconds(qint64 nanoseconds);
double median(std::vector<double> values);

// Runs the event loop, sleeping while idle as the program does, until done() holds
// (checked every millisecond) or the time is up; returns done().
bool spinUntil(const std::function<bool()> &done, int timeoutMs);
void spinFor(int milliseconds);

// Bytes of heap in use, mapped blocks included.
std::size_t heapInUse();
// Kilobytes the process (this one when pid is 0) holds in memory now (VmRSS); 0 when
// it cannot be read.
long residentKb(qint64 pid = 0);
// Median time of `runs` renders of widget into image, after one unmeasured render.
double medianRenderMs(QWidget &widget, QImage &image, int runs = 30,
                      QWidget::RenderFlags flags = QWidget::DrawWindowBackground | QWidget::DrawChildren);

}
