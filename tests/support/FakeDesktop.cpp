/*
 * Runs the fake desktop services in a helper process and steers them over the session bus. start()
 * launches the helper and waits for its ready line; the setters and getters then make blocking
 * D-Bus calls through control(), and first() unpacks the answers.
 */
#include "FakeDesktop.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>

namespace {
QDBusMessage control(const QString &method, const QVariantList &arguments = {})
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.quillor.FakeDesktop"),
                                                       QStringLiteral("/FakeDesktop"),
                                                       QStringLiteral("org.quillor.FakeDesktop"), method);
    call.setArguments(arguments);
    // Blocks for up to 5 seconds; a failure is logged and the error message returned like a reply.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage)
        qWarning("FakeDesktop: %s: %s", qPrintable(method), qPrintable(reply.errorMessage()));
    return reply;
}

QVariant first(const QDBusMessage &reply)
{
    // A reply without arguments gives an invalid QVariant, which the getters convert to 0 or an
    // empty value.
    return reply.arguments().isEmpty() ? QVariant() : reply.arguments().constFirst();
}
}

FakeDesktop::~FakeDesktop()
{
    stop();
}

bool FakeDesktop::onPrivateBus()
{
    return qgetenv("QUILLOR_TEST_PRIVATE_BUS") == "1" && QDBusConnection::sessionBus().isConnected();
}

bool FakeDesktop::start(const QStringList &services)
{
    if (!onPrivateBus()) {
        qWarning("FakeDesktop: not on a private session bus");
        return false;
    }
    // Ends a helper from an earlier start, since a QProcess runs one program at a time.
    stop();
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(QUILLOR_FAKE_DESKTOP), services);
    if (!process.waitForStarted(5000))
        return false;
    // Output may arrive in pieces, so this waits for a whole line; the 5 seconds apply to each
    // wait.
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(5000))
            return false;
    }
    return process.readLine().trimmed() == "ready";
}

void FakeDesktop::stop()
{
    if (process.state() == QProcess::NotRunning)
        return;
    // The helper is expected to end when its input closes; after 5 seconds it is killed.
    process.closeWriteChannel();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

void FakeDesktop::setPanels(const QString &text, const QString &mode)
{
    control(QStringLiteral("SetPanels"), {text, mode});
}

int FakeDesktop::panelCalls() const
{
    return first(control(QStringLiteral("PanelCalls"))).toInt();
}

QString FakeDesktop::lastScript() const
{
    return first(control(QStringLiteral("LastScript"))).toString();
}

void FakeDesktop::setIdle(quint64 milliseconds, bool error)
{
    control(QStringLiteral("SetIdle"), {QVariant::fromValue(milliseconds), error});
}

int FakeDesktop::idleCalls() const
{
    return first(control(QStringLiteral("IdleCalls"))).toInt();
}

QStringList FakeDesktop::trayItems() const
{
    return first(control(QStringLiteral("TrayItems"))).toStringList();
}
