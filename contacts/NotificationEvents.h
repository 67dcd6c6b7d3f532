#pragma once

#include <QObject>
#include <QString>

// The process-wide source of what the user does with pop-up alerts, so that alerts
// need no pointer to the contact list: a click on an alert asks for its chat's
// conversation through openConversation.
class NotificationEvents : public QObject
{
    Q_OBJECT
public:
    // The single instance, created on first use and destroyed at program exit.
    static NotificationEvents *instance();

Q_SIGNALS:
    void openConversation(QString mail);

private:
    NotificationEvents() = default;
};
