#include "contacts/ContactList.h"

#include "chat/ChatWindow.h"
#include "foundation/BringToFront.h"

// The conversation hub in its first form: a window per chat, opened from the list.
// The relays between the windows and the connection are still to come.

ChatWindow *ContactList::createChat(User *user)
{
    user->chat = new ChatWindow(user->mail, user->name);
    return user->chat;
}

ChatWindow *ContactList::openChat(User *user)
{
    if (!user->chat)
        createChat(user);
    bringToFront(user->chat, true);
    return user->chat;
}

void ContactList::newMessage(QString, QString, QString, QString, bool, qint64, qint64, bool, QJsonObject) {}
void ContactList::olderHistory(QString, QJsonArray) {}
void ContactList::history(QString, QJsonArray) {}
void ContactList::draftChanged(QString, QString) {}
void ContactList::bioChanged(QString, QString) {}
void ContactList::commandsChanged(QString, QJsonArray) {}
void ContactList::membersChanged(QString, int, bool) {}
void ContactList::lastSeenChanged(QString, QJsonObject) {}
void ContactList::onlineMembersChanged(QString, int) {}
void ContactList::deleteOptions(QString, qint64, bool, bool) {}
void ContactList::typing(QString, QString, bool) {}
void ContactList::openConversation(QString) {}
void ContactList::messageFailed(QString, QString) {}
void ContactList::messageEdited(QString, qint64, QString) {}
void ContactList::messagesDeleted(QString, QJsonArray) {}
void ContactList::messageIdChanged(QString, qint64, qint64) {}
void ContactList::closeChat(QString) {}
void ContactList::fileReady(int, QString) {}
