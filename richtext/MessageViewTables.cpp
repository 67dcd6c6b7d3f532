/*
 * Sizes, wraps, paints and hit-tests tables, and maps the view's selection onto table rows and
 * cells. Painting runs from paintTable through renderTable to layoutTable, which calls
 * measureTable when the width has changed; widths, row heights and the finished image stay in the
 * TableData hung on the line. Wrapping happens twice, once in layoutTable to count lines and once
 * in renderTable to get their text, so both must pass cellLines the same width. cellAt and
 * selectedRows read the stored sizes and give up if the line has no table data yet.
 * trimTableImages relies on the paint stamps and the list of lines that paintTable keeps.
 */
#include "richtext/MessageView.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

// Tables: measured once per font and source, laid out for the available
// width, rendered into an image that is kept until the width, the selected
// cells or the background change.

namespace {

constexpr int TableCacheLimit = 2000;
// A table whose image would take more bytes is drawn in bands around what
// shows, reaching this far (in pixels) above and below it.
constexpr qreal WholeTableBytes = 4 * 1024 * 1024;
constexpr int TableBandMargin = 256;
// The images of tables not on screen are dropped beyond this many bytes.
constexpr qint64 TableImageBudget = 16 * 1024 * 1024;

// Measuring, layout and painting all take the header font from here; if one of them used another
// weight, header text would no longer fit the widths and heights computed for it.
QFont headerFontOf(const QFont &font)
{
    QFont header(font);
    header.setWeight(QFont::DemiBold);
    return header;
}

} // namespace

// Creates the data on first use, so callers get a valid reference. Code that must not create it
// tests line->table instead.
MessageView::TableData &MessageView::tableOf(RealLine *line)
{
    if (!line->table)
        line->table = std::make_unique<TableData>();
    return *line->table;
}

void MessageView::measureTable(RealLine *line)
{
    // Filled cellWidths mark the table as measured, so new text or a new font needs fresh
    // TableData before this is called again.
    TableData &t = tableOf(line);
    if (!t.cellWidths.isEmpty())
        return;
    // The separator keeps font key and text from running into each other. Rows and alignments are
    // not part of the key, so they have to follow from the text alone.
    const QString key = line->fontKey + QChar(0x1F) + line->text;
    const auto found = tableCache.constFind(key);
    if (found != tableCache.constEnd()) {
        // Assigns just the TableMeasure part; the column widths, row heights and image of this
        // line stay untouched.
        static_cast<TableMeasure &>(t) = found.value();
        return;
    }
    const int columns = line->aligns.size();
    t.naturalColumnWidths = QList<int>(columns, 0);
    t.minimumColumnWidths = QList<int>(columns, 0);
    const QFontMetrics body(line->font);
    const QFontMetrics header(headerFontOf(line->font));
    for (int r = 0; r < line->rows.size(); ++r) {
        const QFontMetrics &metrics = r == 0 ? header : body;
        const QList<QString> &cells = line->rows.at(r);
        for (int c = 0; c < columns; ++c) {
            // A short row yields empty strings here and surplus cells are ignored, so each row
            // adds exactly one entry per column. The lookups by row * columns + column depend on
            // that.
            const QString s = cells.value(c);
            const int advance = metrics.horizontalAdvance(s);
            t.cellWidths.append(advance);
            // The text is inset by 6 pixels on both sides, which takes 12; the thirteenth leaves
            // one pixel to spare. A cell 40 wide asks for 53 and gets 41 for its text, so it does
            // not wrap at its natural width.
            t.naturalColumnWidths[c] = std::max(t.naturalColumnWidths[c], advance + 13);
            const QStringList words = s.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QList<int> widths;
            widths.reserve(words.size());
            for (const QString &word : words) {
                const int w = metrics.horizontalAdvance(word);
                widths.append(w);
                // The widest single word sets the minimum, the narrowest a column can be without
                // breaking inside a word.
                t.minimumColumnWidths[c] = std::max(t.minimumColumnWidths[c], w + 13);
            }
            t.cellWords.append(words);
            t.wordWidths.append(widths);
        }
    }
    t.spaceWidth = body.horizontalAdvance(QLatin1Char(' '));
    t.headerSpaceWidth = header.horizontalAdvance(QLatin1Char(' '));

    // The cache is emptied in one go instead of entry by entry. Tables already measured hold their
    // own measures and are not affected.
    if (tableCache.size() > TableCacheLimit)
        tableCache.clear();
    tableCache.insert(key, static_cast<const TableMeasure &>(t));
}

QSize MessageView::layoutTable(RealLine *line)
{
    TableData &t = tableOf(line);
    // The floor of 60 keeps the width positive in a very narrow view: a layoutWidth of 85 gives
    // 60, 86 gives 61 and 400 gives 375.
    const int avail = layoutWidth < 86 ? 60 : layoutWidth - 25;
    const int columns = line->aligns.size();
    // At an unchanged width the stored sizes are just summed up again, which makes repeated calls
    // cheap. A new width also drops the image, since it shows the old columns.
    if (t.tableWidth != avail) {
        t.tableWidth = avail;
        t.tableImage = QPixmap();
        measureTable(line);

        // One pixel goes to each vertical grid line, and there is one more of those than columns.
        const int space = avail - columns - 1;
        int natSum = 0;
        int minSum = 0;
        for (int c = 0; c < columns; ++c) {
            natSum += t.naturalColumnWidths.at(c);
            minSum += t.minimumColumnWidths.at(c);
        }
        QList<int> widths(columns, 0);
        if (natSum <= space) {
            widths = t.naturalColumnWidths;
        } else if (space >= minSum) {
            // Columns give up their slack in proportion to it.
            for (int c = 0; c < columns; ++c) {
                const int minimum = t.minimumColumnWidths.at(c);
                const qint64 slack = t.naturalColumnWidths.at(c) - minimum;
                // With 200 to fill, minimums 40 and 60 and natural widths 100 and 260, there are
                // 100 pixels to hand out over 260 of slack: 40 + 23 = 63 and 60 + 76 = 136.
                // Rounding down keeps the sum within the space. The divisor is positive because
                // natSum > space >= minSum, and the 64-bit slack keeps the product from
                // overflowing.
                widths[c] = minimum + int(slack * (space - minSum) / (natSum - minSum));
            }
        } else {
            // Narrow columns keep their minimum, the others share what is
            // left, each at least two letters wide.
            const int mm = QFontMetrics(line->font).horizontalAdvance(QStringLiteral("MM")) + 12;
            QList<bool> fixed(columns, false);
            int rem = space;
            int free = columns;
            bool progress = true;
            // Fixing a narrow column raises the share of the rest, so passes repeat until none
            // qualifies. With 120 to fill and minimums 45, 20 and 200, the share is 40 and only
            // the 20 is fixed; the share becomes 50, so the next pass fixes the 45, and the last
            // column gets the remaining 55. The floor of mm can push the table beyond the
            // available width.
            while (free > 0 && progress) {
                progress = false;
                for (int c = 0; c < columns; ++c) {
                    if (fixed.at(c) || free == 0)
                        continue;
                    const int minimum = t.minimumColumnWidths.at(c);
                    if (minimum <= rem / free) {
                        fixed[c] = true;
                        widths[c] = minimum;
                        rem -= minimum;
                        --free;
                        progress = true;
                    }
                }
            }
            for (int c = 0; c < columns; ++c) {
                if (!fixed.at(c))
                    widths[c] = std::max(rem / std::max(free, 1), mm);
            }
        }
        t.columnWidths = widths;

        const int ls = QFontMetrics(line->font).lineSpacing();
        const int hls = QFontMetrics(headerFontOf(line->font)).lineSpacing();
        t.rowHeights.clear();
        for (int r = 0; r < line->rows.size(); ++r) {
            int count = 1;
            for (int c = 0; c < columns; ++c) {
                // A cell that fits on one line skips the wrapping. renderTable repeats this very
                // test, so the number of lines drawn matches the height reserved here.
                if (t.cellWidths.value(r * columns + c) > widths.at(c) - 12)
                    count = std::max(count, cellLines(line, r, c, widths.at(c) - 12, nullptr));
            }
            // The 6 extra pixels are 3 above and 3 below the text.
            t.rowHeights.append(count * (r == 0 ? hls : ls) + 6);
        }
    }
    // The sums start with the grid lines: columns of 50, 60 and 70 make 4 + 180 = 184 pixels.
    int width = columns + 1;
    for (int w : t.columnWidths)
        width += w;
    int height = int(t.rowHeights.size()) + 1;
    for (int h : t.rowHeights)
        height += h;
    return QSize(width, height);
}

// Wraps greedily, putting as many words on a line as fit, and returns the number of lines, which
// is at least 1. With a null out the same steps run but no text is built, so counting and drawing
// agree.
int MessageView::cellLines(RealLine *line, int row, int column, int width, QList<QString> *out)
{
    const TableData &t = tableOf(line);
    const int index = row * int(line->aligns.size()) + column;
    if (index < 0 || index >= t.cellWords.size() || t.cellWords.at(index).isEmpty()) {
        if (out)
            out->append(QString());
        return 1;
    }
    const QStringList &words = t.cellWords.at(index);
    const QList<int> &advances = t.wordWidths.at(index);
    const int sp = row == 0 ? t.headerSpaceWidth : t.spaceWidth;
    // A column may be narrower than its padding, which makes the width passed in zero or negative.
    const int w = std::max(width, 1);
    // Font metrics are built only once a word has to be broken; the stored word widths serve for
    // everything else.
    std::unique_ptr<QFontMetrics> metrics;
    auto advance = [&](const QString &s) {
        if (!metrics)
            metrics = std::make_unique<QFontMetrics>(row == 0 ? headerFontOf(line->font) : line->font);
        return metrics->horizontalAdvance(s);
    };

    int count = 0;
    bool open = false;
    int length = 0;
    int first = 0;
    // Holds the tail of a broken word that begins the open line. The words from first up to the
    // closing index follow it, so first then points behind the broken word.
    QString pending;
    auto emitLine = [&](const QString &text) {
        if (out)
            out->append(text);
        ++count;
    };
    // Closes the open line before word end.
    auto close = [&](int end) {
        if (out) {
            QStringList parts;
            if (!pending.isEmpty())
                parts << pending;
            for (int k = first; k < end; ++k)
                parts << words.at(k);
            out->append(parts.join(QLatin1Char(' ')));
        }
        ++count;
        pending.clear();
        open = false;
    };

    for (int i = 0; i < words.size(); ++i) {
        const int a = advances.at(i);
        // A word wider than the line starts on a line of its own, even if the open line has room
        // left.
        if (a > w) {
            if (open)
                close(i);
            QString s = words.at(i);
            while (s.size() > 1 && advance(s) > w) {
                int lo = 1;
                int hi = int(s.size());
                // Searches for the longest prefix that fits: hi is known to be too wide, and lo
                // starts at 1 so that each round takes something off even if one letter is too
                // wide. Ten letters of 7 pixels in a width of 30 are cut after 4 (28 pixels), then
                // after 4 again, leaving a tail of 2.
                while (lo + 1 < hi) {
                    const int mid = (lo + hi) / 2;
                    if (advance(s.left(mid)) <= w)
                        lo = mid;
                    else
                        hi = mid;
                }
                // Keep a surrogate pair together.
                if (s.at(lo).isLowSurrogate() && s.at(lo - 1).isHighSurrogate())
                    lo = lo > 1 ? lo - 1 : lo + 1;
                // A pair at the very start is taken whole even if it is too wide. If it is all
                // that is left, it becomes the tail instead of being followed by an empty line.
                if (lo >= s.size())
                    break;
                emitLine(s.left(lo));
                s = s.mid(lo);
            }
            // The tail stays open with its real width, so the next words can join it on the same
            // line.
            pending = s;
            open = true;
            length = advance(s);
            first = i + 1;
        } else if (!open) {
            open = true;
            length = a;
            first = i;
        } else {
            // The width is added first and tested afterwards; on overflow the line is closed
            // before this word, which then opens the next one.
            length += sp + a;
            if (length > w) {
                close(i);
                open = true;
                length = a;
                first = i;
            }
        }
    }
    if (open || count == 0)
        close(int(words.size()));
    return count;
}

// Paints the given part of the table, in table pixels, with selected holding columns as x and rows
// as y. The result covers just that area, so the caller must remember where it belongs.
QPixmap MessageView::renderTable(RealLine *line, const QRect &selected, const QRect &area)
{
    // Besides giving the size, this brings the column widths and row heights read below up to
    // date.
    const QSize size = layoutTable(line);
    const TableData &t = tableOf(line);
    const qreal ratio = devicePixelRatioF();
    // The image has device pixels, while all drawing below is in logical ones; the ratio set on it
    // converts between the two.
    QPixmap pixmap(qRound(area.width() * ratio), qRound(area.height() * ratio));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    if (pixmap.isNull())
        return pixmap;

    QPainter painter(&pixmap);
    // With this shift the code below can use whole-table coordinates even when a band is painted.
    painter.translate(-area.topLeft());
    const QFont header = headerFontOf(line->font);
    const int columns = line->aligns.size();
    // Inner left edges, just right of each grid line: widths 50 and 60 give 1, 52 and 113, the
    // last being the table's full width. ys works the same way for rows.
    QList<int> xs(columns + 1, 1);
    for (int c = 0; c < columns; ++c)
        xs[c + 1] = xs.at(c) + t.columnWidths.at(c) + 1;
    QList<int> ys(t.rowHeights.size() + 1, 1);
    for (int r = 0; r < t.rowHeights.size(); ++r)
        ys[r + 1] = ys.at(r) + t.rowHeights.at(r) + 1;

    // Only the rows and columns that reach into the area are drawn.
    QList<QString> cellText;
    for (int r = 0; r < t.rowHeights.size(); ++r) {
        const int top = ys.at(r);
        const int rowHeight = t.rowHeights.at(r);
        if (top + rowHeight + 1 <= area.top())
            continue;
        if (top - 1 > area.bottom())
            break;
        if (r == 0) {
            painter.fillRect(QRect(QPoint(0, 0), QPoint(size.width() - 1, rowHeight + 1)),
                             mixColor(backgroundColor, line->color));
            painter.setFont(header);
        } else {
            painter.setFont(line->font);
        }
        painter.setPen(line->color);
        const int ls = QFontMetrics(painter.font()).lineSpacing();
        for (int c = 0; c < columns; ++c) {
            const int left = xs.at(c);
            const int cw = t.columnWidths.at(c);
            if (left - 1 > area.right())
                break;
            // Painted after the header fill and before the text, so it covers the one and stays
            // behind the other. An invalid rectangle means nothing is selected.
            if (selected.isValid() && selected.contains(QPoint(c, r)))
                painter.fillRect(QRect(QPoint(left - 1, top - 1), QPoint(left + cw, top + rowHeight)),
                                 selectionColor);
            cellText.clear();
            if (t.cellWidths.value(r * columns + c) > cw - 12)
                cellLines(line, r, c, cw - 12, &cellText);
            else
                cellText.append(line->rows.at(r).value(c));
            const int flags = int(line->aligns.at(c) | Qt::AlignVCenter);
            for (int k = 0; k < cellText.size(); ++k)
                painter.drawText(QRect(left + 6, top + 3 + k * ls, cw - 12, ls), flags, cellText.at(k));
        }
    }

    // The grid is drawn last because the header and selection fills reach over its lines.
    QColor grid = line->color;
    grid.setAlphaF(0.25f);
    painter.setPen(grid);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
    for (int r = 1; r < t.rowHeights.size(); ++r) {
        if (ys.at(r) - 1 < area.top())
            continue;
        if (ys.at(r) - 1 > area.bottom())
            break;
        painter.drawLine(0, ys.at(r) - 1, size.width() - 1, ys.at(r) - 1);
    }
    for (int c = 1; c < columns && xs.at(c) - 1 <= area.right(); ++c)
        painter.drawLine(xs.at(c) - 1, 0, xs.at(c) - 1, size.height() - 1);
    return pixmap;
}

void MessageView::paintTable(QPainter &painter, VisualLine *row, int y)
{
    RealLine *line = row->line;
    TableData &t = tableOf(line);
    const QRect cells = selectedCells(line);
    // Any invalid selection is turned into this one empty rectangle, so that two paints without a
    // selection give equal keys and the image is reused.
    QRect selected(QPoint(-1, -1), QPoint(-2, -2));
    if (cells.isValid())
        selected = cells;
    const int key[4] = {selected.top(), selected.bottom(), selected.left(), selected.right()};
    const QRgb background = backgroundColor.rgb();
    const qreal ratio = devicePixelRatioF();

    // The part of the table the view can show (it clips on the right), in
    // table pixels.
    const QRect block = imageRect(row, y);
    const QRect whole(QPoint(0, 0), block.size());
    const QRect visible = whole.intersected(rect().translated(-block.topLeft()));
    if (visible.isEmpty())
        return;
    QRect area = whole;
    // The estimate is 4 bytes per device pixel. At ratio 1, 600 by 1700 (4,080,000 bytes) is kept
    // whole, while 600 by 2000 (4,800,000) gets a band. If rows 1000 to 1599 show, the band covers
    // 744 to 1855, cut off at the table's edges.
    if (qreal(whole.width()) * whole.height() * ratio * ratio * 4 > WholeTableBytes) {
        // Too large to keep whole: a band around what shows.
        area = QRect(0, visible.top() - TableBandMargin, visible.right() + 1, visible.height() + 2 * TableBandMargin)
                   .intersected(whole);
    }

    // It is enough for the stored area to contain what shows; it need not equal the band just
    // computed. Short scrolls thus reuse the image until they leave its margin.
    if (t.tableImage.isNull() || !std::equal(key, key + 4, t.imageCells) || t.imageBackground != background
        || t.imageRatio != ratio || !t.imageArea.contains(visible)) {
        // The old image goes first, so the two never take memory together.
        t.tableImage = QPixmap();
        t.tableImage = renderTable(line, selected, area);
        t.imageArea = area;
        t.imageRatio = ratio;
        std::copy(key, key + 4, t.imageCells);
        t.imageBackground = background;
        // The flag keeps a line from entering the list twice when its image is rendered again.
        if (!t.imageCounted) {
            tableImageLines.append(line);
            t.imageCounted = true;
        }
    }
    // The stamp keeps trimTableImages from dropping an image that was used in the current paint.
    t.paintedIn = paintCount;
    // The offset comes from the stored area, since a reused band may start elsewhere than the new
    // one.
    painter.drawPixmap(block.topLeft() + t.imageArea.topLeft(), t.tableImage);
}

void MessageView::trimTableImages()
{
    qint64 total = 0;
    auto bytesOf = [](const QPixmap &image) { return qint64(image.width()) * image.height() * image.depth() / 8; };
    QList<RealLine *> counted;
    // The pointers in the list are followed without a check, so a line must leave it before the
    // line or its table data is destroyed.
    for (RealLine *line : std::as_const(tableImageLines)) {
        TableData &t = *line->table;
        // layoutTable drops images without touching the list. Clearing the flag here lets
        // paintTable list the line again later.
        if (t.tableImage.isNull()) {
            t.imageCounted = false;
            continue;
        }
        total += bytesOf(t.tableImage);
        counted.append(line);
    }
    if (total > TableImageBudget) {
        std::stable_sort(counted.begin(), counted.end(),
                         [](const RealLine *a, const RealLine *b) { return a->table->paintedIn < b->table->paintedIn; });
        for (RealLine *line : std::as_const(counted)) {
            TableData &t = *line->table;
            // Images go from the longest unpainted on, and the loop ends at the first one used in
            // the current paint. What shows is therefore kept even if it alone exceeds the budget.
            if (total <= TableImageBudget || t.paintedIn == paintCount)
                break;
            total -= bytesOf(t.tableImage);
            t.tableImage = QPixmap();
            t.imageCounted = false;
        }
        counted.removeIf([](const RealLine *line) { return !line->table->imageCounted; });
    }
    tableImageLines = counted;
}

// Walks down from the top visible line to the one under the point. The outputs are written only
// when the result is true.
bool MessageView::cellAt(const QPoint &point, RealLine **table, QPoint *cell)
{
    if (topLine < 0 || topLine >= visualLines.size())
        return false;
    const int widgetHeight = height();
    int y = 0;
    for (int i = topLine; i < visualLines.size() && y <= widgetHeight; ++i) {
        VisualLine &row = visualLines[i];
        const int h = row.ascent + row.descent;
        if (point.y() >= y && point.y() < y + h) {
            RealLine *line = row.line;
            if (line->rows.isEmpty() || line->aligns.isEmpty() || !line->table)
                return false;
            const TableData &t = *line->table;
            if (t.columnWidths.isEmpty() || t.rowHeights.isEmpty())
                return false;
            const QRect r = imageRect(&row, y);
            // Finds the column or row at a distance and clamps to the first or last one outside
            // the table. A grid line counts with the cell after it: for widths 50 and 60, 50 gives
            // 0, while 51 and 500 give 1.
            auto pick = [](int d, const QList<int> &sizes) {
                int edge = 1;
                for (int k = 0; k < sizes.size(); ++k) {
                    if (d < edge + sizes.at(k))
                        return k;
                    edge += sizes.at(k) + 1;
                }
                return int(sizes.size()) - 1;
            };
            *table = line;
            *cell = QPoint(pick(point.x() - r.left(), t.columnWidths), pick(point.y() - r.top(), t.rowHeights));
            return true;
        }
        y += h;
    }
    return false;
}

// Turns a selection of visual lines into a range of table rows by comparing pixel offsets within
// the block. The outputs are left alone when it returns false.
bool MessageView::selectedRows(RealLine *line, int *first, int *last)
{
    int startLine, startUnit, endLine, endUnit;
    selectionRange(&startLine, &startUnit, &endLine, &endUnit);
    if (startLine < 0 || !line->table)
        return false;
    const int fv = line->firstVisual;
    const int end = fv + linesOf(line);
    if (endLine < fv || startLine >= end)
        return false;
    const VisualLine *startRow = visualLine(startLine);
    const VisualLine *endRow = visualLine(endLine);
    // A selection that begins above the table or ends below it is open on that side, so the
    // extreme values let every row there match.
    const int top = startLine >= fv && startRow ? startRow->blockOffset - 4
                                                : std::numeric_limits<int>::min();
    const int bottom = endLine < end && endRow
                           ? endRow->blockOffset + endRow->ascent + endRow->descent - 4
                           : std::numeric_limits<int>::max();
    const QList<int> &heights = line->table->rowHeights;
    int from = -1;
    int to = -1;
    int rowTop = 1;
    for (int r = 0; r < heights.size(); ++r) {
        // A row counts as soon as it overlaps the span. Three rows of height 20 start at 1, 22 and
        // 43; a span from 18 to 38 takes the first two.
        if (rowTop < bottom && rowTop + heights.at(r) > top) {
            if (from < 0)
                from = r;
            to = r;
        }
        rowTop += heights.at(r) + 1;
    }
    if (from < 0)
        return false;
    if (line == cellTable) {
        // The row the selection was started on stays one of its ends.
        const bool forward = selStartLine < selEndLine
                             || (selStartLine == selEndLine && selStartUnit <= selEndUnit);
        // Dragging down replaces the first row and dragging up the last one, so the range cannot
        // slip off the row where the drag began.
        if (forward)
            from = cellAnchor.y();
        else
            to = cellAnchor.y();
        if (from > to)
            return false;
    }
    *first = from;
    *last = to;
    return true;
}

QRect MessageView::selectedCells(RealLine *line)
{
    // A cell selection belongs to one table, and the corners are sorted because the drag can go
    // any way: from column 2, row 3 to column 0, row 1 gives columns 0 to 2 and rows 1 to 3.
    // Otherwise the selected rows count across all columns.
    if (cellSelection) {
        if (line != cellTable)
            return QRect();
        return QRect(QPoint(std::min(cellAnchor.x(), cellCurrent.x()), std::min(cellAnchor.y(), cellCurrent.y())),
                     QPoint(std::max(cellAnchor.x(), cellCurrent.x()), std::max(cellAnchor.y(), cellCurrent.y())));
    }
    int first, last;
    if (selectedRows(line, &first, &last))
        return QRect(QPoint(0, first), QPoint(int(line->aligns.size()) - 1, last));
    return QRect();
}
