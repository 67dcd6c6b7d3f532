#pragma once

#include <QColor>

// The four shades that round off the inner corners of the program's framed areas
// (the central view, the contact list's bottom corners, the conversation frame).
// Each is the border colour mixed towards the background by its own per-channel factor.
class CornerShade
{
public:
    // Level 1 (lightest, nearest the background) to 4 (nearest the border).
    static QColor of(int level, const QColor &border, const QColor &background);
};
