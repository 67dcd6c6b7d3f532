/*
 * Paints the visible rows. paintEvent fills the background, splits the dirty region and hands each
 * part to paintPart, which draws code panels first and then walks the rows from topLine, sending
 * each to the table, image, bidirectional or plain text path. Plain text goes through paintSpan,
 * which keeps prepared texts in paintedSpans under the row index, so that cache has to be emptied
 * whenever rows are rebuilt. Row heights and block offsets come from the layout and are not worked
 * out again here.
 */
#include "richtext/MessageView.h"

#include "richtext/MessageViewPrivate.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace MessageViewPrivate;

namespace {

// Checked before an entry is added; a cache holding more spans than this is emptied as a whole.
constexpr int PaintedSpanLimit = 600;
// Regions of up to this many rectangles are painted a rectangle at a time.
constexpr int MaxPaintedParts = 4;

} // namespace

// Moves each channel 7 percent of the way from base to toward: a white base with a black toward
// gives 0.93. The result is opaque whatever the alpha of the inputs.
QColor mixColor(const QColor &base, const QColor &toward)
{
    const qreal r = base.redF() + 0.07 * (toward.redF() - base.redF());
    const qreal g = base.greenF() + 0.07 * (toward.greenF() - base.greenF());
    const qreal b = base.blueF() + 0.07 * (toward.blueF() - base.blueF());
    return QColor::fromRgbF(float(r), float(g), float(b), 1.0f);
}

// The character indexes a table of 128 entries, in which a negative value means no picture. The
// pointer refers to the view's own pixmap and must not be deleted.
const QPixmap *MessageView::emoticonImage(QChar key) const
{
    const ushort code = key.unicode();
    if (code >= 128 || emoticonIndex[code] < 0)
        return nullptr;
    return &emoticons[emoticonIndex[code]];
}

void MessageView::paintEvent(QPaintEvent *event)
{
    // Under a shown scroll bar (repainted behind it whenever it changes) only
    // the background shows.
    const QRegion &region = event->region();
    QPainter painter(this);
    for (const QRect &r : region)
        painter.fillRect(r, backgroundColor);
    const QRegion dirty = scrollBarHidden ? region : region.intersected(QRect(0, 0, scrollBar->x(), height()));
    if (dirty.isEmpty())
        return;
    ++paintCount;
    // Each rectangle of the region (the strip a scroll uncovers and the band
    // along the opposite edge) is painted under a clip of its own: through a
    // clip of several rectangles every glyph and fill is cut line by line.
    // A region of many pieces is painted once, through the region.
    if (dirty.rectCount() <= MaxPaintedParts) {
        for (const QRect &part : dirty) {
            // Each call replaces the clip of the previous part instead of narrowing it.
            painter.setClipRect(part);
            paintPart(painter, part);
        }
    } else {
        // The bounding rectangle just selects the rows to visit; what reaches the screen is still
        // limited by the clip Qt sets for the event.
        paintPart(painter, dirty.boundingRect());
    }
    // Runs after the last part, so no part finds a table image trimmed away that an earlier one
    // had used.
    trimTableImages();
}

// Rows outside part are skipped; those next to it are painted (clipped) for
// what they draw over their edges.
void MessageView::paintPart(QPainter &painter, const QRect &part)
{
    int startLine = -1, startUnit = -1, endLine = -1, endUnit = -1;
    selectionRange(&startLine, &startUnit, &endLine, &endUnit);
    const bool selection = startLine >= 0;

    // Drawn before the rows so that selection bands and text lie on top of the panels.
    paintCodeBlocks(painter, part);

    if (topLine < 0 || topLine >= visualLines.size())
        return;
    const int widgetHeight = height();
    const QFont *currentFont = nullptr;
    QFontMetrics metrics(painter.font());
    QList<int> xs;
    // Fills one row's part of the selection. For a selection from row 3, unit 2 to row 5, unit 1,
    // row 3 is filled from unit 2, row 4 entirely and row 5 up to unit 1. Rows before the last get
    // 4 more pixels, which show that the line break is included. Units are clamped to those the
    // row has.
    auto fillSelection = [&](int i, VisualLine *row, int y, int h) {
        units(row, &xs, nullptr, nullptr);
        const int last = xs.size() - 1;
        const int from = std::max(0, std::min(i == startLine ? startUnit : 0, last));
        const int to = std::max(0, std::min(i == endLine ? endUnit : last, last));
        const int x1 = xs.at(from);
        const int x2 = xs.at(to) + (i < endLine ? 4 : 0);
        if (x2 > x1)
            painter.fillRect(x1, y, x2 - x1, h, selectionColor);
    };
    int y = 0;
    for (int i = topLine; i < visualLines.size() && y < widgetHeight && y - ScrollEdge <= part.bottom(); ++i) {
        VisualLine *row = &visualLines[i];
        RealLine *line = row->line;
        const int h = row->ascent + row->descent;
        if (y + h + ScrollEdge <= part.top()) {
            // Skipped rows still have to add their height, or the rows after them would be drawn
            // too high.
            y += h;
            continue;
        }
        const bool block = !line->image.isNull() || !line->rows.isEmpty();
        // Table lines get no text band here, even when the selection runs across them.
        const bool inSelection = selection && i >= startLine && i <= endLine && line->rows.isEmpty();

        if (block) {
            if (inSelection)
                fillSelection(i, row, y, h);
            painter.save();
            // Each row of a block draws the whole block, cut down to the row's own strip.
            // Intersecting keeps the clip of the part in force as well.
            painter.setClipRect(0, y, width(), h, Qt::IntersectClip);
            if (line->image.isNull())
                paintTable(painter, row, y);
            else
                paintImage(painter, row, y);
            painter.restore();
            y += h;
            continue;
        }

        if (line->bidi) {
            // A from of -1 tells paintBidiRow that nothing on this row is selected.
            int from = -1, to = -1;
            if (inSelection) {
                const int last = unitStarts(row).size() - 1;
                from = std::max(0, std::min(i == startLine ? startUnit : 0, last));
                to = std::max(0, std::min(i == endLine ? endUnit : last, last));
            }
            paintBidiRow(painter, row, y, from, to, inSelection && i < endLine);
            // Makes the next plain row set the painter's font and metrics again.
            currentFont = nullptr;
            y += h;
            continue;
        }

        if (inSelection)
            fillSelection(i, row, y, h);

        // The font is changed only when it differs from that of the last plain row. paintSpan
        // relies on both the painter's font and metrics matching the line.
        if (!currentFont || !(*currentFont == line->font)) {
            painter.setFont(line->font);
            metrics = QFontMetrics(line->font);
            currentFont = &line->font;
        }
        painter.setPen(line->color);
        int x = startX(row);
        const int baseline = y + row->ascent;
        const int imageTop = y + (h - MarkWidth) / 2;
        const QString &text = row->text;
        int offset = 0;
        // Cuts the row at its marks, which are four characters long with the picture's key in
        // third place. In "hi", mark, "yo" the mark is found at 2, the key is character 4 and the
        // next span starts at offset 6.
        while (true) {
            const int k = text.indexOf(QLatin1String(" \r"), offset);
            if (k < 0) {
                // Nothing follows the last span, so its advance is not needed.
                if (offset < text.size())
                    paintSpan(painter, x, baseline, row, offset, offset == 0 ? text : text.mid(offset),
                              metrics, false);
                break;
            }
            if (k > offset)
                paintSpan(painter, x, baseline, row, offset, text.mid(offset, k - offset), metrics);
            if (k + 2 < text.size()) {
                if (const QPixmap *image = emoticonImage(text.at(k + 2)); image && !image->isNull())
                    painter.drawPixmap(x, imageTop, *image);
            }
            // The room is taken up even when no picture exists for the key, as the layout has
            // counted it.
            x += MarkWidth;
            offset = k + 4;
        }
        y += h;
    }
}

// A span painted for the first time is drawn directly; one painted again is
// drawn from static texts prepared then and kept per row and offset, so rows
// that stay in view are not shaped again on every paint.
void MessageView::paintSpan(QPainter &painter, int &x, int baseline, VisualLine *row, int offset,
                            const QString &text, const QFontMetrics &metrics)
{
    paintSpan(painter, x, baseline, row, offset, text, metrics, true);
}

// Draws one span free of marks and moves x behind it. needAdvance may be false just for the last
// span of a row, because x is then not reliable afterwards. The painter must already have the
// line's font and colour.
void MessageView::paintSpan(QPainter &painter, int &x, int baseline, VisualLine *row, int offset,
                            const QString &text, const QFontMetrics &metrics, bool needAdvance)
{
    const RealLine *line = row->line;
    auto inside = [&](int j) {
        // Link spans count from the start of the line, so the row's start and the span's offset
        // are both added.
        const int p = row->start + offset + j;
        for (const LinkSpan &link : line->links) {
            if (link.start <= p && p < link.start + link.length)
                return true;
        }
        return false;
    };
    // Runs of characters all inside or all outside links: (start, end, link).
    auto forEachRun = [&](auto &&action) {
        if (line->links.isEmpty()) {
            action(0, int(text.size()), false);
            return;
        }
        int runStart = 0;
        while (runStart < text.size()) {
            const bool link = inside(runStart);
            int runEnd = runStart + 1;
            while (runEnd < text.size() && inside(runEnd) == link)
                ++runEnd;
            action(runStart, runEnd, link);
            runStart = runEnd;
        }
    };
    auto runText = [&](int from, int to) { return from == 0 && to == text.size() ? text : text.mid(from, to - from); };
    auto underline = [&](bool link) {
        // Saves the painter and leaves it changed; the caller has to restore it after drawing the
        // run.
        painter.save();
        QFont underlined = painter.font();
        underlined.setUnderline(true);
        painter.setFont(underlined);
        painter.setPen(linkColor);
        Q_UNUSED(link);
    };

    auto drawDirectly = [&] {
        int advance = 0;
        forEachRun([&](int from, int to, bool link) {
            const QString run = runText(from, to);
            if (link)
                underline(link);
            painter.drawText(x + advance, baseline, run);
            if (link)
                painter.restore();
            // Measuring the final run is skipped when nobody needs the width, which saves a pass
            // over the text.
            if (needAdvance || to < text.size())
                advance += metrics.horizontalAdvance(run);
        });
        return advance;
    };

    // Static texts land on other device pixels than drawn text at fractional
    // pixel ratios; there every paint draws directly, so rows never shift.
    const QTransform toDevice = painter.deviceTransform();
    // A device scale of 2 passes. At 1.5 the floor is 1, so nothing is cached and each paint draws
    // directly. Rotation and shearing are ruled out by the transform type.
    const bool prepare = toDevice.type() <= QTransform::TxScale && toDevice.m11() == std::floor(toDevice.m11())
                         && toDevice.m22() == std::floor(toDevice.m22());
    // The row index sits above the lower 24 bits, which hold the offset: row 3 and offset 5 give 3
    // * 16777216 + 5 = 50331653. Offsets must stay below 16777216 for keys to be distinct. row has
    // to point into visualLines.
    const qint64 key = (qint64(row - visualLines.data()) << 24) | offset;
    auto found = prepare ? paintedSpans.find(key) : paintedSpans.end();
    if (found == paintedSpans.end()) {
        const int advance = drawDirectly();
        if (prepare) {
            if (paintedSpans.size() > PaintedSpanLimit)
                paintedSpans.clear();
            // This entry just records that the span was painted once. Static texts are built on
            // the second paint, so text that scrolls past quickly never pays for them.
            PaintedSpan span;
            span.advance = needAdvance ? advance : -1;
            paintedSpans.insert(key, span);
        }
        x += advance;
        return;
    }
    PaintedSpan &span = found.value();
    if (!span.prepared) {
        // Starts again from 0, replacing the first paint's value, which may be -1. Run positions
        // are kept relative to the span, so they hold wherever the span is drawn.
        span.advance = 0;
        forEachRun([&](int from, int to, bool link) {
            const QString run = runText(from, to);
            SpanRun prepared;
            prepared.text.setText(run);
            prepared.text.setTextFormat(Qt::PlainText);
            prepared.x = span.advance;
            prepared.link = link;
            span.runs.append(prepared);
            span.advance += metrics.horizontalAdvance(run);
        });
        span.prepared = true;
    }
    // drawStaticText takes the top left corner and drawText the baseline, so the ascent has to be
    // subtracted below. It is measured once per span, while the painter still has the line's font.
    if (span.ascent < 0)
        span.ascent = QFontMetricsF(painter.font()).ascent();
    const qreal ascent = span.ascent;
    for (const SpanRun &run : std::as_const(span.runs)) {
        if (run.link) {
            // Drawn as on the first paint: a static text places the underline
            // of its font wrongly on scaled devices.
            underline(true);
            painter.drawText(x + run.x, baseline, run.text.text());
            painter.restore();
        } else {
            painter.drawStaticText(QPointF(x + run.x, baseline - ascent), run.text);
        }
    }
    x += span.advance;
}

// Builds a single unwrapped text line for a row of mixed direction. Each mark becomes one
// transparent '*' that holds its place during reordering, and map translates row offsets to
// offsets in the shown text: "a", mark, "b" becomes "a*b" with the map 0, 1, 1, 1, 1, 2, 3. The
// last entry stands for the end of the row.
void MessageView::layoutBidiRow(const VisualLine *row, QTextLayout *layout, QList<int> *map) const
{
    const RealLine *line = row->line;
    const QString &text = row->text;
    const int n = text.size();
    QString shown;
    shown.reserve(n);
    map->resize(n + 1);
    QList<QTextLayout::FormatRange> formats;
    const qreal placeholderWidth = QFontMetricsF(line->font).horizontalAdvance(QLatin1Char('*'));
    for (int i = 0; i < n;) {
        if (isMarkAt(text, i)) {
            for (int k = 0; k < 4; ++k)
                (*map)[i + k] = shown.size();
            QTextLayout::FormatRange placeholder;
            placeholder.start = shown.size();
            placeholder.length = 1;
            placeholder.format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
            // The spacing is added to the asterisk's own width, which brings the placeholder to
            // MarkWidth.
            placeholder.format.setFontLetterSpacing(MarkWidth - placeholderWidth);
            placeholder.format.setForeground(Qt::transparent);
            formats.append(placeholder);
            shown += QLatin1Char('*');
            i += 4;
        } else {
            (*map)[i] = shown.size();
            shown += text.at(i);
            ++i;
        }
    }
    (*map)[n] = shown.size();
    for (const LinkSpan &link : line->links) {
        // Cuts the link down to this row. With a link at 10 of length 8 and a row starting at 14,
        // from is 0 and to is 4. A link lying on other rows gives an empty range and is skipped.
        const int from = std::max(link.start - row->start, 0);
        const int to = std::min(link.start + link.length - row->start, n);
        if (from >= to)
            continue;
        QTextLayout::FormatRange range;
        range.start = map->at(from);
        range.length = map->at(to) - range.start;
        range.format.setFontUnderline(true);
        range.format.setForeground(linkColor);
        formats.append(range);
    }
    layout->setText(shown);
    layout->setFont(line->font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    // Without AlignAbsolute, Qt would mirror left alignment for right-to-left text and push it to
    // the far end of the very wide line.
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(line->rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    layout->setTextOption(option);
    layout->setFormats(formats);
    layout->beginLayout();
    QTextLine textLine = layout->createLine();
    textLine.setLineWidth(1000000);
    textLine.setPosition(QPointF(0, 0));
    layout->endLayout();
}

// Draws the selection first, then the text, then the pictures over their transparent placeholders.
// selFrom and selTo are units in logical order, and a negative selFrom means no selection.
void MessageView::paintBidiRow(QPainter &painter, VisualLine *row, int y, int selFrom, int selTo,
                               bool lineBreak)
{
    const RealLine *line = row->line;
    QTextLayout layout;
    QList<int> map;
    layoutBidiRow(row, &layout, &map);
    const QTextLine textLine = layout.lineAt(0);
    const int x = startX(row);
    const int h = row->ascent + row->descent;

    if (selFrom >= 0) {
        // The band covers each selected unit where it shows, which for mixed
        // directions can be several pieces of the row.
        const QList<int> starts = unitStarts(row);
        const QString &text = row->text;
        for (int unit = selFrom; unit < selTo; ++unit) {
            const int from = map.at(starts.at(unit));
            const int to = map.at(starts.at(unit + 1));
            if (to <= from)
                continue;
            const bool mark = isMarkAt(text, starts.at(unit));
            // Starting from reversed extremes means that a unit without glyphs keeps right below
            // left and is not filled.
            qreal left = std::numeric_limits<qreal>::max();
            qreal right = std::numeric_limits<qreal>::lowest();
            for (const QGlyphRun &run : textLine.glyphRuns(from, to - from)) {
                const QList<quint32> glyphs = run.glyphIndexes();
                const QList<QPointF> positions = run.positions();
                const QList<QPointF> advances = run.rawFont().advancesForGlyphIndexes(glyphs);
                for (int g = 0; g < positions.size() && g < advances.size(); ++g) {
                    left = std::min(left, positions.at(g).x());
                    // A raw glyph advance does not include the letter spacing that widens a
                    // placeholder, so marks use MarkWidth.
                    right = std::max(right, positions.at(g).x() + (mark ? MarkWidth : advances.at(g).x()));
                }
            }
            if (right > left)
                painter.fillRect(x + qRound(left), y, qRound(right) - qRound(left), h, selectionColor);
        }
        if (lineBreak) {
            const int end = x + qRound(textLine.cursorToX(map.at(row->text.size())));
            painter.fillRect(end, y, 4, h, selectionColor);
        }
    }
    painter.save();
    painter.setFont(line->font);
    painter.setPen(line->color);
    // draw takes the top of the layout, so the line's own ascent is subtracted to put the text on
    // the row's baseline.
    layout.draw(&painter, QPointF(x, y + row->ascent - textLine.ascent()));
    painter.restore();

    const int imageTop = y + (h - MarkWidth) / 2;
    const QString &text = row->text;
    for (int i = 0; i < text.size();) {
        if (!isMarkAt(text, i)) {
            ++i;
            continue;
        }
        const QPixmap *image = emoticonImage(text.at(i + 2));
        if (image && !image->isNull()) {
            // Reordering may have moved the mark, so the picture goes where the placeholder's
            // glyph ended up, not where its offset would suggest.
            const QList<QGlyphRun> runs = textLine.glyphRuns(map.at(i), 1);
            if (!runs.isEmpty() && !runs.first().positions().isEmpty())
                painter.drawPixmap(x + qRound(runs.first().positions().first().x()), imageTop, *image);
        }
        i += 4;
    }
}

// Joins adjacent code rows into one rounded panel with a coloured bar at its left. The walk starts
// at topLine, not at part, because the panel's shape depends on the whole visible run; partial
// repaints then put edges and corners in the same place. A run that began above the view is drawn
// from the view's top.
void MessageView::paintCodeBlocks(QPainter &painter, const QRect &part)
{
    if (topLine < 0 || topLine >= visualLines.size())
        return;
    const int widgetHeight = height();
    int y = 0;
    int runTop = -1;
    QColor runColor;
    auto close = [&](int bottom) {
        if (bottom > part.top() && runTop <= part.bottom()) {
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(Qt::NoPen);
            painter.setBrush(mixColor(backgroundColor, runColor));
            // At layoutWidth 400 the panel reaches from 14 to 394. Code text starts at 23 and may
            // run to 390, so it stays inside.
            painter.drawRoundedRect(QRectF(14, runTop, layoutWidth - 20, bottom - runTop), 3, 3,
                                    Qt::AbsoluteSize);
            painter.setBrush(linkColor);
            painter.drawRoundedRect(QRectF(14, runTop, 3, bottom - runTop), 1.5, 1.5, Qt::AbsoluteSize);
            painter.restore();
        }
        // Reset even when the panel lies outside part and is not drawn, so that the next code row
        // starts a new run.
        runTop = -1;
    };
    for (int i = topLine; i < visualLines.size() && y < widgetHeight; ++i) {
        const VisualLine &row = visualLines.at(i);
        if (row.line->code) {
            if (runTop < 0) {
                runTop = y;
                runColor = row.line->color;
            }
        } else if (runTop >= 0) {
            close(y);
        }
        y += row.ascent + row.descent;
    }
    // A run reaching the end of the walk has no following row to close it.
    if (runTop >= 0)
        close(y);
}

// blockOffset grows by one row height from row to row, just as y does, so every row of an image
// yields the same rectangle. imageAt hit tests with this method too, which keeps clicks in step
// with what is painted.
QRect MessageView::imageRect(VisualLine *row, int y)
{
    return QRect(QPoint(startX(row), y + 4 - row->blockOffset), row->blockSize);
}

// Returns the picture at the size the layout chose, kept in the line until that size changes. It
// prefers the original when the size already matches, then a kept copy, and scales last. The
// aspect ratio can be ignored because addImageLines has already applied it to the target.
QPixmap &MessageView::scaledImage(VisualLine *row)
{
    RealLine *line = row->line;
    const QSize target = row->blockSize;
    if (line->scaled.size() == target && !line->scaled.isNull())
        return line->scaled;
    const QPixmap kept = scaledImages.value(line->image.cacheKey());
    if (line->image.size() == target)
        line->scaled = line->image;
    else if (!kept.isNull() && kept.size() == target)
        line->scaled = kept;
    else
        line->scaled = line->image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return line->scaled;
}

void MessageView::paintImage(QPainter &painter, VisualLine *row, int y)
{
    const RealLine *line = row->line;
    const QRect r = imageRect(row, y);
    painter.drawPixmap(r.topLeft(), scaledImage(row));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QColor frame = line->color;
    frame.setAlphaF(0.25f);
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    // The half pixel offsets put the thin line on the centres of the pixels just outside the
    // picture, so it stays sharp and covers none of the image. Pictures with an alpha channel get
    // no frame.
    if (!line->image.hasAlphaChannel())
        painter.drawRect(QRectF(r.left() - 0.5, r.top() - 0.5, r.width() + 1, r.height() + 1));
    if (line->play) {
        const int side = std::min(r.width(), r.height());
        if (side > 20) {
            // The disc is 8 pixels smaller than the shorter side, up to 40: a side of 30 gives 22,
            // a side of 100 gives 40. At 20 or less no mark is drawn.
            const qreal d = std::min(side, 48) - 8;
            // The middle pixel counted from the image's own corner, so that
            // the mark keeps its place in the image when the image's top is
            // above the view (a sum halved toward zero would move it there).
            const int cx = r.left() + (r.width() - 1) / 2;
            const int cy = r.top() + (r.height() - 1) / 2;
            const QRectF q(cx - d / 2, cy - d / 2, d, d);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0, 0, 0, 140));
            painter.drawEllipse(q);
            painter.setBrush(Qt::white);
            // The corners' x factors 0.38, 0.38 and 0.74 average 0.5, so the triangle's centre of
            // mass sits in the middle of the disc.
            const QPointF triangle[3] = {
                QPointF(q.left() + 0.38 * d, q.top() + 0.28 * d),
                QPointF(q.left() + 0.38 * d, q.top() + 0.72 * d),
                QPointF(q.left() + 0.74 * d, q.top() + 0.5 * d),
            };
            painter.drawPolygon(triangle, 3, Qt::OddEvenFill);
        }
    }
    painter.restore();
}

// Goes through relayout() instead of just scheduling a paint with update().
void MessageView::repaintView()
{
    relayout();
}
