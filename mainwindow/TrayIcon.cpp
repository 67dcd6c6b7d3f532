/*
 * Turns four pieces of state (session, presence, unread count and name) into one tray icon and its
 * tooltip. The setters store their value and call refresh, which works out the picture and text
 * anew from all four, so the setters may come in any order. While the session is 1, a timer swaps
 * two pictures through nextFrame; any other session stops it. Apart from the icon, show also
 * watches the session bus, so that trayChanged can tell others when the desktop's tray goes or
 * returns.
 */
#include "mainwindow/TrayIcon.h"

#include "foundation/BringToFront.h"
#include "foundation/DataDirectory.h"
#include "foundation/PlainToolTip.h"

#include <QAction>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QMenu>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace {
QString defaultSkinFile(const char *name)
{
    return dataPath(QStringLiteral("skins/default/") + QLatin1String(name));
}
}

TrayIcon::TrayIcon(QWidget *parent) : QObject(parent), window(parent)
{
    // Always the default skin's pictures, whatever skin is active.
    signedOutIcon = QIcon(defaultSkinFile("zel-down.png"));
    signingInIcon1 = QIcon(defaultSkinFile("zel-upping1.png"));
    signingInIcon2 = QIcon(defaultSkinFile("zel-upping2.png"));
    signedInIcon = QIcon(defaultSkinFile("zel-up.png"));
    messageIcon = QIcon(defaultSkinFile("zel-chat.png"));
    // Loaded as an image because greyed works on pixels. If the file can't be read, greyIcon stays
    // an empty icon.
    const QImage up(defaultSkinFile("zel-up.png"));
    if (!up.isNull())
        greyIcon = QIcon(QPixmap::fromImage(greyed(up)));

    animation = new QTimer(this);
    animation->setInterval(400);
    connect(animation, &QTimer::timeout, this, &TrayIcon::nextFrame);

    tray = new QSystemTrayIcon(signedOutIcon, this);
    // The menu has no parent, as a QMenu takes only a widget for one and this object is none; the
    // destructor deletes it.
    menu = new QMenu;
    openAction = menu->addAction(QString());
    connect(openAction, &QAction::triggered, this, &TrayIcon::showParent);
    exitAction = menu->addAction(QString());
    connect(exitAction, &QAction::triggered, qApp, &QCoreApplication::quit);
    tray->setContextMenu(menu);
    connect(tray, &QSystemTrayIcon::activated, this, &TrayIcon::activated);

    // Comes last: it fills the two actions made without text and calls refresh, which uses the
    // timer and the tray icon.
    loadLanguage();
}

TrayIcon::~TrayIcon()
{
    // Hidden first, so the icon doesn't stand in the tray with its menu already deleted. The tray
    // icon itself is a child and goes later.
    tray->hide();
    delete menu;
}

QImage TrayIcon::greyed(const QImage &image)
{
    // ARGB32 keeps the colours unmultiplied by alpha, so they can be mixed without regard to
    // transparency. Writing through scanLine detaches the copy, which leaves the caller's image
    // unchanged.
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb p = line[x];
            // The weights add up to 32, so the result stays within 0 to 255: white gives 255 * 32
            // / 32 = 255, pure red 11 * 255 / 32 = 87.
            const int g = (11 * qRed(p) + 16 * qGreen(p) + 5 * qBlue(p)) / 32;
            line[x] = qRgba(g, g, g, qAlpha(p));
        }
    }
    return grey;
}

void TrayIcon::show()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    tray->show();
    // A tray of status-notifier items may go away and come back while we run; the
    // toolkit follows it, and so must whoever counts on the tray.
    const QString service = QStringLiteral("org.kde.StatusNotifierWatcher");
    QDBusConnection bus = QDBusConnection::sessionBus();
    // A watcher is made once, however often show is called. Where the service isn't registered,
    // none is made, and a later call tries again.
    if (trayWatch || !bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(service))
        return;
    trayWatch = new QDBusServiceWatcher(service, bus,
                                        QDBusServiceWatcher::WatchForRegistration
                                            | QDBusServiceWatcher::WatchForUnregistration,
                                        this);
    connect(trayWatch, &QDBusServiceWatcher::serviceUnregistered, this, [this]() { Q_EMIT trayChanged(false); });
    connect(trayWatch, &QDBusServiceWatcher::serviceRegistered, this, [this]() { Q_EMIT trayChanged(true); });
}

bool TrayIcon::isVisible() const
{
    // Both are asked because the icon's own flag records that it was shown, and stays set when the
    // desktop's tray disappears.
    return tray->isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::setSessionActions(QAction *status, QAction *signOut)
{
    // The order becomes Open, separator, status, sign out, separator, Exit. Call this once, as
    // another call would insert two more separators.
    menu->insertSeparator(exitAction);
    menu->insertActions(exitAction, {status, signOut});
    menu->insertSeparator(exitAction);
}

bool TrayIcon::isAnimating() const
{
    return animation->isActive();
}

void TrayIcon::nextFrame()
{
    frame = 1 - frame;
    tray->setIcon(frame == 0 ? signingInIcon1 : signingInIcon2);
}

void TrayIcon::loadLanguage()
{
    openAction->setText(tr("&Open Quillor"));
    exitAction->setText(tr("E&xit"));
    refresh();
}

void TrayIcon::setSession(int status)
{
    currentSession = status;
    // Unread messages count only within a signed-in session (3), so the count doesn't carry over
    // into the next one.
    if (status != 3)
        unreadCount = 0;
    refresh();
}

void TrayIcon::setStatus(int status)
{
    currentStatus = status;
    refresh();
}

void TrayIcon::setUnread(uint total)
{
    unreadCount = total;
    refresh();
}

void TrayIcon::setName(QString name)
{
    currentName = name;
    refresh();
}

void TrayIcon::showParent()
{
    bringToFront(window, true);
}

void TrayIcon::activated(QSystemTrayIcon::ActivationReason reason)
{
    // Other reasons, such as the right click that opens the menu, must not show or hide the
    // window.
    if (reason != QSystemTrayIcon::Trigger && reason != QSystemTrayIcon::DoubleClick)
        return;
    // A window that is visible but minimized or behind others is brought forward; only the active
    // one is hidden.
    if (window->isVisible() && !window->isMinimized() && window->isActiveWindow())
        window->hide();
    else
        bringToFront(window, true);
}

void TrayIcon::refresh()
{
    QString tip = QStringLiteral("Quillor");
    if (currentSession == 1) {
        // A change of name or presence while signing in also lands here; without this test it
        // would throw the animation back to its first frame.
        if (!animation->isActive()) {
            frame = 0;
            tray->setIcon(signingInIcon1);
            animation->start();
        }
        tip += QLatin1Char('\n') + tr("Signing in...");
    } else {
        animation->stop();
        if (currentSession == 3) {
            // This 3 is a presence, not the session 3 tested above. Values other than 1 and 3 read
            // as Online.
            const QString word = currentStatus == 3   ? tr("Appear Offline")
                                 : currentStatus == 1 ? tr("Away")
                                                      : tr("Online");
            tip += QLatin1Char('\n') + currentName + QStringLiteral(" (") + word + QLatin1Char(')');
            // Unread messages take precedence over the presence picture, so an away user with 2
            // unread sees the message icon, while the tooltip still says Away.
            if (unreadCount > 0) {
                tray->setIcon(messageIcon);
                tip += QLatin1Char('\n') +
                       (unreadCount == 1 ? tr("1 unread message") : tr("%1 unread messages").arg(unreadCount));
            } else {
                tray->setIcon(currentStatus == 1 || currentStatus == 3 ? greyIcon : signedInIcon);
            }
        } else {
            tray->setIcon(signedOutIcon);
            tip += QLatin1Char('\n') + tr("Not signed in");
        }
    }
    tray->setToolTip(PlainToolTip::forTray(tip));
}
