#include "support/TestMain.h"

#include "MessageViewProbe.h"
#include "foundation/DataDirectory.h"
#include "richtext/MarkdownTable.h"
#include "richtext/MessageView.h"

#include <QFontMetrics>
#include <QImage>

namespace {

const QColor background(250, 248, 240);
const QColor textColor(20, 30, 90);
const QColor selection(173, 207, 255);

QFont headerFont()
{
    QFont font = testFont();
    font.setWeight(QFont::DemiBold);
    return font;
}

using Rows = QList<QList<QString>>;
using Aligns = QList<Qt::Alignment>;

MessageView *newTableView(QWidget *host, int width, int height = 500)
{
    auto *view = new MessageView(host);
    view->setFont(testFont());
    view->setColor(textColor);
    view->setColors(background, QColor(0, 0, 238), selection);
    view->setGeometry(0, 0, width, height);
    return view;
}

QString sourceOf(const Rows &rows)
{
    QStringList lines;
    for (int r = 0; r < rows.size(); ++r) {
        lines << QLatin1Char('|') + rows.at(r).join(QLatin1Char('|')) + QLatin1Char('|');
        if (r == 0) {
            QStringList dashes;
            for (int c = 0; c < rows.at(0).size(); ++c)
                dashes << QStringLiteral("---");
            lines << QLatin1Char('|') + dashes.join(QLatin1Char('|')) + QLatin1Char('|');
        }
    }
    return lines.join(QLatin1Char('\n'));
}

// Natural (whole cell) and minimum (widest word) widths of a column, as the
// columns are sized: 13 pixels of room around the text.
int naturalWidth(const Rows &rows, int column)
{
    int best = 0;
    for (int r = 0; r < rows.size(); ++r) {
        const QFontMetrics metrics(r == 0 ? headerFont() : testFont());
        best = std::max(best, metrics.horizontalAdvance(rows.at(r).at(column)) + 13);
    }
    return best;
}

int minimumWidth(const Rows &rows, int column)
{
    int best = 0;
    for (int r = 0; r < rows.size(); ++r) {
        const QFontMetrics metrics(r == 0 ? headerFont() : testFont());
        for (const QString &word : rows.at(r).at(column).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            best = std::max(best, metrics.horizontalAdvance(word) + 13);
    }
    return best;
}

// Bytes held by the rendered images of every table line of the view.
qint64 tableImageBytes(const MessageView &view, int lineCount)
{
    qint64 bytes = 0;
    for (int i = 0; i < lineCount; ++i) {
        const QPixmap &image = MessageViewProbe::table(view, i).tableImage;
        bytes += qint64(image.width()) * image.height() * image.depth() / 8;
    }
    return bytes;
}

// An 800 x 600 table view in host, shown.
MessageView *shownTableView(QWidget *host)
{
    host->resize(900, 700);
    MessageView *view = newTableView(host, 800, 600);
    host->show();
    return view;
}

// A table of the given size whose cells name their row and column.
Rows numberedRows(int rowCount, int columnCount)
{
    Rows rows;
    for (int r = 0; r < rowCount; ++r) {
        QList<QString> row;
        for (int c = 0; c < columnCount; ++c)
            row << (r == 0 ? QStringLiteral("Column %1").arg(c) : QStringLiteral("r%1 c%2").arg(r).arg(c));
        rows << row;
    }
    return rows;
}

int sum(const QList<int> &values)
{
    int total = 0;
    for (int v : values)
        total += v;
    return total;
}

// Columns [left, right) of the pixels darker than the background on the
// lines [top, bottom) (text ink).
QPair<int, int> inkSpan(const QImage &image, int left, int right, int top, int bottom)
{
    int first = -1;
    int last = -1;
    for (int x = left; x < right; ++x) {
        for (int y = top; y < bottom; ++y) {
            if (qGray(image.pixel(x, y)) < 150) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last + 1};
}

} // namespace

class TestMessageViewTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        setDataDirectory(TestEnvironment::sourceDir() + QStringLiteral("/data"));
    }

    // A table whose natural widths fit keeps them; the block is the columns
    // and rows plus one grid line around and between them.
    void naturalWidthsFit()
    {
        QWidget host;
        MessageView *view = newTableView(&host, 800);
        const Rows rows = {{QStringLiteral("Name"), QStringLiteral("Qty"), QStringLiteral("Note")},
                           {QStringLiteral("tea"), QStringLiteral("2"), QStringLiteral("green  leaves")},
                           {QStringLiteral("coffee beans"), QStringLiteral("10"), QString()}};
        view->insertTable(rows, {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter}, sourceOf(rows), true,
                          QString());
        const MessageView::TableData &t = MessageViewProbe::table(*view, 0);
        QCOMPARE(t.tableWidth, MessageViewProbe::layoutWidth(*view) - 25);
        QCOMPARE(t.columnWidths,
                 (QList<int>{naturalWidth(rows, 0), naturalWidth(rows, 1), naturalWidth(rows, 2)}));
        const int ls = QFontMetrics(testFont()).lineSpacing();
        const int hls = QFontMetrics(headerFont()).lineSpacing();
        QCOMPARE(t.rowHeights, (QList<int>{hls + 6, ls + 6, ls + 6}));
        const QRect block = MessageViewProbe::blockRect(*view, 0);
        QCOMPARE(block.size(), QSize(4 + sum(t.columnWidths), 4 + sum(t.rowHeights)));
        QCOMPARE(block.left(), 19);
        QVERIFY(block.width() < MessageViewProbe::layoutWidth(*view) - 25);
        // The block takes whole rows and is at least 8 pixels taller than the table.
        const QList<MessageView::VisualLine> &visual = MessageViewProbe::rows(*view);
        const int rowHeight = visual.at(0).ascent + visual.at(0).descent;
        QCOMPARE(visual.size(), (block.height() + rowHeight + 7) / rowHeight);
        QVERIFY(visual.size() * rowHeight >= block.height() + 8);
    }

    // Too narrow for the natural widths but wide enough for every word:
    // only columns with slack give up width, and the table fills the room.
    void proportionalShrink()
    {
        QWidget host;
        const Rows rows = {{QStringLiteral("Word"), QStringLiteral("Sentence")},
                           {QStringLiteral("Extraordinarily"),
                            QStringLiteral("aa bb cc dd ee ff gg hh ii jj kk ll mm nn oo pp qq rr ss tt")}};
        const int nat0 = naturalWidth(rows, 0);
        const int nat1 = naturalWidth(rows, 1);
        const int min0 = minimumWidth(rows, 0);
        const int min1 = minimumWidth(rows, 1);
        QCOMPARE(nat0, min0);
        const int space = (nat0 + nat1 + min0 + min1) / 2;
        MessageView *view = newTableView(&host, space + 3 + 25);
        view->insertTable(rows, {Qt::AlignLeft, Qt::AlignLeft}, sourceOf(rows), true, QString());
        const MessageView::TableData &t = MessageViewProbe::table(*view, 0);
        QCOMPARE(t.tableWidth, space + 3);
        QCOMPARE(t.columnWidths.at(0), nat0);
        QCOMPARE(t.columnWidths.at(1), space - nat0);
        QVERIFY(t.columnWidths.at(1) < nat1 && t.columnWidths.at(1) >= min1);

        // The long cell wraps to lines that each fit inside its padding.
        QList<QString> lines;
        const int inner = t.columnWidths.at(1) - 12;
        const int count = MessageViewProbe::cellLines(MessageViewProbe::line(*view, 0), 1, 1, inner, &lines);
        QVERIFY(count > 1);
        QCOMPARE(lines.size(), count);
        QCOMPARE(lines.join(QLatin1Char(' ')), rows.at(1).at(1));
        const QFontMetrics metrics(testFont());
        for (const QString &line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= inner, qPrintable(line));
        QCOMPARE(t.rowHeights.at(1), count * metrics.lineSpacing() + 6);
    }

    // Not even the minimum widths fit: narrow columns keep their minimum,
    // the rest share what is left, none narrower than "MM" plus 12, and the
    // table runs past the available width.
    void overflowingColumns()
    {
        QWidget host;
        const Rows rows = {{QStringLiteral("#"), QStringLiteral("Extraordinary"), QStringLiteral("Incomprehensible"),
                            QStringLiteral("Uncharacteristically")},
                           {QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}};
        MessageView *view = newTableView(&host, 140);
        view->insertTable(rows, {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft}, sourceOf(rows),
                          true, QString());
        const MessageView::TableData &t = MessageViewProbe::table(*view, 0);
        const int avail = MessageViewProbe::layoutWidth(*view) - 25;
        const int space = avail - 5;
        const int min0 = minimumWidth(rows, 0);
        QVERIFY(min0 <= space / 4);
        for (int c = 1; c < 4; ++c)
            QVERIFY(minimumWidth(rows, c) > space);
        const int mm = QFontMetrics(testFont()).horizontalAdvance(QStringLiteral("MM")) + 12;
        const int share = std::max((space - min0) / 3, mm);
        QCOMPARE(t.columnWidths, (QList<int>{min0, share, share, share}));
        QVERIFY(MessageViewProbe::blockRect(*view, 0).width() > avail);
    }

    void availableWidth_data()
    {
        QTest::addColumn<int>("viewWidth");
        QTest::addColumn<int>("available");
        QTest::newRow("85 px view") << 85 << 60;
        QTest::newRow("86 px view") << 86 << 61;
        QTest::newRow("40 px view") << 40 << 60;
        QTest::newRow("500 px view") << 500 << 475;
    }

    void availableWidth()
    {
        QFETCH(int, viewWidth);
        QFETCH(int, available);
        QWidget host;
        MessageView *view = newTableView(&host, viewWidth, 2000);
        const Rows rows = {{QStringLiteral("a b c d e f g h i j k l m n o p q r s t u v")}, {QStringLiteral("x")}};
        view->insertTable(rows, {Qt::AlignLeft}, sourceOf(rows), true, QString());
        QCOMPARE(MessageViewProbe::layoutWidth(*view), viewWidth);
        const MessageView::TableData &t = MessageViewProbe::table(*view, 0);
        QCOMPARE(t.tableWidth, available);
        // One column keeps its natural width when that fits, else fills
        // exactly the room left by the grid.
        const int natural = naturalWidth(rows, 0);
        QCOMPARE(t.columnWidths.at(0), natural <= available - 2 ? natural : available - 2);
    }

    // A new width lays the table out again and drops its image; the same
    // width keeps both.
    void relayoutOnlyOnNewWidth()
    {
        QWidget host;
        host.resize(900, 600);
        MessageView *view = newTableView(&host, 800);
        host.show();
        const Rows rows = {{QStringLiteral("Head")}, {QStringLiteral("one two three four five six seven eight")}};
        view->insertTable(rows, {Qt::AlignLeft}, sourceOf(rows), true, QString());
        paint(*view);
        MessageView::TableData &t = MessageViewProbe::table(*view, 0);
        QVERIFY(!t.tableImage.isNull());
        const qint64 image = t.tableImage.cacheKey();
        paint(*view);
        QCOMPARE(t.tableImage.cacheKey(), image);
        view->resize(150, 500);
        QCOMPARE(t.tableWidth, 125);
        QVERIFY(t.columnWidths.at(0) < naturalWidth(rows, 0));
        paint(*view);
        QVERIFY(t.tableImage.cacheKey() != image);
    }

    void cellLines_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("widthOf");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("fits whole") << QStringLiteral("aaa bbb") << 1 << QStringLiteral("aaa bbb")
                                    << QStringList{QStringLiteral("aaa bbb")};
        QTest::newRow("greedy wrap") << QStringLiteral("aaa bbb ccc ddd") << 1 << QStringLiteral("aaa bbb c")
                                     << QStringList{QStringLiteral("aaa bbb"), QStringLiteral("ccc ddd")};
        QTest::newRow("runs of spaces become one") << QStringLiteral("  aaa    bbb  ccc") << 1
                                                   << QStringLiteral("aaa bbb")
                                                   << QStringList{QStringLiteral("aaa bbb"), QStringLiteral("ccc")};
        QTest::newRow("broken word, rest continues the line")
            << QStringLiteral("mmmmmmmmmm xy") << 1 << QStringLiteral("mmm")
            << QStringList{QStringLiteral("mmm"), QStringLiteral("mmm"), QStringLiteral("mmm"), QStringLiteral("m xy")};
        QTest::newRow("broken word after a word")
            << QStringLiteral("ab mmmmmm") << 1 << QStringLiteral("mmmm")
            << QStringList{QStringLiteral("ab"), QStringLiteral("mmmm"), QStringLiteral("mm")};
        QTest::newRow("header words in the bold font")
            << QStringLiteral("www www") << 0 << QStringLiteral("www www")
            << QStringList{QStringLiteral("www"), QStringLiteral("www")};
        QTest::newRow("empty cell") << QString() << 1 << QStringLiteral("m") << QStringList{QString()};
        QTest::newRow("spaces only") << QStringLiteral("    ") << 1 << QStringLiteral("m") << QStringList{QString()};
        QTest::newRow("nothing fits: single characters") << QStringLiteral("abc") << 1 << QString()
                                                         << QStringList{QStringLiteral("a"), QStringLiteral("b"),
                                                                        QStringLiteral("c")};
    }

    // Cell text wraps at spaces; a word too wide for the column is broken
    // into pieces that fit, and its last piece starts the next line.
    void cellLines()
    {
        QFETCH(QString, cell);
        QFETCH(int, row);
        QFETCH(QString, widthOf);
        QFETCH(QStringList, expected);
        QWidget host;
        MessageView *view = newTableView(&host, 800);
        // The header width is measured in the body font; the header font is
        // wider, so a header cell measured that way does not fit.
        const Rows rows = {{row == 0 ? cell : QStringLiteral("h")}, {row == 1 ? cell : QStringLiteral("b")}};
        view->insertTable(rows, {Qt::AlignLeft}, sourceOf(rows), true, QString());
        // Two pixels of slack keep rounding of summed word widths out of it.
        const int width = widthOf.isEmpty() ? 0 : QFontMetrics(testFont()).horizontalAdvance(widthOf) + 2;
        QList<QString> lines;
        const int count = MessageViewProbe::cellLines(MessageViewProbe::line(*view, 0), row, 0, width, &lines);
        QCOMPARE(QStringList(lines), expected);
        QCOMPARE(count, expected.size());
        QCOMPARE(MessageViewProbe::cellLines(MessageViewProbe::line(*view, 0), row, 0, width, nullptr), count);
    }

    // The header row is shaded with the 7 % mix toward the text colour and
    // drawn bold; body rows show the background; the grid is the text colour
    // at a quarter; columns align their text as their separator said.
    void renderedTable()
    {
        QWidget host;
        host.resize(900, 600);
        MessageView *view = newTableView(&host, 800, 400);
        host.show();
        view->insertText(QStringLiteral("Alice says:"), 0, false, QString());
        const Rows rows = {{QStringLiteral("Left column header"), QStringLiteral("Right column header"),
                            QStringLiteral("Centre column header")},
                           {QStringLiteral("ab"), QStringLiteral("cd"), QStringLiteral("ef")}};
        view->insertTable(rows, {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter}, sourceOf(rows), true,
                          QString());
        const QRect block = MessageViewProbe::blockRect(*view, 1);
        const MessageView::TableData &t = MessageViewProbe::table(*view, 1);
        const QImage image = paint(*view);

        const QColor header = mixColor(background, textColor);
        const int headerTop = block.top() + 1;
        const int bodyTop = headerTop + t.rowHeights.at(0) + 1;
        QVERIFY(near(image.pixel(block.left() + 3, headerTop + 1), header));
        QVERIFY(near(image.pixel(block.right() - 3, headerTop + t.rowHeights.at(0) - 1), header));
        QVERIFY(near(image.pixel(block.left() + 3, bodyTop + 1), background, 0));
        QColor grid = textColor;
        grid.setAlphaF(0.25f);
        const QColor gridOnBody(qRound(background.red() * 0.75 + textColor.red() * 0.25),
                                qRound(background.green() * 0.75 + textColor.green() * 0.25),
                                qRound(background.blue() * 0.75 + textColor.blue() * 0.25));
        QVERIFY(near(image.pixel(block.left(), bodyTop + 3), gridOnBody, 2));
        QVERIFY(near(image.pixel(block.right(), bodyTop + 3), gridOnBody, 2));
        QVERIFY(near(image.pixel(block.left() + 3, block.bottom()), gridOnBody, 2));
        // Nothing of the table outside its block.
        QVERIFY(near(image.pixel(block.right() + 2, bodyTop + 3), background, 0));

        // Body cell ink: left, right and centre of its column.
        const QFontMetrics metrics(testFont());
        int left = block.left() + 1;
        for (int c = 0; c < 3; ++c) {
            const int cw = t.columnWidths.at(c);
            const QPair<int, int> ink = inkSpan(image, left + 1, left + cw, bodyTop + 2, bodyTop + t.rowHeights.at(1) - 1);
            QVERIFY2(ink.first >= 0, "body cell drawn");
            const int textWidth = metrics.horizontalAdvance(rows.at(1).at(c));
            if (c == 0) {
                QVERIFY(qAbs(ink.first - (left + 6)) <= 2);
            } else if (c == 1) {
                QVERIFY(qAbs(ink.second - (left + cw - 6)) <= 2);
            } else {
                const int middle = (ink.first + ink.second) / 2;
                QVERIFY2(qAbs(middle - (left + cw / 2)) <= 2, qPrintable(QString::number(middle)));
            }
            QVERIFY(ink.second - ink.first <= textWidth + 1);
            left += cw + 1;
        }
        // The bold header is wider than the same text in the body font.
        const QPair<int, int> headerInk =
            inkSpan(image, block.left() + 2, block.left() + t.columnWidths.at(0), headerTop + 2, bodyTop - 2);
        QVERIFY(headerInk.second - headerInk.first > metrics.horizontalAdvance(rows.at(0).at(0)));
    }

    // Selected cells are filled with the selection colour, grid lines
    // around them included; a text selection that reaches into the table
    // fills every column of the rows it covers. The image follows the
    // selection.
    void selectedCellsDrawn()
    {
        QWidget host;
        host.resize(900, 600);
        MessageView *view = newTableView(&host, 800, 500);
        host.show();
        view->insertText(QStringLiteral("Alice says:"), 0, false, QString());
        const Rows rows = {{QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")},
                           {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                           {QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f")},
                           {QStringLiteral("g"), QStringLiteral("h"), QStringLiteral("i")}};
        view->insertTable(rows, {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft}, sourceOf(rows), true, QString());
        const MessageView::TableData &t = MessageViewProbe::table(*view, 1);
        const QRect block = MessageViewProbe::blockRect(*view, 1);
        QList<int> xs = {block.left() + 1};
        for (int w : t.columnWidths)
            xs << xs.last() + w + 1;
        QList<int> ys = {block.top() + 1};
        for (int h : t.rowHeights)
            ys << ys.last() + h + 1;
        // A point near the top-right corner of a cell's area, clear of text.
        auto corner = [&](int c, int r) { return QPoint(xs.at(c + 1) - 3, ys.at(r) + 1); };
        auto gridLeftOf = [&](int c, int r) { return QPoint(xs.at(c) - 1, ys.at(r) + 2); };

        QImage image = paint(*view);
        for (int r = 1; r < 4; ++r) {
            for (int c = 0; c < 3; ++c)
                QVERIFY(near(image.pixel(corner(c, r)), background, 0));
        }

        MessageViewProbe::selectCells(*view, 1, QPoint(2, 3), QPoint(1, 2));
        image = paint(*view);
        for (int r = 1; r < 4; ++r) {
            for (int c = 0; c < 3; ++c) {
                const bool in = c >= 1 && r >= 2;
                QVERIFY2(near(image.pixel(corner(c, r)), in ? selection : background, 0),
                         qPrintable(QStringLiteral("cell %1,%2").arg(c).arg(r)));
            }
        }
        // The grid line left of a selected cell lies on the selection fill.
        auto gridOn = [](const QColor &under) {
            return QColor(qRound(under.red() * 0.75 + textColor.red() * 0.25),
                          qRound(under.green() * 0.75 + textColor.green() * 0.25),
                          qRound(under.blue() * 0.75 + textColor.blue() * 0.25));
        };
        QVERIFY(near(image.pixel(gridLeftOf(1, 2)), gridOn(selection), 2));
        QVERIFY(near(image.pixel(gridLeftOf(1, 1)), gridOn(background), 2));

        // From the line above to the row band that holds the middle of body
        // row 1: every column of the header and row 1, nothing below.
        const int middle = ys.at(1) + t.rowHeights.at(1) / 2;
        const QList<MessageView::VisualLine> &visual = MessageViewProbe::rows(*view);
        int band = 0;
        while (!(visual.at(band).y <= middle && middle < visual.at(band).y + visual.at(band).ascent + visual.at(band).descent))
            ++band;
        const int bandBottom = visual.at(band).y + visual.at(band).ascent + visual.at(band).descent;
        QVERIFY(bandBottom <= ys.at(2));
        MessageViewProbe::select(*view, 0, 0, band, 0);
        image = paint(*view);
        for (int c = 0; c < 3; ++c) {
            QVERIFY(near(image.pixel(corner(c, 1)), selection, 0));
            QVERIFY(near(image.pixel(corner(c, 2)), background, 0));
        }

        view->clearSelection();
        image = paint(*view);
        QVERIFY(near(image.pixel(corner(2, 3)), background, 0));
        QVERIFY(near(image.pixel(corner(0, 1)), background, 0));
    }

    // Equal tables in one font are measured once; the cache is emptied when
    // a new table would go past its limit.
    void measureCache()
    {
        QWidget host;
        MessageView *view = newTableView(&host, 800);
        const Rows rows = {{QStringLiteral("A"), QStringLiteral("B")}, {QStringLiteral("one two"), QStringLiteral("3")}};
        view->insertTable(rows, {Qt::AlignLeft, Qt::AlignLeft}, sourceOf(rows), false, QString());
        view->insertTable(rows, {Qt::AlignLeft, Qt::AlignLeft}, sourceOf(rows), true, QString());
        QCOMPARE(MessageViewProbe::cacheSize(*view), 1);
        const MessageView::TableData &a = MessageViewProbe::table(*view, 0);
        const MessageView::TableData &b = MessageViewProbe::table(*view, 1);
        QCOMPARE(a.cellWidths, b.cellWidths);
        QCOMPARE(a.cellWords, b.cellWords);
        QCOMPARE(b.cellWords.at(2), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
        QCOMPARE(b.naturalColumnWidths, (QList<int>{naturalWidth(rows, 0), naturalWidth(rows, 1)}));
        QCOMPARE(b.minimumColumnWidths, (QList<int>{minimumWidth(rows, 0), minimumWidth(rows, 1)}));

        // A bold font is another key.
        QFont bold = testFont();
        bold.setBold(true);
        view->setFont(bold);
        view->insertTable(rows, {Qt::AlignLeft, Qt::AlignLeft}, sourceOf(rows), true, QString());
        QCOMPARE(MessageViewProbe::cacheSize(*view), 2);

        // A fresh view: 2001 distinct tables fill the cache, the next empties it.
        MessageView *fresh = newTableView(&host, 800);
        std::vector<MessageView::RealLine> lines(2001);
        for (int i = 0; i < 2001; ++i) {
            MessageView::RealLine &line = lines[size_t(i)];
            line.font = testFont();
            line.fontKey = QStringLiteral("k");
            line.rows = {{QString::number(i)}};
            line.aligns = {Qt::AlignLeft};
            line.text = QString::number(i);
            MessageViewProbe::measure(*fresh, &line);
        }
        QCOMPARE(MessageViewProbe::cacheSize(*fresh), 2001);
        MessageView::RealLine last;
        last.font = testFont();
        last.fontKey = QStringLiteral("k");
        last.rows = {{QStringLiteral("last")}};
        last.aligns = {Qt::AlignLeft};
        last.text = QStringLiteral("last");
        MessageViewProbe::measure(*fresh, &last);
        QCOMPARE(MessageViewProbe::cacheSize(*fresh), 1);
        QCOMPARE(last.table->cellWidths, QList<int>{QFontMetrics(headerFont()).horizontalAdvance(QStringLiteral("last"))});
    }

    void cellAt_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c)
                QTest::newRow(qPrintable(QStringLiteral("cell %1,%2").arg(c).arg(r))) << c << r;
        }
    }

    // The middle of every cell hits that cell; points left of the table give
    // the first column, right of it the last, above the first row the header.
    void cellAt()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        QWidget host;
        host.resize(900, 600);
        MessageView *view = newTableView(&host, 800, 400);
        host.show();
        view->insertText(QStringLiteral("Bob says:"), 0, false, QString());
        const Rows rows = {{QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")},
                           {QStringLiteral("a"), QStringLiteral("bb"), QStringLiteral("ccc")},
                           {QStringLiteral("dddd"), QStringLiteral("e"), QStringLiteral("f")}};
        view->insertTable(rows, {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft}, sourceOf(rows), true, QString());
        const QPoint middle = MessageViewProbe::cellCentre(*view, 1, column, row);

        MessageView::RealLine *table = nullptr;
        QPoint cell;
        QVERIFY(MessageViewProbe::cellAt(*view, middle, &table, &cell));
        QCOMPARE(table, MessageViewProbe::line(*view, 1));
        QCOMPARE(cell, QPoint(column, row));
        QVERIFY(MessageViewProbe::cellAt(*view, QPoint(2, middle.y()), &table, &cell));
        QCOMPARE(cell, QPoint(0, row));
        QVERIFY(MessageViewProbe::cellAt(*view, QPoint(view->width() - 5, middle.y()), &table, &cell));
        QCOMPARE(cell, QPoint(2, row));
        // The header line above is no table.
        QVERIFY(!MessageViewProbe::cellAt(*view, QPoint(middle.x(), 2), &table, &cell));
    }

    // Scrolling through a long conversation of tables keeps only a bounded
    // amount of table images; those on screen keep theirs.
    void tableImagesStayWithinBudget()
    {
        QWidget host;
        MessageView *view = shownTableView(&host);
        const Rows rows = numberedRows(11, 5);
        const int tables = 200;
        for (int i = 0; i < tables; ++i) {
            // Distinct sources, as distinct messages would be.
            view->insertTable(rows, Aligns(5, Qt::AlignLeft), sourceOf(rows) + QString::number(i), true, QString());
        }
        QVERIFY(!MessageViewProbe::barHidden(*view));
        const int page = 600 / QFontMetrics(testFont()).height();
        for (int value = 0;; value += page) {
            view->setScrollValue(value);
            paint(*view);
            if (view->atEnd())
                break;
        }
        const qint64 bytes = tableImageBytes(*view, tables);
        QVERIFY2(bytes < 24 * 1024 * 1024, qPrintable(QStringLiteral("%1 MB of table images").arg(bytes >> 20)));
        QVERIFY(!MessageViewProbe::table(*view, tables - 1).tableImage.isNull());
    }

    // A table far taller than the view is drawn in bands around what shows.
    void hugeTableDrawnInBands()
    {
        QWidget host;
        MessageView *view = shownTableView(&host);
        const Rows rows = numberedRows(5000, 3);
        view->insertTable(rows, Aligns(3, Qt::AlignLeft), sourceOf(rows), true, QString());
        const QRect block = MessageViewProbe::blockRect(*view, 0);
        QVERIFY(block.height() > 100000);
        paint(*view);
        const QPixmap &image = MessageViewProbe::table(*view, 0).tableImage;
        QVERIFY(!image.isNull());
        QVERIFY2(image.height() <= 3 * 600, qPrintable(QString::number(image.height())));
        QVERIFY2(image.width() <= 800, qPrintable(QString::number(image.width())));
    }

    // Wherever the view stands in a banded table, every row shows with its
    // grid line one row pitch below the last, and text in its cells.
    void bandsShowEveryRow()
    {
        QWidget host;
        MessageView *view = shownTableView(&host);
        const Rows rows = numberedRows(3000, 3);
        view->insertTable(rows, Aligns(3, Qt::AlignLeft), sourceOf(rows), true, QString());
        const int pitch = QFontMetrics(testFont()).lineSpacing() + 6 + 1;
        const int blockRows = view->lineCount();
        for (int value : {0, 37, 38, 39, 40, 400, 401, 1500, 1537, 2200, blockRows - 1}) {
            view->setScrollValue(value);
            const QImage image = paint(*view);
            const QRect block = MessageViewProbe::blockRect(*view, 0)
                                    .translated(0, -MessageViewProbe::rows(*view).at(MessageViewProbe::topLine(*view)).y);
            // Grid lines seen in the first column's left padding, where no text is.
            QList<int> lines;
            for (int y = std::max(block.top(), 0); y < std::min(block.bottom(), 600); ++y) {
                if (!near(image.pixel(block.left() + 3, y), background, 0))
                    lines << y;
            }
            const QString where = QStringLiteral("at %1").arg(value);
            QVERIFY2(lines.size() >= 2, qPrintable(where));
            for (int i = 1; i < lines.size(); ++i) {
                // The header row and its shading stand apart at the very top.
                if (lines.at(i - 1) < block.top() + 40)
                    continue;
                QVERIFY2(lines.at(i) - lines.at(i - 1) == pitch,
                         qPrintable(QStringLiteral("%1: grid lines at %2 and %3").arg(where).arg(lines.at(i - 1)).arg(lines.at(i))));
                const QPair<int, int> ink = inkSpan(image, block.left() + 2, block.left() + 200, lines.at(i - 1) + 1, lines.at(i));
                QVERIFY2(ink.first >= 0, qPrintable(QStringLiteral("%1: no text above %2").arg(where).arg(lines.at(i))));
            }
        }
    }

    // A table parsed from Markdown goes into the view as it was read.
    void markdownTableInView()
    {
        const QList<QString> source = {QStringLiteral("| Name | Qty |"), QStringLiteral("|:-----|----:|"),
                                       QStringLiteral("| **tea** | 2 |")};
        MarkdownTable::Table parsed;
        QCOMPARE(MarkdownTable::read(source, 0, &parsed), 3);
        QWidget host;
        MessageView *view = newTableView(&host, 600);
        view->insertTable(parsed.rows, parsed.aligns, source.join(QLatin1Char('\n')), true, QString());
        const MessageView::TableData &t = MessageViewProbe::table(*view, 0);
        QCOMPARE(t.columnWidths.size(), 2);
        QCOMPARE(t.rowHeights.size(), 2);
        QCOMPARE(t.cellWords.at(2), QStringList{QStringLiteral("tea")});
    }
};

QUILLOR_TEST_MAIN(TestMessageViewTables)
#include "tst_messageview_tables.moc"
