#include "FakeTrayWatcher.h"

#include "DesktopState.h"

#include <QDBusMessage>

QStringList FakeTrayWatcher::registeredItems() const
{
    return state->items;
}

void FakeTrayWatcher::RegisterStatusNotifierItem(const QString &service)
{
    // An item may name its object path alone; the caller's bus name goes with it.
    const QString item = service.startsWith(QLatin1Char('/')) ? message().service() + service : service;
    if (!state->items.contains(item))
        state->items.append(item);
    Q_EMIT StatusNotifierItemRegistered(item);
}

void FakeTrayWatcher::RegisterStatusNotifierHost(const QString &)
{
    Q_EMIT StatusNotifierHostRegistered();
}
