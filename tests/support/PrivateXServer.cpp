#include "PrivateXServer.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

PrivateXServer::~PrivateXServer()
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000))
        process.kill();
    process.waitForFinished(3000);
}

bool PrivateXServer::start()
{
    // Another program may take a display between the look and the start: the next one
    // is tried then.
    for (int display = 120; display < 200; ++display) {
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(display);
        if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(display))
            || QFileInfo::exists(socket))
            continue;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(QStringLiteral("Xvfb"),
            { QStringLiteral(":%1").arg(display), QStringLiteral("-screen"), QStringLiteral("0"),
                QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                QStringLiteral("tcp") });
        if (!process.waitForStarted(5000))
            return false;
        const QDeadlineTimer deadline(5000);
        while (!QFileInfo::exists(socket) && process.state() == QProcess::Running
            && !deadline.hasExpired())
            QThread::msleep(10);
        if (process.state() != QProcess::Running || !QFileInfo::exists(socket)) {
            process.kill();
            process.waitForFinished(3000);
            continue;
        }
        name = QStringLiteral(":%1").arg(display);
        qputenv("DISPLAY", name.toUtf8());
        qputenv("QT_QPA_PLATFORM", "xcb");
        qunsetenv("WAYLAND_DISPLAY");
        return true;
    }
    return false;
}
