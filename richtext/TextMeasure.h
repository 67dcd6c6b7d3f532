#pragma once

#include <QFont>
#include <QString>

#include <algorithm>

// Free helpers for measuring text: direction classes, character boundaries,
// which characters can be measured one by one, logical advances and the
// count of characters that fit a width. Static functions only.
class TextMeasure
{
public:
    // Strong direction of a code point: 1 right to left, 0 left to right
    // (numbers included, they read left to right), -1 neutral.
    static int strongClass(char32_t ucs4);
    // The code point at i, a surrogate pair read as one.
    static char32_t codePointAt(const QString &text, int i);
    // True when the text holds a strong right-to-left character.
    static bool holdsRightToLeft(const QString &text);
    // True when a cut before position i would split a character: a surrogate
    // pair, a base character and its combining marks, or characters joined by
    // U+200D with their variation selectors and skin-tone modifiers.
    static bool insideCharacter(QStringView text, int i);
    // The units of the character starting at i: one or a surrogate pair,
    // with the variation selectors and skin-tone modifiers after it, or a
    // whole sequence of such characters joined by U+200D.
    static int characterLength(QStringView text, int i);
    // Characters whose width does not depend on their neighbours beyond
    // kerning (Latin, Greek, Cyrillic, CJK, kana, Hangul, common symbols).
    static bool isSimpleCharacter(char16_t c);
    // Stand-alone pictographs and CJK ideographs outside the basic plane.
    static bool isSimplePicture(char32_t c);
    // out[k] = width of the first k characters of plain, in logical order;
    // out holds plain.size() + 1 entries.
    static void logicalAdvances(const QString &plain, const QFont &font, bool bidi, qreal *out);

    // Count of characters of s (length n) that fit width a under the width
    // function w: probes, bisection, whole marks, then a break after a space.
    template <typename Width>
    static int fitCount(QStringView s, int n, int a, Width w)
    {
        int lo = 0;
        int hi = n;
        bool probeFailed = false;
        if (n >= 33) {
            int p = 32;
            while (p < n) {
                if (w(p) > a) {
                    hi = p;
                    probeFailed = true;
                    break;
                }
                lo = p;
                if (2 * p < n)
                    p *= 2;
                else
                    break;
            }
        }
        if (!probeFailed) {
            if (w(n) <= a)
                return n;
            hi = n;
        }
        while (lo + 1 < hi) {
            const int mid = (lo + hi) / 2;
            if (w(mid) > a)
                hi = mid;
            else
                lo = mid;
        }
        const int c = hi;
        auto isReturn = [&](int i) { return i >= 0 && i < n && s.at(i) == u'\r'; };
        int candidate;
        if (isReturn(c))
            candidate = w(c + 3) <= a ? c + 3 : c - 1;
        else if (c > 0 && isReturn(c - 1))
            candidate = w(c + 2) <= a ? c + 2 : c - 2;
        else if (c > 1 && isReturn(c - 2))
            candidate = w(c + 1) <= a ? c + 1 : c - 3;
        else if (isReturn(c + 1))
            candidate = w(c + 4) <= a ? c + 4 : c;
        else
            candidate = c;
        while (candidate >= 2 && w(candidate) > a) {
            const int space = s.lastIndexOf(QLatin1Char(' '), candidate - 2);
            if (space < 0) {
                candidate -= 1;
                break;
            }
            if (space + 1 < n && s.at(space + 1) == u'\r')
                candidate = space;
            else
                candidate = space + 1;
        }
        return std::max(candidate, 1);
    }

private:
    TextMeasure() = delete;
};
