#pragma once

#include "chat/ChatWindow.h"

#include <QObject>
#include <QPointer>
#include <QString>

class TelegramConnection;

// Wires one conversation window to a connection for one chat, the way the contact
// list's hub does: the window's requests go to the connection's slots, the
// connection's answers about this chat go to the window, and opening sends the same
// requests in the same order. Closing the window ends it later and tells the
// connection. Stands in for the hub in tests until the hub exists.
class ChatLink : public QObject
{
    Q_OBJECT
public:
    ChatLink(TelegramConnection *connection, const QString &mail, const QString &title, bool readOnly,
             unsigned int status);
    ~ChatLink() override;

    // The open window; null once it was closed.
    ChatWindow *window() const { return chat; }

Q_SIGNALS:
    void optionsRequested(QWidget *over);

private:
    // The connection's signal about a chat, for this chat while its window is open,
    // calls the window's method with the signal's other arguments.
    template <typename... Args>
    void relay(void (TelegramConnection::*signal)(QString, Args...), void (ChatWindow::*method)(Args...));

    TelegramConnection *connection;
    QString mail;
    QPointer<ChatWindow> chat;
};
