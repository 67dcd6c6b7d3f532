#pragma once

#include "contacts/ContactList.h"

#include <QObject>
#include <QStringList>

// Every signal a contact list emits, in order, as "name(arguments)"; a widget argument
// reads "window" when it is a conversation window of the list's and "other" otherwise.
class HubRecorder : public QObject
{
    Q_OBJECT
public:
    explicit HubRecorder(ContactList *list);

    QStringList calls;
    // The calls whose name is `name`, in order.
    QStringList named(const QString &name) const;
};
