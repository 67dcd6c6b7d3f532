/*
 * Keeps the tray items in the shared DesktopState and offers them as a D-Bus property, while both
 * register slots announce by signal what was registered.
 */
#pragma once

#include <QDBusContext>
#include <QObject>
#include <QStringList>

struct DesktopState;

// org.kde.StatusNotifierWatcher at /StatusNotifierWatcher, with a tray host always
// registered: the toolkit then reports a system tray and registers its icons here.
class FakeTrayWatcher : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredItems)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
public:
    explicit FakeTrayWatcher(DesktopState *state, QObject *parent = nullptr) : QObject(parent), state(state) {}

    QStringList registeredItems() const;
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }

public Q_SLOTS:
    // An item already listed is not added again, but the signal is sent each time.
    void RegisterStatusNotifierItem(const QString &service);
    // The host's name is not kept; the call only sends the signal.
    void RegisterStatusNotifierHost(const QString &service);

Q_SIGNALS:
    void StatusNotifierItemRegistered(const QString &service);
    void StatusNotifierItemUnregistered(const QString &service);
    void StatusNotifierHostRegistered();

private:
    // Not owned; the control object reads the items from the same state.
    DesktopState *state;
};
