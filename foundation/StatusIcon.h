#pragma once

#include <QIcon>
#include <QPixmap>

// The small rounded-square gem that stands for a presence status.
class StatusIcon
{
public:
    enum Kind { Online = 0, AppearOffline = 3 };

    // A gem of size x size logical pixels at the device pixel ratio `ratio`.
    static QPixmap pixmap(Kind kind, int size, double ratio);
    // The 16-pixel gem at ratios 1 and 2.
    static QIcon icon(Kind kind);
};
