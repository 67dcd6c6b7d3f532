#pragma once

#include <QClipboard>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStaticText>
#include <QString>
#include <QStyle>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <vector>

class QFontMetrics;
class QMenu;
class QPainter;
class QScrollBar;
class QTextLayout;

// Mixes 7 % of toward into base (red, green and blue; opaque result). Code
// panels and table header rows are shaded with it.
QColor mixColor(const QColor &base, const QColor &toward);

// The hand-painted view of a conversation. Lines are appended one by one
// (headers, body lines, centred date lines, code lines, images, tables),
// wrapped into rows of their own and painted with emoticon images, links and
// code panels. The view scrolls by whole rows with a scroll bar of its own.
class MessageView : public QWidget
{
    Q_OBJECT

public:
    // A link inside a line's text.
    struct LinkSpan
    {
        int start = 0;
        int length = 0;
    };

    struct LineMetrics
    {
        int ascent = 0;
        int descentPlusOne = 0;
    };

    // Measures of a table that depend only on its font and source.
    struct TableMeasure
    {
        QList<int> cellWidths;
        QList<QStringList> cellWords;
        QList<QList<int>> wordWidths;
        QList<int> naturalColumnWidths;
        QList<int> minimumColumnWidths;
        int spaceWidth = 0;
        int headerSpaceWidth = 0;
    };

    // Measures, layout and rendered image of a table line.
    struct TableData : TableMeasure
    {
        int tableWidth = -1;
        QList<int> columnWidths;
        QList<int> rowHeights;
        // The image of the part imageArea of the table (table pixels): the
        // whole table, or a band of a large one around what shows.
        QPixmap tableImage;
        QRect imageArea;
        qreal imageRatio = 0;
        int imageCells[4] = {-1, -1, -1, -1};
        QRgb imageBackground = 0;
        // The paint that last drew the table, and whether the view counts
        // its image against the budget of table images.
        quint64 paintedIn = 0;
        bool imageCounted = false;
    };

    // One inserted line. Image lines have a non-null image, table lines
    // non-empty rows; every other line is a text line.
    struct RealLine
    {
        QString text;
        QFont font;
        QColor color;
        int kind = 0;
        bool code = false;
        QList<LinkSpan> links;
        QString tooltip;
        QPixmap image;
        QString imageKey;
        qint64 messageId = 0;
        bool play = false;
        QPixmap scaled;
        int measuredWidth = -1;
        QString fontKey;
        int firstVisual = 0;
        QList<int> advanceTable;
        QList<QList<QString>> rows;
        QList<Qt::Alignment> aligns;
        // Table lines only (held apart so that text lines stay small).
        std::unique_ptr<TableData> table;
        // The text holds right-to-left characters; such lines are measured by
        // logical widths and painted through a text layout.
        bool bidi = false;
        // The paragraph reads right to left (its first strong character).
        bool rightToLeft = false;
    };

    // One painted row.
    struct VisualLine
    {
        QString text;
        int y = 0;
        int ascent = 0;
        int descent = 0;
        int start = 0;
        RealLine *line = nullptr;
        QSize blockSize = QSize(-1, -1);
        int blockOffset = -1;
    };

    // What is at the top of the view before a relayout.
    struct Anchor
    {
        RealLine *line = nullptr;
        int offset = 0;
        int row = 0;
        int rowCount = 1;
        bool wasAtEnd = false;
    };

    explicit MessageView(QWidget *parent = nullptr);
    ~MessageView() override;

    void insertText(QString text, int kind, bool last, QString tooltip);
    void insertImage(const QPixmap &image, const QString &altText, const QString &key, bool play,
                     bool last, QString tooltip);
    void insertTable(const QList<QList<QString>> &rows, const QList<Qt::Alignment> &aligns,
                     const QString &source, bool last, QString tooltip);

    // Font and colour of the lines inserted from now on; the font is used at
    // 11 points.
    void setFont(QFont font);
    void setColor(QColor color);
    void setColors(const QColor &background, const QColor &link, const QColor &selection);

    void clear();
    // Number of rows (not of inserted lines).
    int lineCount() const;

    // The stored form of a text line: CR and LF removed, emojis and emoticon
    // codes outside links turned into emoticon marks.
    static QString textImage(const QString &text);

    // Scrolling.
    void freezeScroll(bool frozen);
    void followDrag();
    bool atEnd() const;
    int scrollValue() const;
    void setScrollValue(int index);
    void scrollToEnd();

    // Selection and clipboard.
    void copy();
    void selectAll();
    void selectionRange(int *startLine, int *startUnit, int *endLine, int *endUnit) const;
    void clearSelection();
    QString selectedText();

    // Lines inserted by insertText while set are code lines.
    bool codeMode = false;
    // Message id given to every line inserted while set.
    qint64 messageId = 0;

Q_SIGNALS:
    void scrolled(bool atBottom);
    void reachedTop();
    void copyAvailable(bool available);
    void imageClicked(QString key, QPoint at);
    void deleteRequested(qlonglong messageId);

private Q_SLOTS:
    void repaintView();
    void scrollChange(int value);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    friend class MessageViewProbe;

    static constexpr int EmoticonCount = 47;

    // Text model.
    static QString toMarks(const QString &piece);
    static QList<LinkSpan> findLinks(const QString &text);
    void appendLine(std::unique_ptr<RealLine> line, bool last);

    // Layout.
    void convertPending();
    void convertText();
    void convertTextKeepingSelection();
    void fitWidth();
    int availableWidth(const RealLine *line) const;
    int naturalWidth(RealLine *line);
    QList<int> advances(RealLine *line);
    void measureAdvances(RealLine *line);
    // The part of text from offset on that goes into row; sets its ascent and
    // descent.
    QString returnText(const QString &text, RealLine *line, VisualLine *row, int offset);
    int addImageLines(RealLine *line, int y);
    int addBlockLines(RealLine *line, int y, QSize size);
    int startX(const VisualLine *row) const;
    VisualLine *visualLine(int index);
    VisualLine *nextLine(VisualLine *row);
    int linesOf(const RealLine *line) const;
    VisualLine *lineAt(int y);
    static int markedWidth(const QFontMetrics &metrics, const QString &text);
    const LineMetrics &metricsOf(const RealLine *line);
    // Cumulative widths of plain text summed from per-character advances;
    // false (and nothing written) when the text needs shaping to be measured.
    bool summedAdvances(const RealLine *line, const QString &plain, qreal *out);

    // Tables: measured, laid out and drawn as one block.
    void measureTable(RealLine *line);
    QSize layoutTable(RealLine *line);
    static int cellLines(RealLine *line, int row, int column, int width, QList<QString> *out);
    // The image of the part area (table pixels) of a table.
    QPixmap renderTable(RealLine *line, const QRect &selected, const QRect &area);
    // Drops the images of tables not drawn by the last paint, least recently
    // drawn first, while the table images exceed their budget.
    void trimTableImages();
    void paintTable(QPainter &painter, VisualLine *row, int y);
    bool cellAt(const QPoint &point, RealLine **table, QPoint *cell);
    bool selectedRows(RealLine *line, int *first, int *last);
    QRect selectedCells(RealLine *line);
    // The table record of a table line, made on first use.
    static TableData &tableOf(RealLine *line);

    // Painting.
    // The rows, code panels and selection that reach into part.
    void paintPart(QPainter &painter, const QRect &part);
    // The code panels of the shown rows that reach into part.
    void paintCodeBlocks(QPainter &painter, const QRect &part);
    void paintSpan(QPainter &painter, int &x, int baseline, VisualLine *row, int offset,
                   const QString &text, const QFontMetrics &metrics);
    void paintSpan(QPainter &painter, int &x, int baseline, VisualLine *row, int offset,
                   const QString &text, const QFontMetrics &metrics, bool needAdvance);
    void paintImage(QPainter &painter, VisualLine *row, int y);
    void paintBidiRow(QPainter &painter, VisualLine *row, int y, int selFrom, int selTo,
                      bool lineBreak);
    QRect imageRect(VisualLine *row, int y);
    QPixmap &scaledImage(VisualLine *row);
    const QPixmap *emoticonImage(QChar key) const;
    // A row of a right-to-left line as one text layout: every mark becomes a
    // 19-pixel placeholder, links are underlined. map receives, per boundary
    // of the row's text, the position in the layout.
    void layoutBidiRow(const VisualLine *row, QTextLayout *layout, QList<int> *map) const;

    // Selection.
    void units(VisualLine *row, QList<int> *xs, QList<QString> *texts, QList<int> *starts);
    QList<int> unitStarts(VisualLine *row);
    void toText(int row, int boundary, RealLine **line, int *offset);
    void fromText(RealLine *line, int offset, int *row, int *boundary);
    void positionAt(const QPoint &point, int *row, int *boundary);
    bool selectionContents(QString *text, QString *html);
    // The text of the units from..to of a row, marks as their codes.
    QString unitText(VisualLine *row, int from, int to);
    // An HTML table of the cells of columns left..right and rows top..bottom;
    // the header row comes first when every column is included.
    static QString tableHtml(const RealLine *line, int left, int right, int top, int bottom);
    void putOnClipboard(QClipboard::Mode mode);
    bool hasSelection() const;
    static QString markCode(QChar key);

    // Mouse.
    QString linkAt(const QPoint &point);
    QString imageAt(const QPoint &point, QPoint *at);
    qint64 messageIdAt(QPoint point);
    // The address a clicked link opens: "http" and "https" links, and links
    // starting with "www." read as "http://www."; an empty URL for any other.
    static QUrl webUrl(const QString &link);
    // Opens a clicked link through the desktop's URL opener, web links only.
    void openLink(const QString &link);
    // The context menu for the row at view y: Copy, Select All and, over a
    // line of a message, Delete Message.
    QMenu *contextMenu(int y);

    // Scrolling.
    void setScroll();
    // Shows the rows from row to on instead of those from row from: moves
    // the painted pixels when the distance is below the view's height.
    void moveContent(int from, int to);
    void relayout();
    Anchor topAnchor() const;
    void restoreAnchor(const Anchor &anchor);
    // Where the style places one sub-control of the vertical scroll bar.
    QRect scrollBarPart(QStyle::SubControl part) const;
    QRect handleRect() const;
    int handleTravel() const;
    int dragValue() const;

    std::vector<std::unique_ptr<RealLine>> lines;
    QHash<qint64, QPixmap> scaledImages;
    int converted = 0;
    QList<VisualLine> visualLines;
    QPixmap emoticons[EmoticonCount];
    // Index into emoticons per ASCII key character, -1 for none.
    signed char emoticonIndex[128];
    QFont font;
    QColor textColor = QColor(0, 0, 0);
    QColor backgroundColor = QColor(255, 255, 255);
    QColor linkColor = QColor(0, 0, 238);
    QColor selectionColor = QColor(173, 207, 255);
    int layoutWidth = 800;
    int contentHeight = 0;
    int topLine = 0;
    bool scrollBarHidden = true;
    QScrollBar *scrollBar = nullptr;
    // The width caches are keyed by font key, then by text, so that their
    // keys share the lines' texts; the entry counts cover all fonts.
    QHash<QString, QHash<QString, int>> naturalWidths;
    int naturalWidthCount = 0;
    QString fontKey;
    QHash<QString, LineMetrics> lineMetrics;
    QHash<QString, QHash<QString, QList<int>>> advanceCache;
    int advanceCount = 0;
    QHash<QString, QString> textImages;
    QHash<QString, TableMeasure> tableCache;
    // The table lines whose images count against the budget, and the number
    // of paints so far.
    QList<RealLine *> tableImageLines;
    quint64 paintCount = 0;
    // Per font: advances of single characters of scripts measured without
    // shaping.
    struct CharAdvances;
    QHash<QString, std::shared_ptr<CharAdvances>> charAdvances;
    // Prepared text of painted spans, per row index and offset in the row.
    struct SpanRun
    {
        QStaticText text;
        int x = 0;
        bool link = false;
    };
    struct PaintedSpan
    {
        QList<SpanRun> runs;
        int advance = 0;
        qreal ascent = -1;
        bool prepared = false;
    };
    QHash<qint64, PaintedSpan> paintedSpans;
    int selStartLine = -1;
    int selStartUnit = -1;
    int selEndLine = -1;
    int selEndUnit = -1;
    bool selecting = false;
    RealLine *cellTable = nullptr;
    QPoint cellAnchor;
    QPoint cellCurrent;
    bool cellSelection = false;
    QPoint pressPos;
    bool overLink = false;
    bool scrollFrozen = false;
    bool draggingHandle = false;
    int dragY = 0;
    int wheelRemainder = 0;
};
