/*
 * Records each script, then answers with the set text at once, after a second, or with an error.
 */
#include "FakePlasmaShell.h"

#include "DesktopState.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QTimer>

QString FakePlasmaShell::evaluateScript(const QString &script)
{
    ++state->panelCalls;
    state->lastScript = script;
    if (state->panelMode == QLatin1String("error")) {
        sendErrorReply(QStringLiteral("org.kde.plasmashell.Error"), QStringLiteral("no panels"));
        return QString();
    }
    if (state->panelMode == QLatin1String("late")) {
        setDelayedReply(true);
        // Built now, because message() is valid only during the call and panelText may change
        // before the timer fires.
        const QDBusMessage reply = message().createReply(state->panelText);
        QTimer::singleShot(1000, this, [reply]() { QDBusConnection::sessionBus().send(reply); });
        return QString();
    }
    return state->panelText;
}
