/*
 * Paints the bar as one-pixel-high rectangles, with each segment's width worked out from the next
 * segment's start.
 */
#include "foundation/ColourBar.h"

namespace {
// First index: the segment from the left. Second: the row from the top.
constexpr QRgb colours[4][3] = {
    {qRgb(255, 255, 51), qRgb(251, 218, 48), qRgb(255, 204, 51)},
    {qRgb(247, 163, 16), qRgb(255, 0, 0), qRgb(204, 0, 0)},
    {qRgb(51, 153, 204), qRgb(51, 102, 204), qRgb(43, 41, 144)},
    {qRgb(153, 204, 153), qRgb(115, 188, 136), qRgb(15, 141, 48)},
};
}

void ColourBar::paint(QPainter &painter, int top, const int (&starts)[4], int last)
{
    for (int k = 0; k < 4; ++k) {
        const int from = starts[k];
        const int to = k < 3 ? starts[k + 1] - 1 : last;
        // Two equal starts leave a segment without width, so nothing is drawn for it.
        if (to < from)
            continue;
        for (int row = 0; row < 3; ++row)
            painter.fillRect(QRect(from, top + row, to - from + 1, 1), QColor::fromRgb(colours[k][row]));
    }
}
