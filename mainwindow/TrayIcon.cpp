#include "mainwindow/TrayIcon.h"

#include <QWidget>

TrayIcon::TrayIcon(QWidget *parent) : QObject(parent), window(parent)
{
    loadLanguage();
}

void TrayIcon::show()
{
}

void TrayIcon::setSessionActions(QAction *, QAction *)
{
}

void TrayIcon::loadLanguage()
{
}

void TrayIcon::setSession(int status)
{
    currentSession = status;
    if (status != 3)
        unreadCount = 0;
}

void TrayIcon::setStatus(int status)
{
    currentStatus = status;
}

void TrayIcon::setUnread(uint total)
{
    unreadCount = total;
}

void TrayIcon::setName(QString name)
{
    currentName = name;
}
