#pragma once

#include <QList>
#include <QRect>
#include <QSize>

// The geometry of an album collage: its pictures in rows as wide as the collage,
// each row as high as its pictures' aspect ratios allow.

// The number of pictures in each row, top to bottom, for an album of n pictures.
QList<int> collageRows(int n);
// One rectangle per picture, in album order, in collage pixels; a size of 0 or less
// counts as square.
QList<QRect> collageLayout(const QList<QSize> &sizes, int W, int S);

// Pictures are drawn no wider than this many times their height, nor taller than this
// many times their width: a tile or a picture of any other claimed shape is drawn in the
// nearest of these.
constexpr int MaxPictureAspect = 20;
// A picture size held to those shapes by shortening its longer side; a size with a side
// of 0 or less is returned as it is.
QSize boundedShape(const QSize &size);
