#include "chat/ChatWindow.h"

void ChatWindow::paintMessage(const Message &, qint64, const QList<Message> &)
{
}

QPixmap ChatWindow::mediaPixmap(const QJsonObject &)
{
    return QPixmap();
}

QPixmap ChatWindow::mediaSource(const QJsonObject &)
{
    return QPixmap();
}

QPixmap ChatWindow::cachedPixmap(const QString &, const std::function<QPixmap()> &)
{
    return QPixmap();
}

void ChatWindow::requestDownload(const QJsonObject &)
{
}

QPixmap ChatWindow::collagePixmap(const QList<Message> &, QList<QRect> *)
{
    return QPixmap();
}

QPixmap ChatWindow::paintCollage(const QList<Message> &, const QList<QRect> &)
{
    return QPixmap();
}

void ChatWindow::fileReady(int, QString)
{
}

void ChatWindow::openMedia(const QString &, QPoint)
{
}
