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
    const int n = int(text.size());
    for (int k = n - 1; k >= -4; --k) {
        // Never keep the first half of a surrogate pair.
        if (k > 0 && k < n && text.at(k - 1).isHighSurrogate() && text.at(k).isLowSurrogate())
            continue;
        const int kept = std::max(k, 0);
        shown = text.left(kept);
        while (shown.size() < k + 3)
            shown += QLatin1Char('.');
        if (metrics.horizontalAdvance(shown) <= width)
            return;
    }
}
