/*
 * Serves the idle time kept in the shared DesktopState over D-Bus; the QDBusContext base lets the
 * slot answer with an error.
 */
#pragma once

#include <QDBusContext>
#include <QObject>

struct DesktopState;

// org.gnome.Mutter.IdleMonitor at /org/gnome/Mutter/IdleMonitor/Core.
class FakeIdleMonitor : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Mutter.IdleMonitor")
public:
    explicit FakeIdleMonitor(DesktopState *state, QObject *parent = nullptr) : QObject(parent), state(state) {}

public Q_SLOTS:
    quint64 GetIdletime();

private:
    DesktopState *state;
};
