#pragma once

#include <QObject>
#include <QString>

class QAction;
class QWidget;

// The icon in the desktop's system tray.
//
// Outer shape only for now: the slots through which the main window keeps it up to
// date, and the state they carry. The tray icon, its menu and pictures come with the
// tray icon itself.
class TrayIcon : public QObject
{
    Q_OBJECT
public:
    explicit TrayIcon(QWidget *parent);

    // Shows the icon when the desktop has a system tray.
    void show();
    void setSessionActions(QAction *status, QAction *signOut);

    int session() const { return currentSession; }
    int status() const { return currentStatus; }
    uint unread() const { return unreadCount; }
    QString name() const { return currentName; }

public Q_SLOTS:
    void loadLanguage();
    void setSession(int status);
    void setStatus(int status);
    void setUnread(uint total);
    void setName(QString name);

private:
    QWidget *window;
    int currentSession = 0;
    int currentStatus = 0;
    uint unreadCount = 0;
    QString currentName;
};
