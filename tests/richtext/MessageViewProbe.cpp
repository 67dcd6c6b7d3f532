/*
 * Lets the view tests read and set what a MessageView holds inside, and adds small helpers for
 * building, painting and comparing. The probe keeps no state of its own: each call works directly
 * on the view passed in. Two kinds of number must not be mixed: index counts the inserted lines,
 * row counts the visual rows they are broken into, and a line's firstVisual leads from one to the
 * other. References and pointers handed out lead into the view's own data, so they should be
 * fetched again after its content or layout changes.
 */
#include "MessageViewProbe.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>

const QList<MessageView::VisualLine> &MessageViewProbe::rows(const MessageView &view)
{
    return view.visualLines;
}

// The view keeps ownership; callers must not delete the line.
MessageView::RealLine *MessageViewProbe::line(const MessageView &view, int index)
{
    return view.lines.at(index).get();
}

// Valid only for a line that holds a table, as the pointer is dereferenced unchecked.
MessageView::TableData &MessageViewProbe::table(const MessageView &view, int index)
{
    return *view.lines.at(index)->table;
}

int MessageViewProbe::available(const MessageView &view, int index)
{
    return view.availableWidth(line(view, index));
}

int MessageViewProbe::naturalWidth(MessageView &view, int index)
{
    return view.naturalWidth(line(view, index));
}

int MessageViewProbe::layoutWidth(const MessageView &view)
{
    return view.layoutWidth;
}

int MessageViewProbe::markedWidth(const QFontMetrics &metrics, const QString &text)
{
    return MessageView::markedWidth(metrics, text);
}

QList<int> MessageViewProbe::unitStarts(MessageView &view, int row)
{
    return view.unitStarts(&view.visualLines[row]);
}

// The list of starts has one entry more than there are units, the last being the end of the row:
// starts 0, 1, 3 mean two units.
int MessageViewProbe::unitCount(MessageView &view, int row)
{
    return int(unitStarts(view, row).size()) - 1;
}

QList<int> MessageViewProbe::xs(MessageView &view, int row)
{
    QList<int> xs;
    view.units(&view.visualLines[row], &xs, nullptr, nullptr);
    return xs;
}

void MessageViewProbe::positionAt(MessageView &view, QPoint point, int *row, int *boundary)
{
    view.positionAt(point, row, boundary);
}

// Starts from the line's first visual row, so the view must have been laid out.
QRect MessageViewProbe::blockRect(MessageView &view, int index)
{
    MessageView::RealLine *l = line(view, index);
    MessageView::VisualLine &row = view.visualLines[l->firstVisual];
    return view.imageRect(&row, row.y);
}

// Walks over the table's one-pixel grid lines: one before the first cell and one after each column
// or row. With column widths 40 and 60, the centre of column 1 lies at left + 1 + 41 + 30 = left +
// 72.
QPoint MessageViewProbe::cellCentre(MessageView &view, int index, int column, int row)
{
    const MessageView::TableData &t = table(view, index);
    const QRect block = blockRect(view, index);
    int x = block.left() + 1;
    for (int c = 0; c < column; ++c)
        x += t.columnWidths.at(c) + 1;
    int y = block.top() + 1;
    for (int r = 0; r < row; ++r)
        y += t.rowHeights.at(r) + 1;
    return QPoint(x + t.columnWidths.at(column) / 2, y + t.rowHeights.at(row) / 2);
}

int MessageViewProbe::cellLines(MessageView::RealLine *line, int row, int column, int width, QList<QString> *out)
{
    return MessageView::cellLines(line, row, column, width, out);
}

bool MessageViewProbe::cellAt(MessageView &view, QPoint point, MessageView::RealLine **table, QPoint *cell)
{
    return view.cellAt(point, table, cell);
}

void MessageViewProbe::measure(MessageView &view, MessageView::RealLine *line)
{
    view.measureTable(line);
}

int MessageViewProbe::cacheSize(const MessageView &view)
{
    return view.tableCache.size();
}

// Drops any cell selection first, since the view holds either a text range or a cell range. The
// fields are set directly, without a range check or a repaint.
void MessageViewProbe::select(MessageView &view, int startRow, int startUnit, int endRow, int endUnit)
{
    view.cellTable = nullptr;
    view.cellSelection = false;
    view.selStartLine = startRow;
    view.selStartUnit = startUnit;
    view.selEndLine = endRow;
    view.selEndUnit = endUnit;
}

// Puts both ends of the text range at unit 0 of the table's first row, so the range itself is
// empty and only the cells between anchor and current are selected.
void MessageViewProbe::selectCells(MessageView &view, int index, QPoint anchor, QPoint current)
{
    MessageView::RealLine *table = line(view, index);
    view.selStartLine = view.selEndLine = table->firstVisual;
    view.selStartUnit = view.selEndUnit = 0;
    view.cellTable = table;
    view.cellAnchor = anchor;
    view.cellCurrent = current;
    view.cellSelection = true;
}

bool MessageViewProbe::contents(MessageView &view, QString *text, QString *html)
{
    return view.selectionContents(text, html);
}

bool MessageViewProbe::hasSelection(const MessageView &view)
{
    return view.hasSelection();
}

bool MessageViewProbe::cellSelection(const MessageView &view)
{
    return view.cellSelection;
}

QUrl MessageViewProbe::webUrl(const QString &link)
{
    return MessageView::webUrl(link);
}

QScrollBar *MessageViewProbe::bar(const MessageView &view)
{
    return view.scrollBar;
}

bool MessageViewProbe::barHidden(const MessageView &view)
{
    return view.scrollBarHidden;
}

int MessageViewProbe::topLine(const MessageView &view)
{
    return view.topLine;
}

int MessageViewProbe::contentHeight(const MessageView &view)
{
    return view.contentHeight;
}

int MessageViewProbe::wheelRemainder(const MessageView &view)
{
    return view.wheelRemainder;
}

QRect MessageViewProbe::handleRect(const MessageView &view)
{
    return view.handleRect();
}

bool MessageViewProbe::dragging(const MessageView &view)
{
    return view.draggingHandle;
}

QFont testFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(11);
    return font;
}

// The host owns the view as its Qt parent, so tests do not delete it.
MessageView *newView(QWidget *host, int width, int height)
{
    auto *view = new MessageView(host);
    view->setFont(testFont());
    view->setGeometry(0, 0, width, height);
    return view;
}

int rowMiddle(const MessageView &view, int row)
{
    const MessageView::VisualLine &r = MessageViewProbe::rows(view).at(row);
    return r.y + (r.ascent + r.descent) / 2;
}

// The clipboard owns the returned object, which may vanish when its content changes, so it should
// be read at once.
const QMimeData *clipboardData()
{
    return QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
}

// Pixels the view leaves unpainted stay magenta and stand out in a test. The final conversion
// drops the alpha channel, leaving plain colours to compare.
QImage paint(MessageView &view)
{
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1);
    image.fill(Qt::magenta);
    view.render(&image);
    return image.convertToFormat(QImage::Format_RGB32);
}

// The limit is inclusive and alpha is ignored: with tolerance 1, a red of 254 matches 255 but 253
// does not.
bool near(QRgb pixel, const QColor &color, int tolerance)
{
    return qAbs(qRed(pixel) - color.red()) <= tolerance && qAbs(qGreen(pixel) - color.green()) <= tolerance
           && qAbs(qBlue(pixel) - color.blue()) <= tolerance;
}
