#pragma once

#include <QObject>
#include <QStringList>

struct DesktopState;

// org.quillor.FakeDesktop at /FakeDesktop: how tests set the answers of the fake
// services and read what those were asked.
class DesktopControl : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.quillor.FakeDesktop")
public:
    explicit DesktopControl(DesktopState *state, QObject *parent = nullptr) : QObject(parent), state(state) {}

public Q_SLOTS:
    void SetPanels(const QString &text, const QString &mode);
    int PanelCalls() const;
    QString LastScript() const;
    void SetIdle(quint64 milliseconds, bool error);
    int IdleCalls() const;
    QStringList TrayItems() const;

private:
    DesktopState *state;
};
