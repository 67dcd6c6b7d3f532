#pragma once

#include "FakeManagement.h"
#include "FakeMessages.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

// What the fake Telegram knows: the one account that can sign in, and the users and
// chats that account sees. Grow it with what later tests need.
//
// As a JSON file (named by QUILLOR_FAKE_WORLD for the preloaded library), every key
// optional, missing ones keeping the default world's values:
//   {"account": {"phone": "+1 555 0100", "code": "12345",
//                "code_type": "authenticationCodeTypeSms",
//                "password": "", "password_hint": "", "user": {TDLib user}},
//    "users": [{TDLib user}, ...], "contacts": [user id, ...],
//    "chats": [{TDLib chat}, ...], "chats_at_start": true,
//    "basic_groups": [{TDLib basicGroup}, ...], "supergroups": [{TDLib supergroup}, ...],
//    "folders": [{"id": 2, "folder": {TDLib chatFolder}}, ...], "blocked": [user id, ...],
//    "histories": {"<chat id>": [{TDLib message}, ...]}, "files": [{TDLib file}, ...],
//    "message_text_length_max": 4096}
// Ids are JSON numbers; 64-bit values such as a chat position's "order" are strings,
// as TDLib writes them.
class FakeWorld
{
public:
    QString phoneNumber;  // the account's number; compared by its digits
    QString code;         // the sign-in code that is accepted
    QString codeType;     // "@type" of the code's authenticationCodeType
    QString password;     // empty: no two-step verification
    QString passwordHint;
    qint64 myId = 0;
    QHash<qint64, QJsonObject> users; // TDLib user objects by id, the account's own included
    QList<qint64> contacts;
    QList<QJsonObject> chats;         // sent as updateNewChat once signed in
    QHash<qint64, QJsonObject> basicGroups; // TDLib basicGroup objects by id
    QHash<qint64, QJsonObject> supergroups; // TDLib supergroup objects by id, channels included
    QList<QPair<int, QJsonObject>> folders; // chat folder id and TDLib chatFolder, in the list's order
    QList<qint64> blocked;                  // user ids of the main block list, in its order
    bool chatsAtStart = true;               // false: chats come page by page through loadChats
    FakeMessages messages;            // chat histories, files and message traffic
    FakeManagement management;        // bios, bots, group members and contact requests

    // A test account with two contacts and their private chats.
    static FakeWorld defaultWorld();
    // The default world with what the JSON object sets replaced.
    static FakeWorld fromJson(const QJsonObject &world);
    // The world of the file named by QUILLOR_FAKE_WORLD, else the default world.
    static FakeWorld fromEnvironment();

    QJsonObject me() const;
    // True when the number, reduced to its digits, is the account's.
    bool isAccount(const QString &phone) const;
    static QString digitsOf(const QString &text);
    // A TDLib user object.
    static QJsonObject user(qint64 id, const QString &firstName, const QString &lastName, const QString &phone,
                            const QString &status, bool isContact);
    // A TDLib private chat object in the main chat list.
    static QJsonObject privateChat(qint64 userId, const QString &title, const QString &order);
};
