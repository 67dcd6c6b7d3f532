/*
 * Shows one picture of a list in a frameless window and moves through the list by key, wheel or
 * click. Each move ends in go(), which loads the best picture at hand and emits requestFile when
 * the full-size file gives none. The answer comes back through fileReady, which loads the picture
 * again if it is still the current one. Painting and clicks share imageRect and arrowRect, so what
 * is drawn is also what is hit.
 */
#include "chat/ImageViewer.h"

#include "foundation/PictureFile.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

ImageViewer::ImageViewer(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::ArrowCursor);
}

void ImageViewer::showItems(const QList<Item> &newItems, int start)
{
    items = newItems;
    go(start);
    showMaximized();
    raise();
    activateWindow();
    setFocus();
}

void ImageViewer::go(int i)
{
    // Callers pass index - 1 or index + 1 unchecked and rely on this: a step past either end, or
    // End on an empty list, does nothing.
    if (i < 0 || i >= items.size())
        return;
    index = i;
    const Item &item = items.at(i);
    pixmap = item.path.isEmpty() ? QPixmap() : PictureFile::read(item.path);
    // Null covers both a file not downloaded and one that does not load. The fallbacks go from the
    // preview file to the preview held in memory.
    if (pixmap.isNull()) {
        if (!item.previewPath.isEmpty())
            pixmap = PictureFile::read(item.previewPath);
        if (pixmap.isNull())
            pixmap = item.preview;
        if (item.fileId != 0)
            emit requestFile(item.fileId);
    }
    update();
}

void ImageViewer::fileReady(int fileId, const QString &path)
{
    // No stop at the first match: several items may wait for the same file.
    for (int i = 0; i < items.size(); ++i) {
        Item &item = items[i];
        if (item.fileId != fileId)
            continue;
        item.path = path;
        // Delivered: a file that does not load is not asked for again, or every
        // answer would ask once more.
        item.fileId = 0;
        if (i == index)
            go(i);
    }
}

QRect ImageViewer::imageRect() const
{
    if (pixmap.isNull())
        return QRect();
    // The item's own size comes first, so a small preview already fills the rectangle of the full
    // picture and nothing jumps when the file arrives.
    const QSize itemSize = items.value(index).size;
    QSize size = itemSize.width() > 0 && itemSize.height() > 0 ? itemSize : pixmap.size();
    const int availableWidth = width() - 160;
    const int availableHeight = height() - 100;
    // Pictures are only shrunk, never enlarged. The margins leave 80 pixels at each side, where
    // the arrow buttons reach 79 pixels in, and 50 below for the position line.
    if (size.width() > availableWidth || size.height() > availableHeight)
        size = size.scaled(std::max(1, availableWidth), std::max(1, availableHeight), Qt::KeepAspectRatio);
    const int left = (width() - 1) / 2 - (size.width() - 1) / 2;
    const int top = (height() - 1) / 2 - (size.height() - 1) / 2;
    return QRect(QPoint(left, top), size);
}

QRect ImageViewer::arrowRect(bool right) const
{
    return QRect(right ? width() - 77 : 23, height() / 2 - 27, 56, 56);
}

void ImageViewer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(30, 30, 30, 215));

    const QRect r = imageRect();
    if (r.isValid()) {
        // Compared with the size that scaling would give, not with r: when a preview's proportions
        // differ from the item's, the two never match and each paint would scale again. The cache
        // key changes with the picture.
        if (scaledFrom != pixmap.cacheKey() || scaled.size() != pixmap.size().scaled(r.size(), Qt::KeepAspectRatio)) {
            scaled = pixmap.scaled(r.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            scaledFrom = pixmap.cacheKey();
        }
        painter.drawPixmap(QRectF(r), scaled, QRectF(scaled.rect()));
    }

    auto arrow = [&painter, this](bool right) {
        const QRect button = arrowRect(right);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 45));
        painter.drawEllipse(button);
        const int cx = (button.left() + button.right()) / 2;
        const int cy = (button.top() + button.bottom()) / 2;
        // Offsets from the button's centre: the right chevron runs from -2 to its tip at 8, the
        // left one is its mirror image.
        const int tip = right ? 8 : -8;
        const int back = right ? -2 : 2;
        QPainterPath chevron;
        chevron.moveTo(cx + back, cy - 10);
        chevron.lineTo(cx + tip, cy);
        chevron.lineTo(cx + back, cy + 10);
        painter.setPen(QPen(QColor(255, 255, 255, 220), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Without this the open path would be filled as a triangle with the button's brush.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(chevron);
    };
    if (index > 0)
        arrow(false);
    if (index + 1 < items.size())
        arrow(true);

    if (items.size() >= 2) {
        painter.setPen(QColor(255, 255, 255, 200));
        painter.setFont(font());
        painter.drawText(QRect(0, height() - 40, width(), 30), Qt::AlignCenter,
                         QStringLiteral("%1 / %2").arg(index + 1).arg(items.size()));
    }
}

void ImageViewer::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        close();
        break;
    case Qt::Key_Home:
        go(0);
        break;
    case Qt::Key_End:
        go(int(items.size()) - 1);
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        go(index - 1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
    case Qt::Key_Space:
        go(index + 1);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ImageViewer::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    // Arrows are tested before the picture, as they lie outside it and a click there would
    // otherwise close the window. Where no arrow is drawn, at the first or last picture, the same
    // spot does close it.
    if (index > 0 && arrowRect(false).contains(p))
        go(index - 1);
    else if (index + 1 < items.size() && arrowRect(true).contains(p))
        go(index + 1);
    else if (!imageRect().contains(p))
        close();
}

void ImageViewer::wheelEvent(QWheelEvent *event)
{
    wheelSum += event->angleDelta().y();
    // 120 is one notch of an ordinary wheel. Finer devices send smaller steps, which add up here:
    // three of 40 move one picture. The sum restarts at 0 after a move, so one large step also
    // moves just one.
    if (wheelSum >= 120) {
        go(index - 1);
        wheelSum = 0;
    } else if (wheelSum <= -120) {
        go(index + 1);
        wheelSum = 0;
    }
    event->accept();
}
