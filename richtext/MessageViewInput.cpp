/*
 * Turns mouse, keyboard, tooltip and context menu events into selections, clicks, menus and
 * signals. Points are resolved against the visual rows counted down from topLine, then mapped back
 * to offsets in the underlying line. A left press sets both selection ends and the cell anchor,
 * moves drag the end, and the release either acts as a click or offers the selection to the
 * clipboard. The selecting flag ties these handlers together: while it is off, a move just updates
 * the cursor. Text and cell selection share this state, and cellSelection tells which one applies.
 */
#include "richtext/MessageView.h"

#include "foundation/PlainToolTip.h"
#include "richtext/MessageViewPrivate.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>

using namespace MessageViewPrivate;

namespace MessageViewPrivate {

// The strokes in rows 0 and 15 leave column 3 empty, and the stem fills that column from row 1 to
// 14. The hot spot (3, 7) lies on the stem.
QCursor iBeamCursor()
{
    QImage image(7, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QRgb black = qRgba(0, 0, 0, 255);
    for (int x : {0, 1, 2, 4, 5, 6}) {
        image.setPixel(x, 0, black);
        image.setPixel(x, 15, black);
    }
    for (int y = 1; y <= 14; ++y)
        image.setPixel(3, y, black);
    return QCursor(QPixmap::fromImage(image), 3, 7);
}

// A dot becomes a black pixel, a plus a white one, and a blank stays transparent. The loop reads
// 12 characters from each of the 21 strings, so a shorter string would be read past its end. The
// hot spot is the tip at (0, 0).
QCursor arrowCursor()
{
    static const char *const rows[21] = {
        ".           ", "..          ", ".+.         ", ".++.        ", ".+++.       ",
        ".++++.      ", ".+++++.     ", ".++++++.    ", ".+++++++.   ", ".++++++++.  ",
        ".+++++++++. ", ".++++++.....", ".+++.++.    ", ".++..++.    ", ".+.  .++.   ",
        "..   .++.   ", ".     .++.  ", "      .++.  ", "       .++. ", "       .++. ",
        "        ..  ",
    };
    QImage image(12, 21, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < 21; ++y) {
        for (int x = 0; x < 12; ++x) {
            if (rows[y][x] == '.')
                image.setPixel(x, y, qRgba(0, 0, 0, 255));
            else if (rows[y][x] == '+')
                image.setPixel(x, y, qRgba(255, 255, 255, 255));
        }
    }
    return QCursor(QPixmap::fromImage(image), 0, 0);
}

} // namespace MessageViewPrivate

// Finds the unit under the point, then the link span holding that unit. The result is the link's
// full text from the line, even when wrapping has put part of it on another row. An empty string
// means no link.
QString MessageView::linkAt(const QPoint &point)
{
    VisualLine *row = lineAt(point.y());
    if (!row || row->line->links.isEmpty())
        return QString();
    QList<int> xs;
    QList<int> starts;
    units(row, &xs, nullptr, &starts);
    if (xs.size() < 2)
        return QString();
    int unit = -1;
    for (int i = 0; i + 1 < xs.size(); ++i) {
        // Units are half open: with edges 6, 13 and 20, x = 13 belongs to unit 1, not to unit 0.
        if (xs.at(i) <= point.x() && point.x() < xs.at(i + 1)) {
            unit = i;
            break;
        }
    }
    if (unit < 0 || unit >= starts.size() || starts.at(unit) < 0)
        return QString();
    // Unit starts count from the row's first character, while link spans count from the line's, so
    // row->start has to be added.
    const int offset = starts.at(unit) + row->start;
    for (const LinkSpan &link : row->line->links) {
        if (link.start <= offset && offset < link.start + link.length)
            return row->line->text.mid(link.start, link.length);
    }
    return QString();
}

// Returns the key of the image under the point, and through at, when given, the matching pixel of
// the unscaled image. An image covers several visual rows, and imageRect gives the same rectangle
// from whichever of them was hit.
QString MessageView::imageAt(const QPoint &point, QPoint *at)
{
    if (topLine < 0 || topLine >= visualLines.size())
        return QString();
    const int widgetHeight = height();
    int y = 0;
    for (int i = topLine; i < visualLines.size() && y <= widgetHeight; ++i) {
        VisualLine *row = &visualLines[i];
        const int h = row->ascent + row->descent;
        if (point.y() >= y && point.y() < y + h) {
            const RealLine *line = row->line;
            if (line->image.isNull())
                return QString();
            const QRect r = imageRect(row, y);
            if (!r.contains(point))
                return QString();
            if (at) {
                // Scales from shown to source pixels: 100 pixels into an image shown 400 wide but
                // 800 wide at source gives 100 * 800 / 400 = 200. The product is taken in 64 bits
                // so that it cannot overflow an int.
                at->setX(int(qint64(point.x() - r.left()) * line->image.width() / std::max(r.width(), 1)));
                at->setY(int(qint64(line->image.height()) * (point.y() - r.top()) / std::max(r.height(), 1)));
            }
            return line->imageKey;
        }
        y += h;
    }
    return QString();
}

// Gives 0 where no row is hit, the value contextMenu also takes to mean that there is no message
// to delete.
qint64 MessageView::messageIdAt(QPoint point)
{
    const VisualLine *row = lineAt(point.y());
    return row ? row->line->messageId : 0;
}

QUrl MessageView::webUrl(const QString &link)
{
    QString address = link;
    if (address.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        address.prepend(QLatin1String("http://"));
    const QUrl url(address, QUrl::TolerantMode);
    const QString scheme = url.scheme();
    if (!url.isValid()
        || (scheme.compare(QLatin1String("http"), Qt::CaseInsensitive) != 0
            && scheme.compare(QLatin1String("https"), Qt::CaseInsensitive) != 0))
        return QUrl();
    return url;
}

void MessageView::openLink(const QString &link)
{
    const QUrl url = webUrl(link);
    if (!url.isEmpty())
        QDesktopServices::openUrl(url);
}

// The menu is a child of the view, but the caller should delete it after use, or menus pile up
// until the view goes. Copy is enabled according to the selection at the time of the call.
QMenu *MessageView::contextMenu(int y)
{
    auto *menu = new QMenu(this);
    QAction *copyAction = menu->addAction(tr("&Copy"), this, &MessageView::copy);
    copyAction->setEnabled(hasSelection());
    menu->addAction(tr("Select &All"), this, &MessageView::selectAll);
    if (const VisualLine *row = lineAt(y); row && row->line->messageId != 0) {
        // The id is captured by value because the row pointer may dangle by the time the action
        // fires: rows can be rebuilt while the menu is open.
        const qint64 id = row->line->messageId;
        menu->addSeparator();
        menu->addAction(tr("&Delete Message..."), this, [this, id] { Q_EMIT deleteRequested(id); });
    }
    return menu;
}

bool MessageView::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto *help = static_cast<QHelpEvent *>(event);
    // A link's own text wins over the tooltip of its line. When neither exists, showing an empty
    // string hides a tooltip left from an earlier position.
    QString text = linkAt(help->pos());
    if (text.isEmpty()) {
        if (const VisualLine *row = lineAt(help->pos().y()))
            text = row->line->tooltip;
    }
    // Links come from others.
    if (!text.isEmpty())
        QToolTip::showText(help->globalPos(), PlainToolTip::forWidget(text, false), this);
    else
        QToolTip::showText(help->globalPos(), QString());
    return true;
}

void MessageView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Read before the ends are overwritten below, since the collapsed selection would hide that
    // there was one to withdraw.
    const bool had = hasSelection();
    const QPoint p = event->position().toPoint();
    positionAt(p, &selStartLine, &selStartUnit);
    selEndLine = selStartLine;
    selEndUnit = selStartUnit;
    // A press that hits no row starts no drag, so later moves are handled as plain hovering.
    selecting = selStartLine >= 0;
    pressPos = p;
    cellSelection = false;
    RealLine *table = nullptr;
    QPoint cell;
    if (cellAt(p, &table, &cell)) {
        cellTable = table;
        cellAnchor = cell;
    } else {
        cellTable = nullptr;
    }
    cellCurrent = cellAnchor;
    if (had)
        Q_EMIT copyAvailable(false);
    update();
}

void MessageView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (!selecting) {
        const bool over = !linkAt(p).isEmpty() || !imageAt(p, nullptr).isEmpty();
        // The cursor is touched just when the hover state flips, not on each move.
        if (over != overLink) {
            overLink = over;
            if (over)
                setCursor(Qt::PointingHandCursor);
            else
                setCursor(iBeamCursor());
        }
        return;
    }

    // Dragging past the upper or lower edge scrolls by one step per move event, before the point
    // is resolved to a position.
    if (!scrollBarHidden) {
        if (p.y() < 0)
            scrollBar->setValue(scrollBar->value() - 1);
        else if (p.y() > height())
            scrollBar->setValue(scrollBar->value() + 1);
    }
    const bool had = hasSelection();
    auto textRule = [&] {
        const bool now = selStartLine >= 0 && selEndLine >= 0
                         && (selStartLine != selEndLine || selStartUnit != selEndUnit);
        if (now != had)
            Q_EMIT copyAvailable(now);
    };

    RealLine *table = nullptr;
    QPoint cell;
    // While the drag stays in the table where it began, cells are selected and the text ends are
    // collapsed. Leaving the table switches to text selection; cellTable is kept, so coming back
    // selects cells again.
    if (cellTable && cellAt(p, &table, &cell) && table == cellTable) {
        selEndLine = selStartLine;
        selEndUnit = selStartUnit;
        cellCurrent = cell;
        // Within the drag distance a press does not yet select a cell. Once cellSelection is on,
        // though, moving back near the press point does not turn it off.
        if ((p - pressPos).manhattanLength() < QApplication::startDragDistance()) {
            if (cellSelection) {
                if (!had)
                    Q_EMIT copyAvailable(true);
            } else {
                textRule();
            }
        } else {
            cellSelection = true;
            if (!had)
                Q_EMIT copyAvailable(true);
        }
        update();
        return;
    }

    int line = -1;
    int unit = 0;
    positionAt(p, &line, &unit);
    // With no position under the pointer, the selection stays as the last move left it.
    if (line < 0)
        return;
    cellSelection = false;
    selEndLine = line;
    selEndUnit = unit;
    textRule();
    update();
}

void MessageView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !selecting) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    selecting = false;
    const QPoint p = event->position().toPoint();
    const bool textSelection = selStartLine >= 0 && selEndLine >= 0
                               && (selStartLine != selEndLine || selStartUnit != selEndUnit);
    // Nothing selected means the gesture was a click. An image is tried before a link, and a click
    // on neither does nothing.
    if (!cellSelection && !textSelection) {
        QPoint at;
        const QString key = imageAt(p, &at);
        if (!key.isEmpty()) {
            Q_EMIT imageClicked(key, at);
            return;
        }
        const QString link = linkAt(p);
        if (!link.isEmpty())
            openLink(link);
        return;
    }
    if (QGuiApplication::clipboard()->supportsSelection())
        putOnClipboard(QClipboard::Selection);
}

void MessageView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    const QPoint p = event->position().toPoint();
    int line = -1;
    int unit = 0;
    positionAt(p, &line, &unit);
    VisualLine *row = visualLine(line);
    if (!row)
        return;

    RealLine *table = nullptr;
    QPoint cell;
    // A cell whose y() is 0 is not taken by itself; on a table line it falls to the next branch,
    // which selects the whole table.
    if (cellAt(p, &table, &cell) && cell.y() > 0) {
        selStartLine = selEndLine = line;
        selStartUnit = selEndUnit = unit;
        cellTable = table;
        cellAnchor = cellCurrent = cell;
        cellSelection = true;
    } else if (!row->line->rows.isEmpty()) {
        RealLine *whole = row->line;
        cellTable = nullptr;
        cellSelection = false;
        selStartLine = whole->firstVisual;
        selStartUnit = 0;
        selEndLine = whole->firstVisual + linesOf(whole) - 1;
        selEndUnit = 1;
    } else {
        QList<QString> texts;
        units(row, nullptr, &texts, nullptr);
        const int n = texts.size();
        auto isWord = [&](int i) { return !texts.at(i).trimmed().isEmpty(); };
        // The hit may fall just behind a word. For "ab cd" and unit 2, the space, unit 1 is a word
        // unit, so c becomes 1 and the ends become 0 and 2, selecting "ab". Words are runs of
        // non-blank units within this visual row.
        const int k = std::min(unit, n);
        int c = k;
        if (!(k < n && isWord(k)) && k >= 1 && isWord(k - 1))
            c = k - 1;
        int s = c;
        while (s > 0 && isWord(s - 1))
            --s;
        int e = c;
        while (e < n && isWord(e))
            ++e;
        // Between blanks there is no word, and the selection state is left alone.
        if (e <= s)
            return;
        cellTable = nullptr;
        cellSelection = false;
        selStartLine = selEndLine = line;
        selStartUnit = s;
        selEndUnit = e;
    }
    // The release that ends the double click must not be handled as a click or as the end of a
    // drag.
    selecting = false;
    Q_EMIT copyAvailable(true);
    if (QGuiApplication::clipboard()->supportsSelection())
        putOnClipboard(QClipboard::Selection);
    update();
}

void MessageView::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        if (hasSelection())
            putOnClipboard(QClipboard::Clipboard);
        // Accepted even with nothing selected, so the shortcut does not travel on to a parent
        // widget.
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MessageView::contextMenuEvent(QContextMenuEvent *event)
{
    QPointer<MessageView> self(this);
    // exec runs an event loop of its own, in which either object can be destroyed. The guarded
    // pointers turn null then, and deleting a null pointer does nothing.
    QPointer<QMenu> menu = contextMenu(event->pos().y());
    menu->exec(event->globalPos());
    // The view, and the menu with it, may be gone once the menu returns.
    if (!self)
        return;
    delete menu.data();
}
