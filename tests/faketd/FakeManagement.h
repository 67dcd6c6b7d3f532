#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>

class FakeRequest;

// The contact and chat management of the fake Telegram: what the world knows beyond
// users and chats (bios, bots and group member lists), and the answers to the requests
// that change the account's contacts and chats.
//
//   importContacts           a contact whose number (by its digits) is a world user's
//                            becomes a contact (updateUser) and its id is answered; an
//                            unknown number gives user id 0. With knowsImportedContact
//                            false the type "importedContact" is refused as an unknown
//                            class (400), as older TDLib versions do; "contact" is taken
//   removeContacts           the users stop being contacts (updateUser)
//   setName                  the account's own name (updateUser); an empty first name
//                            is refused with 400 "FIRSTNAME_INVALID"
//   setMessageSenderBlockList the user joins or leaves the world's block list
//   getUserFullInfo          userInfo, or an empty bio for a user without one
//   getSupergroupFullInfo,   supergroupInfo and basicGroupInfo; an unknown group is
//   getBasicGroupFullInfo    refused with 400
//   leaveChat                a basic group, supergroup or channel leaves the chat lists
//                            (updateChatPosition with order "0"); a private chat is refused
//   deleteChatHistory        the history is emptied and, when asked, the chat leaves the
//                            chat lists
//   getMessageProperties,    which deletions a message allows: in private chats both; in
//   deleteMessages           basic groups for oneself, and for everyone when it is one's
//                            own; in supergroups and channels only one's own messages, for
//                            everyone. A deletion the message does not allow is refused
//                            with 400 "MESSAGE_DELETE_FORBIDDEN"; the others go as
//                            updateDeleteMessages
// Unknown chats are refused with 400 "Chat not found", unknown users with 400
// "User not found", unknown messages with 404 "Message not found".
class FakeManagement
{
public:
    QHash<qint64, QJsonObject> userInfo;       // TDLib userFullInfo by user id
    QHash<qint64, QJsonObject> supergroupInfo; // TDLib supergroupFullInfo by supergroup id
    QHash<qint64, QJsonObject> basicGroupInfo; // TDLib basicGroupFullInfo by basic group id
    bool knowsImportedContact = true;

    // TDLib objects.
    static QJsonObject userFullInfo(const QString &bio, const QJsonArray &botCommands = QJsonArray());
    static QJsonObject botCommand(const QString &command, const QString &description);
    // The botCommands of one bot, as group information lists them.
    static QJsonObject botCommands(qint64 botUserId, const QJsonArray &commands);
    static QJsonObject supergroupFullInfo(int memberCount, const QJsonArray &botCommands = QJsonArray());
    static QJsonObject basicGroupFullInfo(const QList<qint64> &memberIds, const QJsonArray &botCommands = QJsonArray());
    // A bot's user object with its user name.
    static QJsonObject bot(qint64 id, const QString &name, const QString &username);

    static void installHandlers(QHash<QString, std::function<void(FakeRequest &)>> &handlers);
};
