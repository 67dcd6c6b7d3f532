#include "PrivateXServer.h"

#include <QDeadlineTimer>

#include <csignal>
#include <sys/prctl.h>

PrivateXServer::~PrivateXServer()
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000))
        process.kill();
    process.waitForFinished(3000);
}

bool PrivateXServer::start(const QSize &size)
{
    // The server picks a free display itself and names it once it accepts clients: a
    // display chosen here could be taken by a test starting beside this one. It keeps
    // running as it is when its last client goes, so the next one connects at once.
    process.setStandardErrorFile(QProcess::nullDevice());
    // A test that dies without its destructors takes its server with it.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process.start(QStringLiteral("Xvfb"),
        { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
            QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()),
            QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset") });
    if (!process.waitForStarted(5000))
        return false;
    const QDeadlineTimer deadline(10000);
    QByteArray out;
    while (!out.contains('\n') && process.state() == QProcess::Running && !deadline.hasExpired()) {
        process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        out += process.readAllStandardOutput();
    }
    bool ok = false;
    const int display = out.trimmed().toInt(&ok);
    if (!ok || process.state() != QProcess::Running)
        return false;
    name = QStringLiteral(":%1").arg(display);
    qputenv("DISPLAY", name.toUtf8());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("WAYLAND_DISPLAY");
    return true;
}
