#pragma once

#include <QDBusContext>
#include <QObject>

struct DesktopState;

// org.kde.PlasmaShell at /PlasmaShell: runs no script, answers with the state's text.
class FakePlasmaShell : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.PlasmaShell")
public:
    explicit FakePlasmaShell(DesktopState *state, QObject *parent = nullptr) : QObject(parent), state(state) {}

public Q_SLOTS:
    QString evaluateScript(const QString &script);

private:
    DesktopState *state;
};
