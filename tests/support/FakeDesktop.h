#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The fake desktop services (tests/fakedesktop) in a process of their own on the
// test's private session bus: the Plasma shell ("plasma"), the Mutter idle monitor
// ("mutter") and the status-notifier watcher of a tray ("watcher"). Only tests run on
// a private bus (named _dbus) may start it.
class FakeDesktop
{
public:
    FakeDesktop() = default;
    ~FakeDesktop();
    FakeDesktop(const FakeDesktop &) = delete;
    FakeDesktop &operator=(const FakeDesktop &) = delete;

    // Whether this test runs on a private bus of its own.
    static bool onPrivateBus();
    // Starts the helper owning the given services; true once they are registered.
    bool start(const QStringList &services);
    void stop();

    // Plasma shell: the text it answers with, and how ("answer", "error", or "late":
    // a second after the call).
    void setPanels(const QString &text, const QString &mode = QStringLiteral("answer"));
    int panelCalls() const;
    QString lastScript() const;
    // Mutter idle monitor: the idle time in milliseconds, or an error reply.
    void setIdle(quint64 milliseconds, bool error = false);
    int idleCalls() const;
    // The status-notifier items registered with the watcher.
    QStringList trayItems() const;

private:
    QProcess process;
};
