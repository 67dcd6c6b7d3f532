#pragma once

#include "richtext/MessageView.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QUrl>

class QFontMetrics;
class QMimeData;
class QScrollBar;
class QWidget;

// Reaches the rows, layout, selection, tables and scroll state a view keeps
// to itself.
class MessageViewProbe
{
public:
    static const QList<MessageView::VisualLine> &rows(const MessageView &view);
    static MessageView::RealLine *line(const MessageView &view, int index);
    static MessageView::TableData &table(const MessageView &view, int index);

    static int available(const MessageView &view, int index);
    static int naturalWidth(MessageView &view, int index);
    static int layoutWidth(const MessageView &view);
    static int markedWidth(const QFontMetrics &metrics, const QString &text);
    static QList<int> unitStarts(MessageView &view, int row);
    static int unitCount(MessageView &view, int row);
    static QList<int> xs(MessageView &view, int row);
    static void positionAt(MessageView &view, QPoint point, int *row, int *boundary);

    // The block of a line in view coordinates (view scrolled to the top).
    static QRect blockRect(MessageView &view, int index);
    // Centre of a cell of the table inserted as line index.
    static QPoint cellCentre(MessageView &view, int index, int column, int row);
    static int cellLines(MessageView::RealLine *line, int row, int column, int width, QList<QString> *out);
    static bool cellAt(MessageView &view, QPoint point, MessageView::RealLine **table, QPoint *cell);
    static void measure(MessageView &view, MessageView::RealLine *line);
    static int cacheSize(const MessageView &view);

    static void select(MessageView &view, int startRow, int startUnit, int endRow, int endUnit);
    static void selectCells(MessageView &view, int index, QPoint anchor, QPoint current);
    static bool contents(MessageView &view, QString *text, QString *html);
    static bool hasSelection(const MessageView &view);
    static bool cellSelection(const MessageView &view);
    static QUrl webUrl(const QString &link);

    static QScrollBar *bar(const MessageView &view);
    static bool barHidden(const MessageView &view);
    static int topLine(const MessageView &view);
    static int contentHeight(const MessageView &view);
    static int wheelRemainder(const MessageView &view);
    static QRect handleRect(const MessageView &view);
    static bool dragging(const MessageView &view);
};

// DejaVu Sans at 11 points, the font the view tests lay text out in.
QFont testFont();
// A view in host at the top left, in the test font.
MessageView *newView(QWidget *host, int width, int height = 600);
// The vertical middle of a row, in view coordinates.
int rowMiddle(const MessageView &view, int row);
// What the clipboard (not the selection) holds.
const QMimeData *clipboardData();
// The view rendered on magenta, one device pixel per pixel.
QImage paint(MessageView &view);
// Whether each channel of pixel is within tolerance of color.
bool near(QRgb pixel, const QColor &color, int tolerance = 1);
