#include "chat/ChatWindow.h"

void ChatWindow::addMessage(QString, QString, bool, qint64, qint64, QJsonObject)
{
}

void ChatWindow::setHistory(QJsonArray)
{
}

void ChatWindow::addOlderHistory(QJsonArray)
{
}

void ChatWindow::olderHistoryFailed()
{
}

void ChatWindow::editMessage(qint64, QString)
{
}

void ChatWindow::deleteMessages(QJsonArray)
{
}

void ChatWindow::renumberMessage(qint64, qint64)
{
}

void ChatWindow::requestMoreHistory()
{
}

void ChatWindow::paintAll()
{
}

void ChatWindow::redraw()
{
}

int ChatWindow::albumEnd(int index) const
{
    return index + 1;
}

void ChatWindow::checkDatesLocale()
{
}

QDate ChatWindow::localDay(qint64)
{
    return QDate();
}

QString ChatWindow::dateText(qint64, bool)
{
    return QString();
}
