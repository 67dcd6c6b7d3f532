#include "foundation/ShadedFrame.h"

#include "foundation/CornerShade.h"

#include <QPainter>
#include <QPoint>
#include <QRect>

#include <initializer_list>

namespace {
struct CornerPixels
{
    int level; // 1 to 4 a shade, 0 the border colour
    std::initializer_list<QPoint> topLeft; // (dx, dy) from the frame's top-left corner
};

// Drawn in this order: the lightest shade first, the border colour last.
const CornerPixels cornerPixels[] = {
    {1, {{3, 8}, {7, 4}}}, {2, {{3, 7}, {6, 4}}}, {3, {{4, 5}}}, {4, {{3, 6}, {5, 4}}}, {0, {{3, 4}, {4, 4}, {3, 5}}},
};

void fillPixel(QPainter *painter, int x, int y, const QColor &colour)
{
    painter->fillRect(QRect(x, y, 1, 1), colour);
}
}

ShadedFrame::ShadedFrame(const QColor &border, const QColor &background) : border(border), background(background)
{
}

void ShadedFrame::paint(QPainter *painter, const QRect &outer) const
{
    paintCorners(painter, outer, Qt::TopEdge | Qt::BottomEdge);
    // Three pixels along every edge, and the row below the top band.
    const int width = outer.width();
    const int height = outer.height();
    painter->fillRect(QRect(outer.left(), outer.top(), width, 4), border);
    painter->fillRect(QRect(outer.left(), outer.top() + height - 3, width, 3), border);
    painter->fillRect(QRect(outer.left(), outer.top(), 3, height), border);
    painter->fillRect(QRect(outer.left() + width - 3, outer.top(), 3, height), border);
}

void ShadedFrame::paintCorners(QPainter *painter, const QRect &outer, Qt::Edges edges) const
{
    // A pixel (dx, dy) of the top-left corner is mirrored across the frame: the bottom
    // band is one pixel thinner than the top one.
    const int left = outer.left();
    const int right = outer.left() + outer.width() - 1;
    const int top = outer.top();
    const int bottom = outer.top() + outer.height();
    for (const CornerPixels &pixels : cornerPixels) {
        const QColor colour = pixels.level == 0 ? border : CornerShade::of(pixels.level, border, background);
        for (const QPoint &d : pixels.topLeft) {
            if (edges & Qt::TopEdge) {
                fillPixel(painter, left + d.x(), top + d.y(), colour);
                fillPixel(painter, right - d.x(), top + d.y(), colour);
            }
            if (edges & Qt::BottomEdge) {
                fillPixel(painter, left + d.x(), bottom - d.y(), colour);
                fillPixel(painter, right - d.x(), bottom - d.y(), colour);
            }
        }
    }
}
