#include "richtext/TextMeasure.h"

#include <QTextLayout>

#include <cmath>

namespace {

// Longest piece of text measured by one text layout; cursor positions cost
// more the further they lie from the start of their layout.
constexpr int MeasureChunk = 96;

} // namespace

// Strong direction of a code point: 1 right to left, 0 left to right (numbers
// included, they read left to right), -1 neutral.
int TextMeasure::strongClass(char32_t ucs4)
{
    if (ucs4 < 0x0590) {
        if ((ucs4 >= 'A' && ucs4 <= 'Z') || (ucs4 >= 'a' && ucs4 <= 'z') || (ucs4 >= '0' && ucs4 <= '9'))
            return 0;
        if (ucs4 < 0x00C0)
            return -1;
    }
    switch (QChar::direction(ucs4)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirRLI:
        return 1;
    case QChar::DirL:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirLRI:
    case QChar::DirEN:
    case QChar::DirAN:
        return 0;
    default:
        return -1;
    }
}

char32_t TextMeasure::codePointAt(const QString &text, int i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    return c.unicode();
}

bool TextMeasure::holdsRightToLeft(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).unicode() < 0x0590)
            continue;
        if (strongClass(codePointAt(text, i)) == 1)
            return true;
    }
    return false;
}

// True when a cut before position i would split a character: a surrogate
// pair or a base character and its combining marks.
bool TextMeasure::insideCharacter(const QString &text, int i)
{
    if (i <= 0 || i >= text.size())
        return false;
    const QChar c = text.at(i);
    if (c.isLowSurrogate() && text.at(i - 1).isHighSurrogate())
        return true;
    return c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_SpacingCombining
           || c.category() == QChar::Mark_Enclosing;
}

// Characters whose width does not depend on their neighbours beyond
// kerning: Latin, Greek, Cyrillic, common punctuation and symbols, CJK
// ideographs, kana, Hangul syllables and full-width forms. Combining marks,
// format controls, right-to-left and complex scripts and surrogates are
// measured by shaping instead.
bool TextMeasure::isSimpleCharacter(char16_t c)
{
    if (c < 0x20)
        return false;
    if (c < 0x0300)
        return c != 0x00AD;
    if (c < 0x0370)
        return false;
    if (c < 0x0483)
        return true;
    if (c < 0x048A)
        return false;
    if (c < 0x0530)
        return true;
    if (c >= 0x1E00 && c < 0x2000)
        return true;
    if (c >= 0x2000 && c < 0x2070)
        return !(c >= 0x200B && c <= 0x200F) && !(c >= 0x2028 && c <= 0x202E) && c < 0x2060;
    if (c >= 0x20A0 && c < 0x20C0)
        return true;
    if (c >= 0x2100 && c < 0x2190)
        return true;
    if (c >= 0x3000 && c < 0x302A)
        return true;
    if ((c >= 0x3041 && c < 0x3097) || (c >= 0x30A1 && c < 0x3100))
        return true;
    if ((c >= 0x4E00 && c < 0xA000) || (c >= 0xAC00 && c < 0xD7A4) || (c >= 0xFF01 && c < 0xFF61))
        return true;
    return false;
}

// Pictographs outside the basic plane that stand alone (not skin-tone
// modifiers, flags or tags, which join their neighbours), and CJK ideographs
// of the supplementary planes.
bool TextMeasure::isSimplePicture(char32_t c)
{
    if (c >= 0x1F3FB && c <= 0x1F3FF)
        return false;
    return (c >= 0x1F300 && c <= 0x1FAFF) || (c >= 0x1F000 && c < 0x1F100)
           || (c >= 0x20000 && c <= 0x2FA1F);
}

// Logical advances of plain text: out[k] is the width of its first k
// characters, read in logical order whatever the direction of the text, so
// the widths only grow. Direction runs are measured each in a layout of its
// own direction; long runs are cut into pieces at spaces.
void TextMeasure::logicalAdvances(const QString &plain, const QFont &font, bool bidi, qreal *out)
{
    const int count = plain.size();
    out[0] = 0;
    int pos = 0;
    qreal base = 0;
    while (pos < count) {
        int end = count;
        bool rightToLeft = false;
        if (bidi) {
            int runClass = -1;
            int i = pos;
            for (; i < count; ++i) {
                const QChar c = plain.at(i);
                if (c.isLowSurrogate())
                    continue;
                const int cls = strongClass(codePointAt(plain, i));
                if (cls < 0)
                    continue;
                if (runClass < 0)
                    runClass = cls;
                else if (cls != runClass)
                    break;
            }
            end = i;
            rightToLeft = runClass == 1;
        }
        if (end - pos > MeasureChunk) {
            int cut = pos + MeasureChunk;
            const int space = plain.lastIndexOf(QLatin1Char(' '), cut - 1);
            if (space >= pos + MeasureChunk / 2)
                cut = space + 1;
            while (cut < end && insideCharacter(plain, cut))
                ++cut;
            end = cut;
        }
        const int length = end - pos;
        QTextLayout layout(plain.mid(pos, length), font);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(10000000);
        layout.endLayout();
        const qreal x0 = line.cursorToX(0);
        for (int k = 1; k <= length; ++k)
            out[pos + k] = base + std::abs(line.cursorToX(k) - x0);
        base = out[end];
        pos = end;
    }
}
