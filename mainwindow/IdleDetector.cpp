/*
 * Polls the idle time on a timer and announces when it crosses the configured limit. On macOS
 * check() evaluates the system's figure at once; elsewhere askGnome() sends a D-Bus call and
 * gnomeAnswered() evaluates the reply or, on an error, the time since lastInput. An event filter
 * on the application keeps lastInput fresh. evaluate() alone emits away(), and only when the state
 * changes.
 */
#include "mainwindow/IdleDetector.h"

#include "foundation/MonotonicClock.h"
#include "foundation/Settings.h"
#include "mainwindow/MacIdleTime.h"
#include "options/OptionsDialog.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEvent>
#include <QTimer>

IdleDetector::IdleDetector(QObject *parent) : QObject(parent), poll(new QTimer(this))
{
    poll->setInterval(15000);
    connect(poll, &QTimer::timeout, this, &IdleDetector::check);
    lastInput = MonotonicClock::now();
    // Installed on the application object, the filter sees events before the widgets do. The timer
    // stays off until setActive(true).
    QCoreApplication::instance()->installEventFilter(this);
}

void IdleDetector::setActive(bool active)
{
    if (active) {
        // Time that passed before switching on must not count as idle.
        lastInput = MonotonicClock::now();
        poll->start();
    } else {
        poll->stop();
        awayFlag = false;
    }
}

bool IdleDetector::isActive() const
{
    return poll->isActive();
}

int IdleDetector::pollInterval() const
{
    return poll->interval();
}

qint64 IdleDetector::inputIdle() const
{
    return MonotonicClock::now() - lastInput;
}

void IdleDetector::evaluate(qint64 idleMs, bool force)
{
    // A D-Bus reply can arrive after setActive(false); it must not announce anything then, not
    // even when forced.
    if (!poll->isActive())
        return;
    Settings::setGroup(QStringLiteral("Settings"));
    bool ok = false;
    const int stored = Settings::readEntry(QStringLiteral("AutoAwayMinutes"), QStringLiteral("5")).toInt(&ok, 10);
    // 64 bits: a large number of minutes must not wrap round to "away at once".
    const qint64 minutes = ok && stored >= 1 ? stored : 5;
    const bool autoAway = OptionsDialog::isOptionEnabled(QStringLiteral("AutoAway"), true);
    // The default of 5 minutes gives 300000 ms. 40000 minutes give 2400000000, more than 32 bits
    // can hold. force replaces only the time test: with AutoAway off the result is still "not
    // away".
    const bool idle = force || idleMs >= minutes * 60000;
    const bool nowAway = idle && autoAway;
    if (nowAway != awayFlag) {
        // Stored before the signal, so that a receiver asking isAway() gets the new state.
        awayFlag = nowAway;
        Q_EMIT away(nowAway);
    }
}

void IdleDetector::check()
{
#ifdef Q_OS_MACOS
    evaluate(macIdleMilliseconds(), false);
#else
    askGnome(false);
#endif
}

void IdleDetector::askGnome(bool force)
{
    const QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
        QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("GetIdletime"));
    // Asynchronous, so a slow desktop does not freeze the window. The 2 second limit ends a call
    // well before the next poll.
    const QDBusPendingCall pending = QDBusConnection::sessionBus().asyncCall(call, 2000);
    // Without a session bus the call has failed before it left, and no watcher
    // would ever report it.
    if (pending.isFinished()) {
        gnomeAnswered(pending, force);
        return;
    }
    auto *watcher = new QDBusPendingCallWatcher(pending, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, force](QDBusPendingCallWatcher *finished) {
        // The watcher is still emitting its signal here, so it cannot be deleted directly.
        finished->deleteLater();
        gnomeAnswered(*finished, force);
    });
}

void IdleDetector::gnomeAnswered(const QDBusPendingCall &call, bool force)
{
    const QDBusPendingReply<quint64> reply(call);
    qint64 idle = 0;
    if (reply.isError()) {
        source = InputClock;
        idle = inputIdle();
    } else {
        source = DesktopMonitor;
        // Capped before the conversion; a larger value would turn negative and look like fresh
        // input.
        idle = qint64(std::min<quint64>(reply.value(), quint64(std::numeric_limits<qint64>::max())));
    }
    evaluate(idle, force);
}

bool IdleDetector::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        lastInput = MonotonicClock::now();
        // The input clock is the idle source: input inside the program ends Away now.
        if (source == InputClock && awayFlag)
            evaluate(0, false);
        break;
    default:
        break;
    }
    // The event is only observed and continues to its receiver. While the desktop supplies the
    // idle time, the next poll ends Away instead.
    return QObject::eventFilter(watched, event);
}
