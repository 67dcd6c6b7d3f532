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
