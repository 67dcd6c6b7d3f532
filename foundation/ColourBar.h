#pragma once

#include <QPainter>

// The four-colour bar of yellow, red, blue and green segments, three one-pixel rows
// high, drawn along the own-status header and across the classic banner.
class ColourBar
{
public:
    // Draws the rows top, top + 1 and top + 2. Segment k covers x from starts[k] to
    // starts[k + 1] - 1; the last one ends at `last`, inclusive.
    static void paint(QPainter &painter, int top, const int (&starts)[4], int last);
};
