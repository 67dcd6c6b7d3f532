/*
 * Blends each channel from the border towards the background by the factor of the chosen level; a
 * level outside 1 to 4 gives the border colour.
 */
#include "foundation/CornerShade.h"

namespace {
struct Factors
{
    double r, g, b;
};

constexpr Factors factors[] = {
    {0.807087, 0.819672, 0.792208},
    {0.610236, 0.595628, 0.688312},
    {0.385827, 0.415301, 0.467532},
    {0.188976, 0.191257, 0.25974},
};

int mix(int border, int background, double f)
{
    // Border 0, background 255 and factor 0.610236 give 155.61; the added 0.5 makes the cast round
    // to 156.
    return int(border + (background - border) * f + 0.5);
}
}

QColor CornerShade::of(int level, const QColor &border, const QColor &background)
{
    if (level < 1 || level > 4)
        return border;
    const Factors &f = factors[level - 1];
    return QColor(mix(border.red(), background.red(), f.r), mix(border.green(), background.green(), f.g),
                  mix(border.blue(), background.blue(), f.b));
}
