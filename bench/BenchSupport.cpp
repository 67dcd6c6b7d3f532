/*
 * Gives benchmark programs a throwaway environment, canned sign-in answers and measuring tools.
 * PrivateHome has to come first, since prepareSignIn writes credentials and settings under
 * whatever paths are in force by then. The waiting helpers run nested event loops, so timers and
 * queued events are still delivered while a benchmark waits. Render timings are taken in
 * nanoseconds, turned into milliseconds and reduced to a median.
 */
#include "BenchSupport.h"

#include "foundation/Settings.h"
#include "foundation/UserPaths.h"
#include "telegram/TelegramConfig.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace Bench {

PrivateHome::PrivateHome() : home(QDir::tempPath() + QStringLiteral("/quillor-bench-XXXXXX"))
{
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/.cache")).toUtf8());
    const QString runtime = home.path() + QStringLiteral("/.runtime");
    QDir().mkpath(runtime);
    // The XDG rules require the runtime directory to be open to its owner alone, mode 0700, and Qt
    // checks this.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

bool CodePrompter::getText(const QString &, const QString &, bool, QString *text)
{
    *text = QStringLiteral("12345");
    // Accepts at once, whatever is asked, so a sign-in does not wait for a person.
    return true;
}

void CodePrompter::warning(const QString &title, const QString &text)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
}

void CodePrompter::information(const QString &title, const QString &text)
{
    warning(title, text);
}

bool prepareSignIn(const QString &phone)
{
    QDir().mkpath(UserPaths::configDirectory());
    QFile credentials(TelegramConfig::configPath());
    // Failing here leaves the settings untouched, as they are written only after the credentials.
    if (!credentials.open(QIODevice::WriteOnly))
        return false;
    credentials.write("api_id = 12345678\napi_hash = 0123456789abcdef0123456789abcdef\n");
    credentials.close();
    Settings::setGroup(QStringLiteral("Settings"));
    Settings::writeEntry(QStringLiteral("Login"), phone);
    Settings::setRememberSession(false);
    return true;
}

double seconds(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e9;
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double milliseconds(qint64 nanoseconds)
{
    return nanoseconds / 1e6;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // For an even count this is the upper middle value, not a mean: 1, 2, 3, 4 gives index 2, so
    // 3. The sort reorders only this function's copy.
    return values[values.size() / 2];
}

bool spinUntil(const std::function<bool()> &done, int timeoutMs)
{
    QEventLoop loop;
    QTimer check;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() > timeoutMs)
            loop.quit();
    });
    check.start(1);
    // A condition that already holds skips the loop. The last call decides the result, so done()
    // can run many times and must bear being repeated.
    if (!done())
        loop.exec();
    return done();
}

void spinFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

long residentKb(qint64 pid)
{
    QFile status(pid ? QStringLiteral("/proc/%1/status").arg(pid) : QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // For "VmRSS:   1234 kB", dropping the six-character label and trimming leaves "1234 kB",
        // whose first field gives 1234.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

double medianRenderMs(QWidget &widget, QImage &image, int runs, QWidget::RenderFlags flags)
{
    widget.render(&image, QPoint(), QRegion(), flags);
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        widget.render(&image, QPoint(), QRegion(), flags);
        times.push_back(milliseconds(timer.nsecsElapsed()));
    }
    return median(times);
}

}
