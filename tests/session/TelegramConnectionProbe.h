/*
 * Forwards to the internals of one TelegramConnection, so a test can read its state, change it and
 * run its internal steps directly. The probe keeps no copy: a getter reads the connection at the
 * moment of the call. Getters that return a reference hand out the connection's own data, so a
 * write through them takes effect at once, without the connection's handling of such a change.
 */
#pragma once

#include "telegram/TelegramConnection.h"

#include <QTimer>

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
    // Sets the flag alone; no sign-in or sign-out step runs.
    void setSignedIn(bool on) { connection->signedIn = on; }
    bool closing() const { return connection->closing; }
    bool showArchived() const { return connection->showArchived; }
    QString sessionDirectory() const { return connection->sessionDirectory; }
    QString phoneNumber() const { return connection->phoneNumber; }

    // The model the message handling reads and writes.
    QHash<qint64, QJsonObject> &users() { return connection->users; }
    // With a reference to a QHash, operator[] on an unknown id inserts an empty entry into the
    // connection's model; contains() and value() look without changing it.
    QHash<qint64, TelegramConnection::GroupChat> &groupChats() { return connection->groupChats; }
    QHash<qint64, qint64> &lastMessageIds() { return connection->lastMessageIds; }
    QHash<qint64, QString> &drafts() { return connection->drafts; }
    qint64 &myId() { return connection->myId; }
    QString &publicName() { return connection->publicName; }

    // The chat model and its publication.
    void update(const QJsonObject &update) { connection->onUpdate(update); }
    QSet<qint64> &contacts() { return connection->contacts; }
    QHash<qint64, TelegramConnection::GroupChat> &otherChats() { return connection->otherChats; }
    QHash<qint64, int> &unreadCounts() { return connection->unreadCounts; }
    QHash<qint64, QJsonObject> &supergroupStatus() { return connection->supergroupStatus; }
    QHash<qint64, QJsonObject> &basicGroupStatus() { return connection->basicGroupStatus; }
    QJsonArray &folders() { return connection->folders; }
    QHash<int, QJsonObject> &folderDetails() { return connection->folderDetails; }
    int ownStatus() const { return connection->ownStatus; }
    bool autoAway() const { return connection->autoAway; }
    int lastUnreadTotal() const { return connection->lastUnreadTotal; }
    QString lastUnreadChat() const { return connection->lastUnreadChat; }
    bool groupsScheduled() const;
    // The lookups from here on run the connection's own code on its present model, so a test fills
    // the containers first.
    QString userName(qint64 id) const { return connection->userName(id); }
    QString privateChatTitle(qint64 id) const { return connection->privateChatTitle(id); }
    bool isOtherChat(qint64 id) const { return connection->isOtherChat(id); }
    bool isArchived(qint64 id) const { return connection->isArchived(id); }
    bool canSend(qint64 id) const { return connection->canSend(id); }
    unsigned userStatus(qint64 id) const { return connection->userStatus(id); }
    QJsonObject seenStatus(qint64 id) const { return connection->seenStatus(id); }
    QJsonArray foldersOf(qint64 id) const { return connection->foldersOf(id); }
    // Static, so a status object can be mapped without any connection.
    static unsigned mapStatus(const QJsonObject &status) { return TelegramConnection::mapStatus(status); }
    static void readPositions(TelegramConnection::GroupChat &record, const QJsonArray &positions)
    {
        TelegramConnection::readPositions(record, positions);
    }
    // Goes through the connection's method, whereas a write into unreadCounts() changes the stored
    // number and nothing else.
    void setUnread(qint64 id, int count) { connection->setUnread(id, count); }
    // The step that moves a closed QR-code session into the number's folder.
    void adoptQrSession(const QString &digits) { connection->adoptQrSession(digits); }
    void publishGroups() { connection->publishGroups(); }

private:
    // Not owned; the probe must not be used once the connection is gone.
    TelegramConnection *connection;
};

// The answer is the timer's running state; asking neither starts nor stops it.
inline bool TelegramConnectionProbe::groupsScheduled() const
{
    return connection->groupsTimer->isActive();
}
