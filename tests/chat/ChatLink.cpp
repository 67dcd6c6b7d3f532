#include "ChatLink.h"

#include "telegram/TelegramConnection.h"

ChatLink::ChatLink(TelegramConnection *connection, const QString &mail, const QString &title, bool readOnly,
                   unsigned int status)
{
    chat = new ChatWindow(mail, title);
    ChatWindow *w = chat;
    TelegramConnection *c = connection;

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
    auto forThisChat = [this, mail](const QString &id) { return chat && id == mail; };
    connect(c, &TelegramConnection::newMessage, this,
            [this, forThisChat](QString id, QString, QString name, QString text, bool outgoing, qint64 msgId,
                                qint64 date, bool, QJsonObject media) {
                if (forThisChat(id))
                    chat->addMessage(name, text, outgoing, msgId, date, media);
            });
    connect(c, &TelegramConnection::history, this, [this, forThisChat](QString id, QJsonArray messages) {
        if (forThisChat(id))
            chat->setHistory(messages);
    });
    connect(c, &TelegramConnection::olderHistory, this, [this, forThisChat](QString id, QJsonArray messages) {
        if (forThisChat(id))
            chat->addOlderHistory(messages);
    });
    connect(c, &TelegramConnection::historyFailed, this, [this, forThisChat](QString id, bool older, QString) {
        if (forThisChat(id) && older)
            chat->olderHistoryFailed();
    });
    connect(c, &TelegramConnection::draftChanged, this, [this, forThisChat](QString id, QString text) {
        if (forThisChat(id))
            chat->setDraft(text);
    });
    connect(c, &TelegramConnection::bioChanged, this, [this, forThisChat](QString id, QString bio) {
        if (forThisChat(id))
            chat->setContactInfo(bio);
    });
    connect(c, &TelegramConnection::commandsChanged, this, [this, forThisChat](QString id, QJsonArray commands) {
        if (forThisChat(id))
            chat->setCommands(commands);
    });
    connect(c, &TelegramConnection::membersChanged, this, [this, forThisChat](QString id, int count, bool channel) {
        if (forThisChat(id))
            chat->setMembers(count, channel);
    });
    connect(c, &TelegramConnection::lastSeenChanged, this, [this, forThisChat](QString id, QJsonObject seen) {
        if (forThisChat(id))
            chat->setLastSeen(seen);
    });
    connect(c, &TelegramConnection::onlineMembersChanged, this, [this, forThisChat](QString id, int count) {
        if (forThisChat(id))
            chat->setOnlineMembers(count);
    });
    connect(c, &TelegramConnection::deleteOptions, this,
            [this, forThisChat](QString id, qint64 msgId, bool forSelf, bool forEveryone) {
                if (forThisChat(id))
                    chat->setDeleteOptions(msgId, forSelf, forEveryone);
            });
    connect(c, &TelegramConnection::messageFailed, this, [this, forThisChat](QString id, QString error) {
        if (forThisChat(id))
            chat->showError(error);
    });
    connect(c, &TelegramConnection::messageEdited, this, [this, forThisChat](QString id, qint64 msgId, QString text) {
        if (forThisChat(id))
            chat->editMessage(msgId, text);
    });
    connect(c, &TelegramConnection::messagesDeleted, this, [this, forThisChat](QString id, QJsonArray ids) {
        if (forThisChat(id))
            chat->deleteMessages(ids);
    });
    connect(c, &TelegramConnection::messageIdChanged, this,
            [this, forThisChat](QString id, qint64 before, qint64 now) {
                if (forThisChat(id))
                    chat->renumberMessage(before, now);
            });
    connect(c, &TelegramConnection::typing, this, [this, forThisChat](QString id, QString who, bool isTyping) {
        if (forThisChat(id))
            chat->setTyping(isTyping, who);
    });
    connect(c, &TelegramConnection::fileReady, this, [this](int fileId, QString path) {
        if (chat)
            chat->fileReady(fileId, path);
    });
    connect(c, &TelegramConnection::chatReadOnly, this, [this, forThisChat](QString id, bool on) {
        if (forThisChat(id))
            chat->setReadOnly(on);
    });
    connect(c, &TelegramConnection::changeStateUser, this, [this, forThisChat](QString id, uint state, QString) {
        if (forThisChat(id))
            chat->setContactStatus(state);
    });

    // Opening, in the hub's order.
    c->chatOpened(mail);
    c->loadHistory(mail);
    c->requestDraft(mail);
    w->setReadOnly(readOnly);
    w->setContactStatus(status);
    c->requestBio(mail);
    if (mail.startsWith(QLatin1Char('-')))
        c->requestGroupInfo(mail);
}

ChatLink::~ChatLink()
{
    delete chat;
}
