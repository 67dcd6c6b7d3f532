#include "chat/ChatWindow.h"

#include "richtext/Emoticons.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>

void ChatWindow::send()
{
    const QString text = input->toPlainText().trimmed();
    if (text.isEmpty())
        return;
    emit sendMessage(mail, Emoticons::codesToEmojis(text));
    draftTimer->stop();
    lastTypingSent.invalidate();
    {
        const QSignalBlocker blocker(input);
        input->clear();
    }
    commandList->hide();
    statusBar->clearMessage();
}

void ChatWindow::saveDraft()
{
    emit draft(mail, Emoticons::codesToEmojis(input->toPlainText().trimmed()));
}

void ChatWindow::setDraft(QString)
{
}

void ChatWindow::inputChanged()
{
}

void ChatWindow::setTyping(bool, QString)
{
}

void ChatWindow::typingTimedOut()
{
}

void ChatWindow::refreshStatus()
{
}

void ChatWindow::showError(QString)
{
}

void ChatWindow::sendNudge()
{
}

void ChatWindow::shake()
{
}

void ChatWindow::setCommands(QJsonArray)
{
}

void ChatWindow::refreshCommandList()
{
}

void ChatWindow::chooseCommand(bool)
{
}

void ChatWindow::setDeleteOptions(qint64, bool, bool)
{
}

void ChatWindow::saveConversation()
{
}

QString ChatWindow::conversationText() const
{
    return QString();
}
