#pragma once

#include <QCursor>
#include <QPixmap>

// The program's own mouse pointers: a classic arrow and a pointing hand, kept as
// three-colour XPM images (" " transparent, "." black, "+" white).
class CursorImages
{
public:
    // Arrow, 12 x 21, hot spot at its tip (0, 0).
    static const char *const arrowXpm[];
    // Pointing hand, 17 x 22, hot spot at the tip of the index finger (5, 0).
    static const char *const handXpm[];

    static QPixmap arrowPixmap();
    static QPixmap handPixmap();
    static QCursor arrow();
    static QCursor hand();
};
