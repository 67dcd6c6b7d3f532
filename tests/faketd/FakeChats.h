#pragma once

#include "FakeTelegram.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

class FakeRequest;
class FakeWorld;

// The chats of the fake Telegram: builders of TDLib's chat, group, folder and status
// objects for test worlds, what the account learns about them when it becomes ready,
// and the answers to the chat list, chat folder and blocked-senders requests.
//
// As TDLib does, the account first hears of the chat folders, then of each basic group
// and supergroup before the chats that belong to them. With chatsAtStart the world's
// chats follow at once; otherwise each loadChats request brings the next page of the
// asked list, best order first, and an error 404 once the list is exhausted.
class FakeChats
{
public:
    // {"@type": "chatPosition", "list": {"@type": list}, "order": order, "is_pinned": false}
    static QJsonObject position(const QString &list, const QString &order);
    // A private chat with the given positions.
    static QJsonObject privateChat(qint64 userId, const QString &title, const QJsonArray &positions,
                                   int unreadCount = 0);
    // Chats of a basic group and of a supergroup or channel, with their TDLib ids.
    static QJsonObject basicGroupChat(qint64 basicGroupId, const QString &title, const QJsonArray &positions,
                                      int unreadCount = 0);
    static QJsonObject supergroupChat(qint64 supergroupId, const QString &title, bool isChannel,
                                      const QJsonArray &positions, int unreadCount = 0);
    static qint64 basicGroupChatId(qint64 basicGroupId);
    static qint64 supergroupChatId(qint64 supergroupId);
    // The account's member status of the given "@type" (chatMemberStatusMember etc.),
    // with the fields TDLib gives it.
    static QJsonObject memberStatus(const QString &type);
    static QJsonObject basicGroup(qint64 id, int memberCount, const QJsonObject &status);
    static QJsonObject supergroup(qint64 id, int memberCount, bool isChannel, const QJsonObject &status);
    // A chatFolder object.
    static QJsonObject folder(const QString &name, const QList<qint64> &included, const QList<qint64> &excluded = {},
                              const QList<qint64> &pinned = {}, bool includeContacts = false);
    // Its chatFolderInfo, as updateChatFolders lists it.
    static QJsonObject folderInfo(int id, const QJsonObject &folder);
    // "@type" updateUserStatus with a status of that type; an offline status was last
    // online at wasOnline (seconds since 1970).
    static QJsonObject statusUpdate(qint64 userId, const QString &statusType, qint64 wasOnline = 1700000000);

    // The chat's inbox is read up to all but its `unread` newest messages, as TDLib reports
    // when a message arrives or when the account reads the chat on another device
    // (updateChatReadInbox); the world's chat keeps the count.
    static void readInbox(FakeTelegram &fake, int clientId, qint64 chatId, int unread);

    // A small world with everything the contact list shows: contacts online, away and
    // offline, one of them blocked; other chats in the main list and in the archive, one
    // of a deleted account; basic groups, a supergroup, channels (one archived, one
    // muted), two chat folders and a blocked non-contact.
    static FakeWorld richWorld();

    // Reads the keys "basic_groups", "supergroups", "folders", "blocked" and
    // "chats_at_start" of a world file (see FakeWorld) that are present.
    static void readJson(FakeWorld &world, const QJsonObject &json);

    // The updates that follow the ready state: folders, groups, then the chats when the
    // world sends them at start.
    static void announce(FakeRequest &request);
    // Handlers of loadChats, getChatFolder and getBlockedMessageSenders; forgets which
    // chats each client was told about.
    static void installHandlers(QHash<QString, FakeTelegram::Handler> &handlers);
};
