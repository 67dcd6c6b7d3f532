#pragma once

#include <QAction>
#include <QObject>
#include <QString>

// The first action below owner (its menus and items included) whose text is `text`,
// mnemonic included; null when none.
inline QAction *actionWithText(const QObject *owner, const QString &text)
{
    for (QAction *action : owner->findChildren<QAction *>())
        if (action->text() == text)
            return action;
    return nullptr;
}
