#include "richtext/TextPoints.h"

#include "foundation/AppFontFamily.h"
#include "foundation/Settings.h"

#include <algorithm>

TextPoints::TextPoints()
    : font(appFontFamily(), 10, 400, false)
    , metrics(font)
    , color(0, 0, 0)
{
}

void TextPoints::setText(const QString &newText)
{
    text = newText;
    shown = newText;
}

void TextPoints::setFont(const QString &family, int pointSize, int weight)
{
    font = QFont(family, pointSize, Settings::skinFontWeight(weight), false);
    metrics = QFontMetrics(font);
}

void TextPoints::setUnderline(bool on)
{
    font.setUnderline(on);
    metrics = QFontMetrics(font);
}

void TextPoints::setWidth(int newWidth)
{
    width = newWidth;
    elideText();
}

void TextPoints::elideText()
{
    shown = text;
    if (metrics.horizontalAdvance(text) <= width)
        return;
    // The candidates for k = n - 1 down to -4: the first max(k, 0) units
    // padded with dots to k + 3 units. Their widths grow with k, so the
    // longest that fits is found by bisection; a k that would keep the first
    // half of a surrogate pair stands for the candidate one unit shorter.
    const int n = int(text.size());
    auto effective = [&](int k) {
        return k > 0 && k < n && text.at(k - 1).isHighSurrogate() && text.at(k).isLowSurrogate() ? k - 1 : k;
    };
    auto candidate = [&](int k) {
        QString result = text.left(std::max(k, 0));
        while (result.size() < k + 3)
            result += QLatin1Char('.');
        return result;
    };
    auto fits = [&](int k) { return metrics.horizontalAdvance(candidate(effective(k))) <= width; };
    int lo = -4;
    int hi = n - 1;
    if (!fits(lo)) {
        shown = candidate(lo);
        return;
    }
    if (fits(hi)) {
        shown = candidate(effective(hi));
        return;
    }
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid;
    }
    shown = candidate(effective(lo));
}
