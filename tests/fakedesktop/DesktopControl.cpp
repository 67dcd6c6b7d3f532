/*
 * Reads and writes the shared DesktopState directly, so a new answer holds from the next call a
 * fake service handles; the counters keep growing, as nothing here resets them.
 */
#include "DesktopControl.h"

#include "DesktopState.h"

void DesktopControl::SetPanels(const QString &text, const QString &mode)
{
    state->panelText = text;
    state->panelMode = mode;
}

int DesktopControl::PanelCalls() const
{
    return state->panelCalls;
}

QString DesktopControl::LastScript() const
{
    return state->lastScript;
}

void DesktopControl::SetIdle(quint64 milliseconds, bool error)
{
    state->idleTime = milliseconds;
    state->idleError = error;
}

int DesktopControl::IdleCalls() const
{
    return state->idleCalls;
}

QStringList DesktopControl::TrayItems() const
{
    return state->items;
}
