#include "richtext/TextMeasure.h"

#include <QTextLayout>

#include <cmath>

namespace {

// Longest piece of text measured by one text layout; cursor positions cost
// more the further they lie from the start of their layout.
constexpr int MeasureChunk = 96;

constexpr char16_t ZeroWidthJoiner = 0x200D;

int pointLength(QStringView text, int i)
{
    return i + 1 < text.size() && text.at(i).isHighSurrogate() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
}

// Units that belong to the emoji before them: a variation selector or a
// skin-tone modifier (U+1F3FB to U+1F3FF); 0 for anything else.
int attachedLength(QStringView text, int i)
{
    if (text.at(i) == QChar(0xFE0F))
        return 1;
    if (pointLength(text, i) == 2) {
        const char32_t c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
        if (c >= 0x1F3FB && c <= 0x1F3FF)
            return 2;
    }
    return 0;
}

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

bool TextMeasure::insideCharacter(QStringView text, int i)
{
    if (i <= 0 || i >= text.size())
        return false;
    const QChar c = text.at(i);
    if (c.isLowSurrogate() && text.at(i - 1).isHighSurrogate())
        return true;
    if (c == ZeroWidthJoiner || text.at(i - 1) == ZeroWidthJoiner || attachedLength(text, i))
        return true;
    return c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_SpacingCombining
           || c.category() == QChar::Mark_Enclosing;
}

int TextMeasure::characterLength(QStringView text, int i)
{
    const int n = int(text.size());
    int end = i + pointLength(text, i);
    while (end < n) {
        int next = end;
        while (next < n && attachedLength(text, next))
            next += attachedLength(text, next);
        if (next + 1 < n && text.at(next) == ZeroWidthJoiner) {
            end = next + 1 + pointLength(text, next + 1);
        } else {
            end = next;
            break;
        }
    }
    return end - i;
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

    // The direction runs, found in one pass: each ends where a strong
    // character of the other direction starts.
    struct Run
    {
        int end = 0;
        bool rightToLeft = false;
    };
    QList<Run> runs;
    if (bidi) {
        int runClass = -1;
        for (int i = 0; i < count; ++i) {
            if (plain.at(i).isLowSurrogate())
                continue;
            const int cls = strongClass(codePointAt(plain, i));
            if (cls < 0)
                continue;
            if (runClass < 0) {
                runClass = cls;
            } else if (cls != runClass) {
                runs.append({i, runClass == 1});
                runClass = cls;
            }
        }
        runs.append({count, runClass == 1});
    } else {
        runs.append({count, false});
    }

    int pos = 0;
    int run = 0;
    qreal base = 0;
    while (pos < count) {
        while (runs.at(run).end <= pos)
            ++run;
        int end = runs.at(run).end;
        const bool rightToLeft = runs.at(run).rightToLeft;
        if (end - pos > MeasureChunk) {
            // Cut after the last space of the chunk's second half, if any.
            int cut = pos + MeasureChunk;
            const qsizetype space = QStringView(plain).mid(pos + MeasureChunk / 2, MeasureChunk / 2).lastIndexOf(u' ');
            if (space >= 0)
                cut = pos + MeasureChunk / 2 + int(space) + 1;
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
