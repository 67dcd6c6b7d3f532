#pragma once

#include <QIcon>
#include <QImage>
#include <QObject>
#include <QString>
#include <QSystemTrayIcon>

class QAction;
class QDBusServiceWatcher;
class QMenu;
class QTimer;
class QWidget;

// The program's icon in the desktop's system tray: signed out, signing in (two
// frames in turn), signed in and present, signed in but away or invisible (grey),
// or unread messages; a tooltip with the own name, presence and unread count; a menu
// to open the main window, change the presence, sign out and exit; and a click that
// shows or hides the main window.
class TrayIcon : public QObject
{
    Q_OBJECT
public:
    explicit TrayIcon(QWidget *parent);
    ~TrayIcon() override;

    // Shows the icon when the desktop has a system tray.
    void show();
    // Whether our icon stands in a system tray now. Everything that depends on a tray
    // (closing only hides the window, starting hidden) asks this.
    bool isVisible() const;
    // Puts the main window's My Status and Sign Out items into the menu.
    void setSessionActions(QAction *status, QAction *signOut);

    int session() const { return currentSession; }
    int status() const { return currentStatus; }
    uint unread() const { return unreadCount; }
    QString name() const { return currentName; }
    QSystemTrayIcon *systemTrayIcon() const { return tray; }
    QMenu *contextMenu() const { return menu; }
    bool isAnimating() const;
    // One tick of the signing-in animation: the other frame.
    void nextFrame();

    // The image in grey, each pixel (11 red + 16 green + 5 blue) / 32 with its alpha.
    static QImage greyed(const QImage &image);

Q_SIGNALS:
    // The desktop's tray (its status-notifier watcher) went away or came back while
    // the program runs.
    void trayChanged(bool there);

public Q_SLOTS:
    void loadLanguage();
    void setSession(int status);
    void setStatus(int status);
    void setUnread(uint total);
    void setName(QString name);
    void showParent();
    void activated(QSystemTrayIcon::ActivationReason reason);

private:
    void refresh();

    QWidget *window;
    QSystemTrayIcon *tray = nullptr;
    QMenu *menu = nullptr;
    QAction *openAction = nullptr;
    QAction *exitAction = nullptr;
    QIcon signedOutIcon;
    QIcon signingInIcon1;
    QIcon signingInIcon2;
    QIcon signedInIcon;
    QIcon greyIcon;
    QIcon messageIcon;
    QTimer *animation = nullptr;
    QDBusServiceWatcher *trayWatch = nullptr;
    int frame = 0;
    int currentSession = 0;
    int currentStatus = 0;
    uint unreadCount = 0;
    QString currentName;
};
