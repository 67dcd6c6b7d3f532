#pragma once

#include <QObject>

class QDBusPendingCall;
class QTimer;

// Sets the presence to Away after a period without keyboard or mouse input, and back
// when input returns. The idle time comes from the desktop (CoreGraphics on macOS,
// the Mutter idle monitor over D-Bus elsewhere); when the desktop does not answer,
// the program's own input clock stands in, which sees input to its own windows only.
// It only decides and announces; the connection changes the presence.
class IdleDetector : public QObject
{
    Q_OBJECT
public:
    // Where the idle time came from last.
    enum Source { NoSource = 0, DesktopMonitor = 2, InputClock = 3 };

    explicit IdleDetector(QObject *parent = nullptr);

    // On: restarts the input clock and polls every 15 seconds. Off: stops polling
    // and forgets being away without announcing it.
    void setActive(bool active);
    bool isActive() const;
    bool isAway() const { return awayFlag; }
    int idleSource() const { return source; }
    int pollInterval() const;

    // Announces a change of the away state for an idle time in milliseconds; force
    // means idle now, whatever the time.
    void evaluate(qint64 idleMs, bool force);
    // Asks the Mutter idle monitor, then evaluates its answer or the input clock.
    void askGnome(bool force);

Q_SIGNALS:
    void away(bool on);

public Q_SLOTS:
    // One poll of the desktop's idle time.
    void check();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void gnomeAnswered(const QDBusPendingCall &call, bool force);
    qint64 inputIdle() const;

    QTimer *poll;
    qint64 lastInput = 0;
    bool awayFlag = false;
    int source = NoSource;
};
