/*
 * Runs openbox as a child process and takes it as working once a probe window has received a
 * frame, not merely once the process has started. The destructor stops it.
 */
#include "WindowManager.h"

#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <QWindow>

WindowManager::~WindowManager()
{
    stop();
}

bool WindowManager::start()
{
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (openbox.isEmpty()) {
        qWarning("WindowManager: openbox is missing; scripts/install-deps installs it");
        return false;
    }
    process.start(openbox, {QStringLiteral("--sm-disable")});
    if (!process.waitForStarted())
        return false;
    // A window mapped before the manager runs stays unframed: try with new ones.
    for (int attempt = 0; attempt < 20; ++attempt) {
        QWidget probe;
        if (framed(probe, 500))
            return true;
    }
    return false;
}

void WindowManager::stop()
{
    // Covers a manager that was not started or has already ended, so stop() may be called
    // repeatedly.
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    process.waitForFinished();
}

bool WindowManager::framed(QWidget &window, int timeoutMs)
{
    window.show();
    // The timeout limits just the wait for the frame; the exposure wait before it has QTest's own
    // limit.
    return QTest::qWaitForWindowExposed(&window) && QTest::qWaitFor([&window]() {
        return !window.windowHandle()->frameMargins().isNull();
    }, timeoutMs);
}
