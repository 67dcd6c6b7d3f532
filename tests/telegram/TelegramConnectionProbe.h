/*
 * Gives tests a window on the internal state of a TelegramConnection, with plain getters for flags
 * and references where a test has to change the live containers. It keeps a bare pointer and owns
 * nothing, so the connection must outlive the probe.
 */
#pragma once

#include "telegram/TelegramConnection.h"

// Looks inside a TelegramConnection for tests.
class TelegramConnectionProbe
{
public:
    explicit TelegramConnectionProbe(TelegramConnection *connection)
        : connection(connection)
    {
    }

    TdClient *client() const { return connection->client; }
    TdClient *retiring() const { return connection->retiring.data(); }
    bool signedIn() const { return connection->signedIn; }
    void setSignedIn(bool on) { connection->signedIn = on; }
    bool closing() const { return connection->closing; }
    bool showArchived() const { return connection->showArchived; }
    QString sessionDirectory() const { return connection->sessionDirectory; }
    QString phoneNumber() const { return connection->phoneNumber; }

    // The model the message handling reads and writes.
    QHash<qint64, QJsonObject> &users() { return connection->users; }
    QHash<qint64, TelegramConnection::GroupChat> &groupChats() { return connection->groupChats; }
    // These are references into the connection: operator[] with an unknown id would add an entry,
    // while value() and contains() leave the model as it is.
    QHash<qint64, qint64> &lastMessageIds() { return connection->lastMessageIds; }
    QHash<qint64, QString> &drafts() { return connection->drafts; }
    qint64 &myId() { return connection->myId; }
    QString &publicName() { return connection->publicName; }

private:
    TelegramConnection *connection;
};
