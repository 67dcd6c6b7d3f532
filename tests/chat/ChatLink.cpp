/*
 * Joins one ChatWindow and one TelegramConnection in both directions. Requests go mostly straight
 * from window signals to connection slots; answers that name a chat are passed on only if the id
 * is this chat's and the window is still open. All wiring is done before the opening requests are
 * sent, so an answer emitted during a request is not lost. After a close the link stays connected,
 * but its null window pointer stops every delivery.
 */
#include "ChatLink.h"

#include "telegram/TelegramConnection.h"

ChatLink::ChatLink(TelegramConnection *connection, const QString &mail, const QString &title, bool readOnly,
                   unsigned int status)
    : connection(connection), mail(mail)
{
    chat = new ChatWindow(mail, title);
    ChatWindow *w = chat;
    TelegramConnection *c = connection;

    // The window is still emitting here, so it is deleted later. The pointer is cleared at once,
    // before chatClosed(), so that answers arriving before the deletion are dropped.
    connect(w, &ChatWindow::closeChat, this, [this, c](QString id) {
        chat->deleteLater();
        chat = nullptr;
        c->chatClosed(id);
    });
    connect(w, &ChatWindow::sendMessage, c, &TelegramConnection::sendMessage);
    connect(w, &ChatWindow::seen, c, &TelegramConnection::markRead);
    connect(w, &ChatWindow::userTyping, c, &TelegramConnection::sendTyping);
    connect(w, &ChatWindow::requestOlder, c, &TelegramConnection::loadOlderHistory);
    connect(w, &ChatWindow::draft, c, &TelegramConnection::saveDraft);
    connect(w, &ChatWindow::requestFile, c, &TelegramConnection::downloadFile);
    connect(w, &ChatWindow::optionsRequested, this, &ChatLink::optionsRequested);
    connect(w, &ChatWindow::requestDeleteOptions, c, &TelegramConnection::requestDeleteOptions);
    connect(w, &ChatWindow::deleteMessage, c, &TelegramConnection::deleteMessage);

    // Answers about this chat, while its window is open.
    relay(&TelegramConnection::history, &ChatWindow::setHistory);
    relay(&TelegramConnection::olderHistory, &ChatWindow::addOlderHistory);
    relay(&TelegramConnection::draftChanged, &ChatWindow::setDraft);
    relay(&TelegramConnection::bioChanged, &ChatWindow::setContactInfo);
    relay(&TelegramConnection::commandsChanged, &ChatWindow::setCommands);
    relay(&TelegramConnection::membersChanged, &ChatWindow::setMembers);
    relay(&TelegramConnection::lastSeenChanged, &ChatWindow::setLastSeen);
    relay(&TelegramConnection::onlineMembersChanged, &ChatWindow::setOnlineMembers);
    relay(&TelegramConnection::deleteOptions, &ChatWindow::setDeleteOptions);
    relay(&TelegramConnection::messageFailed, &ChatWindow::showError);
    relay(&TelegramConnection::messageEdited, &ChatWindow::editMessage);
    relay(&TelegramConnection::messagesDeleted, &ChatWindow::deleteMessages);
    relay(&TelegramConnection::messageIdChanged, &ChatWindow::renumberMessage);
    relay(&TelegramConnection::chatReadOnly, &ChatWindow::setReadOnly);
    // Handlers keep a copy of this lambda, since it is local to the constructor. this->mail is
    // needed because the parameter of the same name hides the member.
    auto forThisChat = [this](const QString &id) { return chat && id == this->mail; };
    // relay() cannot serve here: the signal carries arguments that addMessage() does not take.
    connect(c, &TelegramConnection::newMessage, this,
            [this, forThisChat](QString id, QString, QString name, QString text, bool outgoing, qint64 msgId,
                                qint64 date, bool, QJsonObject media) {
                if (forThisChat(id))
                    chat->addMessage(name, text, outgoing, msgId, date, media);
            });
    connect(c, &TelegramConnection::historyFailed, this, [this, forThisChat](QString id, bool older, QString) {
        // Only a failed request for older history is passed on; a failure of the first load does
        // not reach the window through this link.
        if (forThisChat(id) && older)
            chat->olderHistoryFailed();
    });
    connect(c, &TelegramConnection::typing, this, [this, forThisChat](QString id, QString who, bool isTyping) {
        if (forThisChat(id))
            chat->setTyping(isTyping, who);
    });
    connect(c, &TelegramConnection::changeStateUser, this, [this, forThisChat](QString id, uint state, QString) {
        if (forThisChat(id))
            chat->setContactStatus(state);
    });
    // This signal has no chat id, so any open window gets it, including for files that another
    // chat asked for.
    connect(c, &TelegramConnection::fileReady, this, [this](int fileId, QString path) {
        if (chat)
            chat->fileReady(fileId, path);
    });

    // Opening, in the hub's order.
    c->chatOpened(mail);
    c->loadHistory(mail);
    c->requestDraft(mail);
    w->setReadOnly(readOnly);
    w->setContactStatus(status);
    c->requestBio(mail);
    // A chat id of "-1001" asks for both the bio and the group information, "1001" for the bio
    // alone.
    if (mail.startsWith(QLatin1Char('-')))
        c->requestGroupInfo(mail);
}

// Args is deduced from the signal and the method together, so the method must take exactly the
// signal's arguments after the id, in the same order; otherwise the call does not compile and the
// signal needs a handler of its own, as typing does with its swapped arguments.
template <typename... Args>
void ChatLink::relay(void (TelegramConnection::*signal)(QString, Args...), void (ChatWindow::*method)(Args...))
{
    connect(connection, signal, this, [this, method](QString id, Args... args) {
        // The pointer is checked at each delivery, because the connection can outlive the window.
        if (chat && id == mail)
            (chat.data()->*method)(args...);
    });
}

ChatLink::~ChatLink()
{
    // The pointer is null after a close, which makes this a no-op; an open window goes with its
    // link.
    delete chat;
}
