/*
 * Counts every query, then returns the idle time; after an error reply Qt D-Bus drops the returned
 * value.
 */
#include "FakeIdleMonitor.h"

#include "DesktopState.h"

quint64 FakeIdleMonitor::GetIdletime()
{
    ++state->idleCalls;
    if (state->idleError)
        sendErrorReply(QStringLiteral("org.gnome.Mutter.IdleMonitor.Error"), QStringLiteral("no idle time"));
    return state->idleTime;
}
