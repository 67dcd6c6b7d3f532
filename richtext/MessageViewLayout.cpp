/*
 * Breaks the lines of the view into visual rows that fit layoutWidth, and measures text for that.
 * convertPending appends rows for the lines not yet converted, asking returnText for one row of
 * text at a time, while images and tables become stacks of empty rows of equal height. convertText
 * starts over, which invalidates row indexes and VisualLine pointers, so a selection is carried
 * across as line and text offset. Widths come from caches keyed by font and text, which do not
 * depend on layoutWidth and survive a new layout.
 */
#include "richtext/MessageView.h"

#include "richtext/MessageViewPrivate.h"
#include "richtext/TextMeasure.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

using namespace MessageViewPrivate;

namespace {

// Both limits count entries over all fonts together. A cache that has grown past its limit is
// emptied as a whole before the next entry goes in.
constexpr int NaturalWidthLimit = 50000;
constexpr int AdvanceLimit = 5000;

} // namespace

// Remembers the advance of single characters in one font. Characters up to 0xFFFF live in pages of
// 256 floats made on first use: 0x0416 is slot 0x16 of page 4. Higher ones go into a hash. The
// object owns its pages, hence no copying.
struct MessageView::CharAdvances
{
    explicit CharAdvances(const QFont &font)
        : metrics(font)
    {
    }
    ~CharAdvances()
    {
        for (float *page : pages)
            delete[] page;
    }
    CharAdvances(const CharAdvances &) = delete;
    CharAdvances &operator=(const CharAdvances &) = delete;

    float width(char32_t c)
    {
        if (c > 0xFFFF) {
            auto found = astral.constFind(c);
            if (found != astral.constEnd())
                return found.value();
            const char32_t code[1] = {c};
            const float w = float(metrics.horizontalAdvance(QString::fromUcs4(code, 1)));
            astral.insert(c, w);
            return w;
        }
        const char16_t unit = char16_t(c);
        // A reference to the array slot, so that the page allocated below is stored there. Its
        // slots start at -1, meaning not measured yet.
        float *&page = pages[unit >> 8];
        if (!page) {
            page = new float[256];
            std::fill(page, page + 256, -1.0f);
        }
        float &w = page[unit & 0xFF];
        if (w < 0)
            w = float(metrics.horizontalAdvance(QChar(unit)));
        return w;
    }

    // Fractional metrics, so that adding up many characters does not add up rounding errors.
    QFontMetricsF metrics;
    float *pages[256] = {};
    QHash<char32_t, float> astral;
};

// Width of text in which each four-character mark counts as MarkWidth. The rest is joined and
// measured as one string, kerning included: "ab", a mark and "cd" give MarkWidth plus the width of
// "abcd". Text without marks is measured directly, without building a copy.
int MessageView::markedWidth(const QFontMetrics &metrics, const QString &text)
{
    int marks = 0;
    QString plain;
    bool anyMark = false;
    const int n = text.size();
    for (int i = 0; i + 3 < n; ++i) {
        if (isMarkAt(text, i)) {
            anyMark = true;
            break;
        }
    }
    if (!anyMark)
        return metrics.horizontalAdvance(text);
    plain.reserve(n);
    for (int i = 0; i < n;) {
        if (isMarkAt(text, i)) {
            ++marks;
            i += 4;
        } else {
            plain += text.at(i);
            ++i;
        }
    }
    return MarkWidth * marks + metrics.horizontalAdvance(plain);
}

// Writes the running sum of character advances to out, which needs plain.size() + 1 entries:
// advances of 7 and 7.5 give 0, 7, 14.5. Returns false, with out untouched, when some character is
// not simple enough to be measured alone; the caller must then measure another way. Kerning is not
// included.
bool MessageView::summedAdvances(const RealLine *line, const QString &plain, qreal *out)
{
    const QChar *data = plain.constData();
    const int n = plain.size();
    for (int i = 0; i < n; ++i) {
        const char16_t c = data[i].unicode();
        if (TextMeasure::isSimpleCharacter(c))
            continue;
        if (QChar::isHighSurrogate(c) && i + 1 < n && data[i + 1].isLowSurrogate()
            && TextMeasure::isSimplePicture(QChar::surrogateToUcs4(c, data[i + 1].unicode()))) {
            ++i;
            continue;
        }
        return false;
    }
    // Lines with the same fontKey share one table, so the key has to identify the font.
    std::shared_ptr<CharAdvances> &advances = charAdvances[line->fontKey];
    if (!advances)
        advances = std::make_shared<CharAdvances>(line->font);
    qreal x = 0;
    out[0] = 0;
    for (int i = 0; i < n; ++i) {
        const char16_t c = data[i].unicode();
        if (QChar::isHighSurrogate(c)) {
            x += advances->width(QChar::surrogateToUcs4(c, data[i + 1].unicode()));
            // Both halves of a surrogate pair get the position behind the pair, as no width
            // belongs to half a character.
            out[i + 1] = out[i + 2] = x;
            ++i;
        } else {
            x += advances->width(c);
            out[i + 1] = x;
        }
    }
    return true;
}

// The reference points into the hash, and a later insertion may move the entry, so read the values
// at once as returnText does.
const MessageView::LineMetrics &MessageView::metricsOf(const RealLine *line)
{
    auto found = lineMetrics.constFind(line->fontKey);
    if (found != lineMetrics.constEnd())
        return found.value();
    const QFontMetrics metrics(line->font);
    return lineMetrics.insert(line->fontKey, LineMetrics{metrics.ascent(), metrics.descent() + 1}).value();
}

// The room for text is what startX leaves after a right margin: code starts at 23 and keeps 10
// pixels free, kind 1 starts at 19 and keeps 6, the rest start at 6 and keep 6. Change the two
// methods together.
int MessageView::availableWidth(const RealLine *line) const
{
    if (line->code)
        return layoutWidth - 33;
    if (line->kind == 1)
        return layoutWidth - 25;
    return layoutWidth - 12;
}

// Width of the whole line unwrapped, looked up first in the line itself, where a negative value
// means unknown, then in the cache shared by equal texts, and measured last.
int MessageView::naturalWidth(RealLine *line)
{
    if (line->measuredWidth >= 0)
        return line->measuredWidth;
    QHash<QString, int> &widths = naturalWidths[line->fontKey];
    const auto found = widths.constFind(line->text);
    if (found != widths.constEnd()) {
        line->measuredWidth = found.value();
        return line->measuredWidth;
    }
    if (naturalWidthCount > NaturalWidthLimit) {
        naturalWidths.clear();
        naturalWidthCount = 0;
    }
    const QString plain = withoutMarks(line->text);
    QVarLengthArray<qreal, 256> sums(plain.size() + 1);
    if (summedAdvances(line, plain, sums.data()))
        line->measuredWidth = qRound(sums[plain.size()])
                              + MarkWidth * int((line->text.size() - plain.size()) / 4);
    else
        line->measuredWidth = markedWidth(QFontMetrics(line->font), line->text);
    // Looked up anew instead of through widths, because clearing the cache above leaves that
    // reference dangling.
    naturalWidths[line->fontKey].insert(line->text, line->measuredWidth);
    ++naturalWidthCount;
    return line->measuredWidth;
}

// Gives the x position before each character of the line, plus the end, cached in the same two
// steps as naturalWidth.
QList<int> MessageView::advances(RealLine *line)
{
    if (!line->advanceTable.isEmpty())
        return line->advanceTable;
    QHash<QString, QList<int>> &tables = advanceCache[line->fontKey];
    const auto found = tables.constFind(line->text);
    if (found != tables.constEnd()) {
        line->advanceTable = found.value();
        return line->advanceTable;
    }
    if (advanceCount > AdvanceLimit) {
        advanceCache.clear();
        advanceCount = 0;
    }
    measureAdvances(line);
    advanceCache[line->fontKey].insert(line->text, line->advanceTable);
    ++advanceCount;
    return line->advanceTable;
}

// Fills advanceTable with text.size() + 1 positions. p counts plain characters and m marks passed
// so far. With plain sums 0, 7, 14 and the text "a", mark, "b", the table is 0, 7, 17, 17, 17, 7 +
// MarkWidth, 14 + MarkWidth. Rounding is applied to each sum, not to each character, so errors do
// not build up.
void MessageView::measureAdvances(RealLine *line)
{
    const QString &text = line->text;
    const int n = text.size();
    const QString plain = withoutMarks(text);
    QVarLengthArray<qreal, 256> widths(plain.size() + 1);
    if (!summedAdvances(line, plain, widths.data()))
        TextMeasure::logicalAdvances(plain, line->font, line->bidi, widths.data());

    QList<int> table(n + 1);
    int p = 0;
    int m = 0;
    for (int i = 0; i < n;) {
        table[i] = qRound(widths[p]) + MarkWidth * m;
        if (isMarkAt(text, i)) {
            table[i + 1] = table[i + 2] = table[i + 3] = table[i] + 10;
            ++m;
            i += 4;
        } else {
            ++p;
            ++i;
        }
    }
    table[n] = qRound(widths[p]) + MarkWidth * m;
    line->advanceTable = table;
}

// Returns the part of the line that fits one row starting at offset, and sets the row's ascent and
// descent. text must be the line's own text, because the advance table is indexed by it.
// convertPending moves on by the length returned, so an empty result would keep its loop from
// ending.
QString MessageView::returnText(const QString &text, RealLine *line, VisualLine *row, int offset)
{
    const int a = availableWidth(line);
    const LineMetrics &metrics = metricsOf(line);
    row->ascent = metrics.ascent;
    row->descent = metrics.descentPlusOne;

    // The natural width sums the characters' own advances; near the room
    // the font's kerning decides, so there the line is measured whole.
    bool tooWide = false;
    if (offset == 0) {
        const int natural = naturalWidth(line);
        // With 400 pixels of room, a natural width of 320 has a slack of 48 and fits without
        // further measuring, as 320 <= 352. At 380 the slack is 55, so the line is measured
        // exactly.
        const int slack = 8 + natural / 8;
        if (natural <= a - slack)
            return text;
        if (natural <= a + slack) {
            if (markedWidth(QFontMetrics(line->font), text) <= a)
                return text;
            tooWide = true;
        }
    }

    // The rest of the line is viewed, not copied: a long line costs one pass.
    const QStringView remaining = QStringView(text).mid(offset);
    const int n = int(remaining.size());
    const QList<int> table = advances(line);
    const int *entry = table.constData();
    const int base = entry[offset];
    // Width of the first k remaining characters by table lookup, with k held within 0 and n.
    auto w0 = [&](int k) { return entry[offset + std::min(std::max(k, 0), n)] - base; };
    int c = TextMeasure::fitCount(remaining, n, a, w0);
    // The table ignores kerning, so a cut within 4 pixels of the limit, or a supposed fit of a
    // line already known to be too wide, is measured for real. If it overflows, the fit is
    // repeated with exact but slower widths.
    if (c >= 2 && (w0(std::min(n, c)) > a - 4 || (tooWide && c >= n))) {
        const QFontMetrics fontMetrics(line->font);
        if (markedWidth(fontMetrics, remaining.left(c).toString()) > a) {
            auto w1 = [&](int k) {
                return markedWidth(fontMetrics, remaining.left(std::min(std::max(k, 0), n)).toString());
            };
            c = TextMeasure::fitCount(remaining, n, a, w1);
        }
    }
    // Never end a row inside a character: a surrogate pair, a base and its
    // marks, a joined sequence. Back to its start, or past its end when it
    // starts the row.
    if (c < n && TextMeasure::insideCharacter(remaining, c)) {
        int start = c;
        while (start > 0 && TextMeasure::insideCharacter(remaining, start))
            --start;
        if (start > 0) {
            c = start;
        } else {
            while (c < n && TextMeasure::insideCharacter(remaining, c))
                ++c;
        }
    }
    // At offset 0 the whole text is returned as it is, sharing its data instead of copying it.
    if (c >= n)
        return offset == 0 ? text : remaining.toString();
    return remaining.left(c).toString();
}

// Shrinks a picture that is too wide and never enlarges one: at layoutWidth 425, a 1000 x 500
// image becomes 400 x 200. Very narrow views still get 32 pixels.
int MessageView::addImageLines(RealLine *line, int y)
{
    QSize size = line->image.size();
    const int widest = layoutWidth < 58 ? 32 : layoutWidth - 25;
    if (size.width() > widest)
        size = size.scaled(widest, size.height(), Qt::KeepAspectRatio);
    return addBlockLines(line, y, size);
}

// Covers a block with n rows of text height, so that scrolling by row also works inside it. n is
// the height plus 8, divided by d and rounded up. A height of 100 with d = 20 gives 6 rows and o =
// -6, and imageRect then puts the top at 4 + 6 = 10, leaving 10 pixels above and below.
int MessageView::addBlockLines(RealLine *line, int y, QSize size)
{
    const QFontMetrics metrics(line->font);
    const int ascent = metrics.ascent();
    const int descent = metrics.descent();
    const int d = ascent + descent + 1;
    const int n = (size.height() + d + 7) / d;
    if (n <= 0)
        return y;
    const int o = -((d * n - size.height() - 8) / 2);
    for (int k = 0; k < n; ++k) {
        VisualLine row;
        row.y = y + k * d;
        row.ascent = ascent;
        row.descent = descent + 1;
        row.line = line;
        row.blockSize = size;
        row.blockOffset = o + k * d;
        if (k == 0) {
            // The first row carries the line's text; the others are empty and start at its end.
            row.text = line->text;
            row.start = 0;
        } else {
            row.start = line->text.size();
        }
        visualLines.append(row);
    }
    return y + n * d;
}

// Appends rows for the lines from converted on, continuing at contentHeight, so adding a line does
// not lay out the earlier ones again. A line with empty text gets no row.
void MessageView::convertPending()
{
    int y = contentHeight;
    // New rows that land in view have to be painted.
    if (converted < int(lines.size())
        && (topLine < 0 || topLine >= visualLines.size() || y - visualLines.at(topLine).y < height()))
        update();
    const int count = int(lines.size());
    for (; converted < count; ++converted) {
        RealLine *line = lines[converted].get();
        // Set before the line's rows are appended, as linesOf counts from this index.
        line->firstVisual = visualLines.size();
        if (!line->image.isNull()) {
            y = addImageLines(line, y);
            continue;
        }
        if (!line->rows.isEmpty()) {
            y = addBlockLines(line, y, layoutTable(line));
            continue;
        }
        // Adjacent code lines form one block, which gets 3 extra pixels above its first row and
        // below its last. The last line present counts as the end of a run.
        const bool opensRun = line->code && (converted == 0 || !lines[converted - 1]->code);
        const bool closesRun = line->code && (converted + 1 == count || !lines[converted + 1]->code);
        const QString &text = line->text;
        int offset = 0;
        while (offset < text.size()) {
            VisualLine row;
            row.y = y;
            row.start = offset;
            row.line = line;
            row.text = returnText(text, line, &row, offset);
            if (line->code && offset == 0 && opensRun)
                row.ascent += 3;
            offset += row.text.size();
            if (line->code && offset >= text.size() && closesRun)
                row.descent += 3;
            y += row.ascent + row.descent;
            visualLines.append(row);
        }
    }
    contentHeight = y;
    // Comes last because the scroll range depends on the new contentHeight.
    setScroll();
}

void MessageView::convertText()
{
    update();
    // Painted spans are keyed by row index, so they would show old text once the rows are rebuilt.
    paintedSpans.clear();
    visualLines.clear();
    converted = 0;
    contentHeight = 0;
    convertPending();
}

// Wrapping changes row and unit numbers, but a line and an offset in its text stay valid. Both
// ends are translated to that form, the rows are rebuilt, and the ends are translated back. If
// either end cannot be placed, the selection is dropped.
void MessageView::convertTextKeepingSelection()
{
    if (!hasSelection()) {
        convertText();
        return;
    }
    RealLine *startLine = nullptr;
    RealLine *endLine = nullptr;
    int startOffset = 0;
    int endOffset = 0;
    auto toLineOffset = [this](int rowIndex, int unit, RealLine **line, int *offset) {
        VisualLine *row = visualLine(rowIndex);
        if (!row)
            return;
        const QList<int> starts = unitStarts(row);
        const int i = std::max(0, std::min(unit, int(starts.size()) - 1));
        *line = row->line;
        *offset = starts.at(i) + row->start;
    };
    toLineOffset(selStartLine, selStartUnit, &startLine, &startOffset);
    toLineOffset(selEndLine, selEndUnit, &endLine, &endOffset);

    convertText();

    if (startLine && endLine) {
        int startRow = -1, startUnit = 0, endRow = -1, endUnit = 0;
        fromText(startLine, startOffset, &startRow, &startUnit);
        fromText(endLine, endOffset, &endRow, &endUnit);
        if (startRow >= 0 && endRow >= 0) {
            selStartLine = startRow;
            selStartUnit = startUnit;
            selEndLine = endRow;
            selEndUnit = endUnit;
            return;
        }
    }
    clearSelection();
}

// Laying out can show or hide the scroll bar and so change the room again. That is answered with
// one more layout and no further check, so a bar that toggles each time cannot cause an endless
// loop.
void MessageView::fitWidth()
{
    auto candidate = [this] { return scrollBarHidden ? width() : width() - scrollBar->width(); };
    int w = candidate();
    if (w == layoutWidth)
        return;
    layoutWidth = w;
    convertTextKeepingSelection();
    w = candidate();
    if (w != layoutWidth) {
        layoutWidth = w;
        convertTextKeepingSelection();
    }
}

int MessageView::startX(const VisualLine *row) const
{
    const RealLine *line = row->line;
    if (line->code)
        return 23;
    if (line->kind == 1)
        return 19;
    if (line->kind == 2) {
        // Centres the row: 100 pixels of text in a layoutWidth of 400 start at 150. The left
        // margin of 6 is kept when the text is nearly as wide as the view.
        const int x = (layoutWidth - markedWidth(QFontMetrics(line->font), row->text)) / 2;
        return x < 7 ? 6 : x;
    }
    return 6;
}

// The pointer goes into the list of rows and does not outlast a change to that list.
MessageView::VisualLine *MessageView::visualLine(int index)
{
    if (index < 0 || index >= visualLines.size())
        return nullptr;
    return &visualLines[index];
}

// row must point into visualLines, since its index is worked out from its address.
MessageView::VisualLine *MessageView::nextLine(VisualLine *row)
{
    const qsizetype index = row - visualLines.data();
    return visualLine(int(index) + 1);
}

// Rows of one line are adjacent, so counting stops at the first row of another line. The result is
// at least 1, even for a line without rows.
int MessageView::linesOf(const RealLine *line) const
{
    int count = 0;
    for (int i = line->firstVisual; i < visualLines.size() && visualLines.at(i).line == line; ++i)
        ++count;
    return std::max(count, 1);
}

// y counts from the top of the widget, where topLine starts at 0. Points above the view, below the
// last row, or past the first row that crosses the bottom edge give null.
MessageView::VisualLine *MessageView::lineAt(int y)
{
    if (topLine < 0 || topLine >= visualLines.size())
        return nullptr;
    int top = 0;
    for (int i = topLine; i < visualLines.size(); ++i) {
        VisualLine &row = visualLines[i];
        const int bottom = top + row.ascent + row.descent;
        // A partly visible bottom row is still hit.
        if (y >= top && y < bottom)
            return &row;
        if (bottom > height())
            return nullptr;
        top = bottom;
    }
    return nullptr;
}
