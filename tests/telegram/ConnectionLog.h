#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QStringList>

class TelegramConnection;

// Writes down every signal a TelegramConnection sends to the windows, in order, as
// "name(arg, arg, ...)" with JSON arguments in compact form; groupsChanged is kept
// whole besides.
class ConnectionLog : public QObject
{
    Q_OBJECT
public:
    struct Groups
    {
        QJsonArray groups;
        QJsonObject membership;
    };

    explicit ConnectionLog(TelegramConnection *connection);

    // Everything since the last clear or take.
    QStringList entries;
    QList<Groups> publications;

    void clear();
    QStringList take();
    // The entries of one signal only.
    QStringList of(const QString &signal) const;
    // Entries of other signals than those named.
    QStringList without(const QStringList &signals_) const;
    // The groups array as "id name; id name; ...".
    static QString groupList(const QJsonArray &groups);
    // The membership object as "chat:group,group chat:group ..." in key order.
    static QString membershipList(const QJsonObject &membership);

private:
    void add(const QString &name, const QStringList &args);
};
