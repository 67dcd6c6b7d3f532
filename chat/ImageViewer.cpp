#include "chat/ImageViewer.h"

ImageViewer::ImageViewer(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
}

void ImageViewer::showItems(const QList<Item> &, int)
{
}

void ImageViewer::go(int)
{
}

void ImageViewer::fileReady(int, const QString &)
{
}

QRect ImageViewer::imageRect() const
{
    return QRect();
}

QRect ImageViewer::arrowRect(bool) const
{
    return QRect();
}

void ImageViewer::mouseReleaseEvent(QMouseEvent *)
{
}

void ImageViewer::wheelEvent(QWheelEvent *)
{
}

void ImageViewer::keyPressEvent(QKeyEvent *)
{
}

void ImageViewer::paintEvent(QPaintEvent *)
{
}
