#pragma once

#include <QString>
#include <QStringList>

// What the fake services answer and what they were asked, shared by the services
// and the control object.
struct DesktopState
{
    // The Plasma shell: the printed text it answers with; "error" replies with an
    // error, "late" answers after one second.
    QString panelText;
    QString panelMode = QStringLiteral("answer");
    int panelCalls = 0;
    QString lastScript;

    // The Mutter idle monitor: the idle time it reports, or an error.
    quint64 idleTime = 0;
    bool idleError = false;
    int idleCalls = 0;

    // The status-notifier watcher: the items registered with it.
    QStringList items;
};
