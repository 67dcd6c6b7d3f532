#include "contacts/ContactList.h"

#include "chat/ChatWindow.h"
#include "contacts/Notification.h"
#include "foundation/BringToFront.h"
#include "foundation/Sounds.h"
#include "richtext/Emoticons.h"
#include "telegram/CodeBlocks.h"

#include <QPointer>

#include <utility>

// The conversation hub: one window per chat, every request of a window relayed to the
// connection as a signal of the list, every answer of the connection handed to the
// window of its chat. An answer for a chat the list does not know, or whose window is
// closed, is dropped.

namespace {
bool isGroupId(const QString &mail)
{
    return mail.startsWith(QLatin1Char('-'));
}
}

ChatWindow *ContactList::windowOf(const QString &mail) const
{
    const User *user = findUser(mail);
    return user ? user->chat : nullptr;
}

template <typename... Params, typename... Args>
void ContactList::toWindow(
    const QString &mail, void (ChatWindow::*method)(Params...), Args &&...args) const
{
    if (ChatWindow *window = windowOf(mail))
        (window->*method)(std::forward<Args>(args)...);
}

ChatWindow *ContactList::createChat(User *user)
{
    // Every caller checks first; a second window would lose the first one's record.
    if (user->chat)
        return user->chat;
    const QString mail = user->mail;
    auto *window = new ChatWindow(mail, user->name);
    user->chat = window;

    connect(window, &ChatWindow::closeChat, this, &ContactList::closeChat);
    connect(window, &ChatWindow::sendMessage, this, &ContactList::sendMessage);
    connect(window, &ChatWindow::seen, this, &ContactList::markRead);
    connect(window, &ChatWindow::userTyping, this, &ContactList::userTyping);
    connect(window, &ChatWindow::requestOlder, this, &ContactList::requestOlder);
    connect(window, &ChatWindow::draft, this, &ContactList::draft);
    connect(window, &ChatWindow::requestFile, this, &ContactList::requestFile);
    connect(window, &ChatWindow::optionsRequested, this, &ContactList::optionsRequested);
    connect(window, &ChatWindow::requestDeleteOptions, this, &ContactList::requestDeleteOptions);
    connect(window, &ChatWindow::deleteMessage, this, &ContactList::deleteMessage);

    // Read-only before anything is asked: a stored draft reaches the window during
    // requestDraft, and a chat the user cannot write in takes none.
    window->setReadOnly(user->readOnly);
    // Each emission is a direct call: the connection may answer before it returns, and
    // nothing it does may end the window, but the window is checked all the same.
    const QPointer<ChatWindow> alive(window);
    Q_EMIT chatOpened(mail);
    Q_EMIT requestHistory(mail);
    Q_EMIT requestDraft(mail);
    if (!alive)
        return nullptr;
    window->setContactStatus(user->status);
    Q_EMIT requestBio(mail);
    if (isGroupId(mail))
        Q_EMIT requestGroupInfo(mail);
    return alive.data();
}

ChatWindow *ContactList::openChat(User *user)
{
    ChatWindow *window = user->chat ? user->chat : createChat(user);
    bringToFront(window, true);
    return window;
}

void ContactList::openConversation(QString mail)
{
    if (User *user = findUser(mail))
        openChat(user);
}

void ContactList::closeChat(QString mail)
{
    User *user = findUser(mail);
    if (!user || !user->chat)
        return;
    // The window is still inside its own close handling: it goes once that returned.
    user->chat->deleteLater();
    user->chat = nullptr;
    Q_EMIT chatClosed(mail);
}

void ContactList::newMessage(QString mail, QString title, QString name, QString text, bool outgoing,
    qint64 id, qint64 date, bool notify, QJsonObject media)
{
    User *user = findUser(mail);
    if (outgoing) {
        // Sent from here or from another device: shown only in an open window.
        if (user && user->chat)
            user->chat->addMessage(name, text, true, id, date, media);
        return;
    }
    if (!user && notify) {
        // A chat the list never heard of: a record in no list, named by the chat.
        newUser(mail, title, 3, 0);
        user = findUser(mail);
    }
    if (!user || (!notify && !user->chat))
        return;

    const bool existed = user->chat != nullptr;
    const QPointer<ChatWindow> window = existed ? user->chat : createChat(user);
    if (!window)
        return;
    window->addMessage(name, text, false, id, date, media);
    if (!window)
        return;
    const bool active = window->isActiveWindow();
    if (active)
        Q_EMIT markRead(mail);
    if (!window)
        return;

    if (isGroupId(mail) || !Emoticons::isNudge(text)) {
        if (!existed || !window->isVisible())
            window->showMinimized();
        if (notify && !active) {
            Sounds::play(Sounds::NewMessage);
            // One substitution, so that a "%1" inside the name stays as it is.
            const QString heading
                = name == title ? name : QStringLiteral("%1 (%2)").arg(name, title);
            Notification::speak(mail, heading, CodeBlocks::withoutFences(text));
        }
    } else {
        // A nudge comes to the front without taking the focus; the window plays its
        // sound when it adds the message.
        bringToFront(window, false);
        if (notify && !active)
            Notification::nudge(mail, name);
    }
}

void ContactList::history(QString mail, QJsonArray messages)
{
    const QPointer<ChatWindow> window = windowOf(mail);
    if (!window)
        return;
    window->setHistory(messages);
    if (window && window->isActiveWindow())
        Q_EMIT markRead(mail);
}

void ContactList::olderHistory(QString mail, QJsonArray messages)
{
    toWindow(mail, &ChatWindow::addOlderHistory, messages);
}

void ContactList::historyFailed(QString mail, bool older, QString)
{
    // The records gathered before the error came just before as (older) history; what
    // the window must learn is that paging may be tried again.
    if (older)
        toWindow(mail, &ChatWindow::olderHistoryFailed);
}

void ContactList::draftChanged(QString mail, QString text)
{
    toWindow(mail, &ChatWindow::setDraft, text);
}

void ContactList::bioChanged(QString mail, QString bio)
{
    toWindow(mail, &ChatWindow::setContactInfo, bio);
}

void ContactList::commandsChanged(QString mail, QJsonArray commands)
{
    toWindow(mail, &ChatWindow::setCommands, commands);
}

void ContactList::membersChanged(QString mail, int count, bool channel)
{
    toWindow(mail, &ChatWindow::setMembers, count, channel);
}

void ContactList::lastSeenChanged(QString mail, QJsonObject status)
{
    toWindow(mail, &ChatWindow::setLastSeen, status);
}

void ContactList::onlineMembersChanged(QString mail, int count)
{
    toWindow(mail, &ChatWindow::setOnlineMembers, count);
}

void ContactList::deleteOptions(QString mail, qint64 messageId, bool forSelf, bool forEveryone)
{
    toWindow(mail, &ChatWindow::setDeleteOptions, messageId, forSelf, forEveryone);
}

void ContactList::typing(QString mail, QString who, bool isTyping)
{
    toWindow(mail, &ChatWindow::setTyping, isTyping, who);
}

void ContactList::messageFailed(QString mail, QString error)
{
    toWindow(mail, &ChatWindow::showError, error);
}

void ContactList::messageRefused(QString mail, QString text)
{
    toWindow(mail, &ChatWindow::messageRefused, text);
}

void ContactList::messageEdited(QString mail, qint64 id, QString text)
{
    toWindow(mail, &ChatWindow::editMessage, id, text);
}

void ContactList::messagesDeleted(QString mail, QJsonArray ids)
{
    toWindow(mail, &ChatWindow::deleteMessages, ids);
}

void ContactList::messageIdChanged(QString mail, qint64 before, qint64 now)
{
    toWindow(mail, &ChatWindow::renumberMessage, before, now);
}

void ContactList::fileReady(int fileId, QString path)
{
    // Any window may show the file; in the order the records were made.
    for (const auto &user : users)
        if (user->chat)
            user->chat->fileReady(fileId, path);
}
