/*
 * Maps points to places in the text and turns the selected span into plain text and HTML for the
 * clipboard. A place is a row index plus a boundary between units, where a unit is a character or
 * an emoticon mark. positionAt picks a boundary from the x positions that units gives, and toText
 * and unitText look up the same index in unitStarts, so both must cut a row at the same points.
 * Row indices change when lines are wrapped anew; toText and fromText convert them to and from a
 * line and character offset. A cell selection inside a table is kept apart and takes precedence.
 */
#include "richtext/MessageView.h"

#include "richtext/MessageViewPrivate.h"
#include "richtext/TextMeasure.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace MessageViewPrivate;

namespace {

// A long segment is measured in pieces of this many characters, each laid out
// with this many units of its neighbours on either side, so that kerning and
// ligatures across a piece's edges come out as in the whole line.
constexpr qsizetype PieceCharacters = 64;
constexpr int PieceContext = 32;

// The huge width keeps the text from wrapping. The returned line refers to the layout, which must
// therefore outlive it.
QTextLine oneLine(QTextLayout &layout)
{
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(10000000);
    layout.endLayout();
    return line;
}

// The x of each of the positions (ascending) in text laid out as one line.
// QTextLine::cursorToX walks the line from its start on every call, which for
// one long row would cost the square of its length: a long text is measured
// piece by piece instead, each piece's widths added to where the last ended.
QList<qreal> positionsOf(const QString &text, const QFont &font, const QList<int> &positions)
{
    QList<qreal> xs;
    xs.reserve(positions.size());
    // Up to 64 positions are measured in a single layout; only longer lists are split.
    if (positions.size() <= PieceCharacters) {
        QTextLayout whole(text, font);
        const QTextLine line = oneLine(whole);
        for (const int position : positions)
            xs.append(line.cursorToX(position));
        return xs;
    }
    const int length = int(text.size());
    int pieceStart = 0;
    qreal base = 0;
    for (qsizetype first = 0; first < positions.size(); first += PieceCharacters) {
        const qsizetype last = std::min(first + PieceCharacters, positions.size()) - 1;
        // For 150 single characters the second piece covers positions 65 to 128: pieceStart is 64,
        // and the text laid out runs from 32 to 150, the end being cut to the length.
        const int from = std::max(0, pieceStart - PieceContext);
        const int to = std::min(length, positions.at(last) + PieceContext);
        QTextLayout piece(text.mid(from, to - from), font);
        const QTextLine line = oneLine(piece);
        // The x where the piece proper begins inside its layout. Subtracting it takes the leading
        // context out of the widths.
        const qreal start = line.cursorToX(pieceStart - from);
        for (qsizetype i = first; i <= last; ++i)
            xs.append(base + line.cursorToX(positions.at(i) - from) - start);
        base = xs.back();
        pieceStart = positions.at(last);
    }
    return xs;
}

} // namespace

// The typed form of a mark, used wherever text leaves the view. Letters are case sensitive: 'd'
// gives ":D" but 'D' gives "(D)". An unknown key gives an empty string, so such a mark adds
// nothing to copied text.
QString MessageView::markCode(QChar key)
{
    switch (key.unicode()) {
    case ')': return QStringLiteral(":)");
    case 'd': return QStringLiteral(":D");
    case 'o': return QStringLiteral(":O");
    case 'p': return QStringLiteral(":P");
    case ';': return QStringLiteral(";)");
    case '(': return QStringLiteral(":(");
    case 's': return QStringLiteral(":S");
    case '|': return QStringLiteral(":|");
    case '\'': return QStringLiteral(":'(");
    case 'a': return QStringLiteral(":@");
    case '$': return QStringLiteral(":$");
    case '[': return QStringLiteral(":[");
    case '6': return QStringLiteral("(6)");
    case '8': return QStringLiteral("(8)");
    case '@': return QStringLiteral("(@)");
    case '~': return QStringLiteral("(~)");
    case '%': return QStringLiteral("(%)");
    case 'h': return QStringLiteral("(?)");
    case '#': return QStringLiteral("(#)");
    case '^': return QStringLiteral("(^)");
    case '{': return QStringLiteral("({)");
    case '}': return QStringLiteral("(})");
    case '&': return QStringLiteral("(&)");
    case '*': return QStringLiteral("(*)");
    default:
        break;
    }
    if (key >= u'A' && key <= u'Z')
        return QStringLiteral("(%1)").arg(key);
    return QString();
}

// A unit is one character (a surrogate pair, or a sequence joined by U+200D,
// counts as one) or one whole mark.
void MessageView::units(VisualLine *row, QList<int> *xs, QList<QString> *texts, QList<int> *starts)
{
    // Each output may be null and is then skipped. xs receives one entry more than texts and
    // starts, as it holds boundaries rather than units.
    if (xs)
        xs->clear();
    if (texts)
        texts->clear();
    if (starts)
        starts->clear();
    const RealLine *line = row->line;
    const int x0 = startX(row);
    // A table row is a single unit with a left and a right boundary, no text, and start -1.
    if (!line->rows.isEmpty()) {
        if (xs)
            *xs << x0 << x0 + row->blockSize.width();
        if (texts)
            texts->append(QString());
        if (starts)
            starts->append(-1);
        return;
    }
    const QString &text = row->text;
    const int length = text.size();

    if (line->bidi && xs) {
        // Visual positions of the unit boundaries, for hit tests.
        QTextLayout layout;
        QList<int> map;
        layoutBidiRow(row, &layout, &map);
        const QTextLine textLine = layout.lineAt(0);
        // Boundaries come in text order, so in a bidirectional row these x values need not ascend.
        // positionAt compares all of them for that reason.
        for (int boundary : unitStarts(row))
            xs->append(x0 + qRound(textLine.cursorToX(map.at(boundary))));
        // With xs null the call skips this branch and takes the plain path below, so it does not
        // recurse further.
        if (texts || starts)
            units(row, nullptr, texts, starts);
        return;
    }

    if (xs)
        xs->append(x0);
    int pos = 0;
    int x = x0;
    const QFontMetrics metrics(line->font);
    while (pos < length) {
        // A mark takes four characters: space, carriage return, key, space. The row "a", mark with
        // key 'd', "b" gives the units "a", ":D" and "b" with starts 0, -1 and 5.
        const int k = text.indexOf(QLatin1String(" \r"), pos);
        const int end = k < 0 ? length : k;
        const QString segment = text.mid(pos, end - pos);
        if (!segment.isEmpty()) {
            QList<int> ends;
            for (int j = 0; j < segment.size();) {
                const int size = TextMeasure::characterLength(segment, j);
                if (texts)
                    texts->append(segment.mid(j, size));
                if (starts)
                    starts->append(pos + j);
                j += size;
                ends.append(j);
            }
            if (xs) {
                // Each end is rounded from the start of the segment, so rounding errors do not add
                // up from character to character.
                for (const qreal end : positionsOf(segment, line->font, ends))
                    xs->append(x + qRound(end));
                x += metrics.horizontalAdvance(segment);
            }
        }
        if (k < 0)
            break;
        // A mark has this fixed width whatever the font.
        x += MarkWidth;
        if (xs)
            xs->append(x);
        if (texts)
            texts->append(k + 2 < length ? markCode(text.at(k + 2)) : QString());
        if (starts)
            starts->append(-1);
        // May pass the end when a mark is cut short at the end of the row; the loop then stops.
        pos = k + 4;
    }
}

// Character offsets of the unit boundaries, counted from the start of the row. For "a", a mark,
// "b" they are 0, 1, 5 and 6, so there is no boundary inside a mark. An empty row has the single
// boundary 0.
QList<int> MessageView::unitStarts(VisualLine *row)
{
    QList<int> boundaries{0};
    if (!row->line->rows.isEmpty()) {
        boundaries.append(row->start);
        return boundaries;
    }
    const QString &text = row->text;
    const int length = text.size();
    int pos = 0;
    while (pos < length) {
        const int k = text.indexOf(QLatin1String(" \r"), pos);
        const int end = k < 0 ? length : k;
        // Cut at the mark, so that measuring the last character cannot reach into it.
        const QStringView segment = QStringView(text).left(end);
        while (pos < end) {
            pos += TextMeasure::characterLength(segment, pos);
            boundaries.append(pos);
        }
        if (k < 0)
            break;
        // Limited to the length, since callers use the last boundary as an index into the row's
        // text.
        pos = std::min(k + 4, length);
        boundaries.append(pos);
    }
    return boundaries;
}

// Gives a place that survives a new wrapping. In a row starting at 40 with boundaries 0, 1, 5 and
// 6, boundary 2 becomes offset 45. A boundary out of range is clamped, and a row that does not
// exist yields a null line.
void MessageView::toText(int rowIndex, int boundary, RealLine **line, int *offset)
{
    VisualLine *row = visualLine(rowIndex);
    if (!row) {
        *line = nullptr;
        *offset = 0;
        return;
    }
    const QList<int> b = unitStarts(row);
    const int i = std::max(0, std::min(boundary, int(b.size()) - 1));
    *line = row->line;
    *offset = b.at(i) + row->start;
}

// The reverse of toText. Row stays -1 when the line has no row. The line must not be null, since
// its firstVisual is read directly.
void MessageView::fromText(RealLine *line, int offset, int *row, int *boundary)
{
    *row = -1;
    *boundary = 0;
    const int count = visualLines.size();
    if (count == 0)
        return;
    // The rows of a line are consecutive from its first row.
    int i = line->firstVisual;
    // firstVisual is only a hint: if the row there belongs to another line, all rows are searched.
    if (i < 0 || i >= count || visualLines.at(i).line != line) {
        i = 0;
        while (i < count && visualLines.at(i).line != line)
            ++i;
        if (i >= count)
            return;
    }
    // An offset at the very end of a wrapped row goes to the start of the next one: with rows
    // starting at 0 and 40, offset 40 is boundary 0 of the second. Only the line's last row keeps
    // its end.
    while (!(offset < visualLines.at(i).start + visualLines.at(i).text.size())
           && i + 1 < count && visualLines.at(i + 1).line == line)
        ++i;
    VisualLine &found = visualLines[i];
    const QList<int> b = unitStarts(&found);
    const int n = b.size() - 1;
    int k = 0;
    // An offset inside a unit falls back to its start: with boundaries 0, 1, 5 and 6, offset 3
    // gives boundary 1. One past the end gives the last boundary.
    while (k < n && !(offset < found.start + b.at(k + 1)))
        ++k;
    *row = i;
    *boundary = k;
}

// Finds the row by adding up heights from topLine, then the nearest boundary in it. A point above
// the view gives the start of the top row, and one below the last row gives that row's end. Row is
// -1 when there are no rows or topLine is out of range.
void MessageView::positionAt(const QPoint &point, int *row, int *boundary)
{
    *row = -1;
    *boundary = 0;
    if (visualLines.isEmpty())
        return;
    if (point.y() < 0) {
        *row = topLine;
        return;
    }
    if (topLine < 0 || topLine >= visualLines.size())
        return;
    int index = topLine;
    int y = 0;
    while (point.y() >= y + visualLines.at(index).ascent + visualLines.at(index).descent
           && index + 1 < visualLines.size()) {
        y += visualLines.at(index).ascent + visualLines.at(index).descent;
        ++index;
    }
    VisualLine *found = &visualLines[index];
    QList<int> xs;
    units(found, &xs, nullptr, nullptr);
    *row = index;
    if (point.y() >= y + found->ascent + found->descent) {
        *boundary = xs.size() - 1;
        return;
    }
    // On a tie the earlier boundary stays: with x values 10, 20 and 40, a point at 30 gives
    // boundary 1 and one at 31 gives 2.
    int best = 0;
    for (int i = 1; i < xs.size(); ++i) {
        if (std::abs(xs.at(i) - point.x()) < std::abs(xs.at(best) - point.x()))
            best = i;
    }
    *boundary = best;
}

// Equal ends are only a click position and do not count as a selection.
bool MessageView::hasSelection() const
{
    if (cellSelection)
        return true;
    return selStartLine >= 0 && selEndLine >= 0
           && (selStartLine != selEndLine || selStartUnit != selEndUnit);
}

// Puts the ends in text order, as a drag may run backwards: start (5, 2) and end (3, 7) come out
// as (3, 7) to (5, 2). All four are -1 when nothing is selected. Cell selections are not looked
// at.
void MessageView::selectionRange(int *startLine, int *startUnit, int *endLine, int *endUnit) const
{
    *startLine = *startUnit = *endLine = *endUnit = -1;
    if (selStartLine < 0 || selEndLine < 0
        || (selStartLine == selEndLine && selStartUnit == selEndUnit))
        return;
    const bool forward = selStartLine < selEndLine
                         || (selStartLine == selEndLine && selStartUnit <= selEndUnit);
    *startLine = forward ? selStartLine : selEndLine;
    *startUnit = forward ? selStartUnit : selEndUnit;
    *endLine = forward ? selEndLine : selStartLine;
    *endUnit = forward ? selEndUnit : selStartUnit;
}

void MessageView::clearSelection()
{
    // Asked before the fields are reset, so that copyAvailable(false) goes out only when there was
    // something to copy. No repaint is requested here.
    const bool had = hasSelection();
    selStartLine = selStartUnit = selEndLine = selEndUnit = -1;
    selecting = false;
    cellTable = nullptr;
    cellSelection = false;
    if (had)
        Q_EMIT copyAvailable(false);
}

void MessageView::selectAll()
{
    if (visualLines.isEmpty())
        return;
    const int last = visualLines.size() - 1;
    const int n = unitStarts(&visualLines[last]).size() - 1;
    cellTable = nullptr;
    cellSelection = false;
    selStartLine = 0;
    selStartUnit = 0;
    selEndLine = last;
    selEndUnit = n;
    // A single empty row has nothing to copy, so this reports false for it.
    Q_EMIT copyAvailable(last > 0 || n > 0);
    update();
}

// The text between two boundaries, with marks written as their codes: boundaries 0 to 2 of "a", a
// mark with key 'd', "b" give "a:D". Both ends are clamped, so a caller may pass a huge value to
// mean the end of the row.
QString MessageView::unitText(VisualLine *row, int from, int to)
{
    const QList<int> b = unitStarts(row);
    const int n = int(b.size()) - 1;
    from = std::max(from, 0);
    to = std::min(to, n);
    if (from >= to)
        return QString();
    const QString &text = row->text;
    const int end = b.at(to);
    QString piece;
    piece.reserve(end - b.at(from));
    for (int i = b.at(from); i < end;) {
        if (i + 1 < text.size() && text.at(i) == u' ' && text.at(i + 1) == u'\r') {
            if (i + 2 < text.size())
                piece += markCode(text.at(i + 2));
            i += 4;
        } else {
            piece += text.at(i);
            ++i;
        }
    }
    return piece;
}

QString MessageView::tableHtml(const RealLine *line, int left, int right, int top, int bottom)
{
    const int columns = line->aligns.size();
    // When all columns are taken, row 0 is added even if it is not selected, so rows 2 to 3 come
    // out as 0, 2 and 3. A narrower selection gets just its own cells.
    const bool header = left == 0 && right == columns - 1;
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">");
    for (int i = 0; i < line->rows.size(); ++i) {
        if (!((header && i == 0) || (i >= top && i <= bottom)))
            continue;
        html += QLatin1String("<tr>");
        const QString tag = i == 0 ? QStringLiteral("th") : QStringLiteral("td");
        for (int c = left; c <= right; ++c) {
            const Qt::Alignment align = line->aligns.value(c, Qt::AlignLeft);
            const QString name = align & Qt::AlignHCenter ? QStringLiteral("center")
                                 : align & Qt::AlignRight ? QStringLiteral("right")
                                                          : QStringLiteral("left");
            // One arg call fills all the places at once, so a cell that itself contains "%1" is
            // left as it is. Cells absent from a short row become empty.
            html += QStringLiteral("<%1 align=\"%2\">%3</%1>")
                        .arg(tag, name, line->rows.at(i).value(c).toHtmlEscaped());
        }
        html += QLatin1String("</tr>");
    }
    html += QLatin1String("</table>");
    return html;
}

// Appends the selection to both strings and returns whether the HTML is worth offering, which is
// when it holds a table of more than one cell or a table reached by a normal selection.
bool MessageView::selectionContents(QString *text, QString *html)
{
    if (cellSelection && cellTable) {
        const int left = std::min(cellAnchor.x(), cellCurrent.x());
        const int right = std::max(cellAnchor.x(), cellCurrent.x());
        const int top = std::min(cellAnchor.y(), cellCurrent.y());
        const int bottom = std::max(cellAnchor.y(), cellCurrent.y());
        QStringList rows;
        for (int r = top; r <= bottom; ++r) {
            QStringList cells;
            for (int c = left; c <= right; ++c)
                cells << cellTable->rows.value(r).value(c);
            rows << cells.join(QLatin1Char('\t'));
        }
        *text += rows.join(QLatin1Char('\n'));
        // A single cell is given as plain text only, and html is left untouched.
        if (right > left || bottom > top) {
            *html += tableHtml(cellTable, left, right, top, bottom);
            return true;
        }
        return false;
    }

    int sl, su, el, eu;
    selectionRange(&sl, &su, &el, &eu);
    const int count = visualLines.size();
    if (sl < 0 || sl >= count)
        return false;
    su = std::max(su, 0);
    bool rich = false;
    for (int k = sl; k <= el && k < count; ++k) {
        VisualLine *row = &visualLines[k];
        RealLine *line = row->line;
        if (!line->rows.isEmpty()) {
            int first, last;
            // A table may fill several visual rows, so it is written once, at the first of its
            // rows within the selection.
            if ((k == sl || visualLines.at(k - 1).line != line) && selectedRows(line, &first, &last)) {
                const QStringList source = line->text.split(QLatin1Char('\n'));
                QStringList out = source.mid(0, 2);
                for (int r = std::max(first, 1); r <= last; ++r)
                    out << source.value(r + 1);
                *text += out.join(QLatin1Char('\n'));
                *html += tableHtml(line, 0, int(line->aligns.size()) - 1, first, last);
                rich = true;
            }
        } else {
            // Only the first and last rows are cut; those between them are taken whole.
            const QString piece = unitText(row, k == sl ? su : 0,
                                           k == el ? eu : std::numeric_limits<int>::max());
            *text += piece;
            *html += piece.toHtmlEscaped();
        }
        // A break is added only where the next row starts another line, so wrapped text is copied
        // without the wraps, and none follows the last row.
        if (k < el && k + 1 < count && visualLines.at(k + 1).line != line) {
            *text += QLatin1Char('\n');
            *html += QLatin1String("<br>");
        }
    }
    return rich;
}

// Plain text is always set, HTML only when the selection has a table to show.
void MessageView::putOnClipboard(QClipboard::Mode mode)
{
    QString text;
    QString html;
    const bool rich = selectionContents(&text, &html);
    auto *mime = new QMimeData;
    mime->setText(text);
    if (rich)
        mime->setHtml(html);
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(mime, mode);
}

void MessageView::copy()
{
    // Without this test an empty selection would replace what the clipboard holds.
    if (hasSelection())
        putOnClipboard(QClipboard::Clipboard);
}

// Gives the same plain text that copy puts on the clipboard, and an empty string when nothing is
// selected.
QString MessageView::selectedText()
{
    QString text;
    QString html;
    selectionContents(&text, &html);
    return text;
}
