/*
 * Splits an album into rows of one to three pictures and gives each row the height at which its
 * pictures, side by side, fill the collage's width. Claimed sizes are clamped before they enter
 * the sums, and boundedShape applies the same limits to a single size.
 */
#include "chat/Collage.h"

#include <algorithm>
#include <cmath>

namespace {

// Sizes come from other people's messages: a picture may claim any shape. Beyond these
// bounds a tile would be a sliver and the collage a huge canvas.
constexpr double MinAspect = 1.0 / MaxPictureAspect;
constexpr double MaxAspect = MaxPictureAspect;

double aspectOf(const QSize &size)
{
    if (size.width() <= 0 || size.height() <= 0)
        return 1.0;
    return std::clamp(double(size.width()) / double(size.height()), MinAspect, MaxAspect);
}

// Half away from zero.
double rounded(double value)
{
    return std::trunc(value + (value < 0 ? -0.5 : 0.5));
}

}

QSize boundedShape(const QSize &size)
{
    // 64 bits, because twenty times a side can overflow an int. 5000 x 100 becomes 2000 x 100.
    const qint64 w = size.width();
    const qint64 h = size.height();
    if (w <= 0 || h <= 0)
        return size;
    if (w > h * MaxPictureAspect)
        return QSize(int(h * MaxPictureAspect), int(h));
    if (h > w * MaxPictureAspect)
        return QSize(int(w), int(w * MaxPictureAspect));
    return size;
}

QList<int> collageRows(int n)
{
    QList<int> rows;
    if (n <= 0)
        return rows;
    if (n <= 2)
        return {n};
    if (n == 3)
        return {1, 2};
    int left = n;
    int next = 2;
    while (left > 3) {
        // Four are split evenly, since taking three would leave one picture alone in the last row.
        // 7 gives 2, 3, 2.
        if (left == 4) {
            rows << 2 << 2;
            return rows;
        }
        rows << next;
        left -= next;
        next = next == 2 ? 3 : 2;
    }
    rows << left;
    return rows;
}

QList<QRect> collageLayout(const QList<QSize> &sizes, int W, int S)
{
    QList<QRect> rects;
    rects.reserve(sizes.size());
    int y = 0;
    int index = 0;
    const double tallest = 2.0 * W;
    for (const int count : collageRows(int(sizes.size()))) {
        double sum = 0;
        for (int i = 0; i < count; ++i)
            sum += aspectOf(sizes.at(index + i));
        const int width = W - (count - 1) * S;
        // Tile widths add up to h times the sum of the aspects. With W 300, S 4 and aspects 1.5
        // and 1, 296 / 2.5 gives 118.
        const int h = int(std::max(1.0, std::min(tallest, rounded(width / sum))));
        int x = 0;
        for (int i = 0; i < count; ++i) {
            // The last tile takes the remaining width, 300 - 181 = 119 in that example, so
            // rounding cannot leave an uneven right edge.
            const int w = i + 1 < count ? std::max(1, int(rounded(aspectOf(sizes.at(index + i)) * h))) : W - x;
            rects << QRect(x, y, w, h);
            x += w + S;
        }
        index += count;
        y += h + S;
    }
    return rects;
}
