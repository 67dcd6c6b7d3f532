#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Acts on modal dialogs as they open, in order: each step waits until the active modal
// widget is a visible T, then runs once on it from a fresh event-loop turn (so a step
// may itself open a dialog whose loop the script keeps serving). A step never runs on
// the dialog the step before it ran on while that one is still open: put what is done
// in one dialog into one step. A step that waits
// more than the time limit ends the script: every modal dialog is rejected, so a test
// fails instead of hanging.
class ModalScript : public QObject
{
public:
    explicit ModalScript(int limitMs = 10000);

    template <typename T>
    ModalScript &then(std::function<void(T *)> act)
    {
        steps.append(Step{[](QWidget *w) { return qobject_cast<T *>(w) != nullptr; },
                          [act](QWidget *w) { act(static_cast<T *>(w)); }});
        return *this;
    }

    // Every step ran, and none timed out.
    bool done() const { return steps.isEmpty() && !timedOut; }
    int remaining() const { return int(steps.size()); }

private:
    struct Step
    {
        std::function<bool(QWidget *)> matches;
        std::function<void(QWidget *)> act;
    };

    void poll();

    QList<Step> steps;
    QTimer timer;
    QElapsedTimer sinceLastStep;
    QPointer<QWidget> acted;
    int limitMs;
    bool timedOut = false;
};
