/*
 * Tests what a selection in a MessageView yields as plain text and as HTML, and when the view
 * reports that something can be copied. Each test fills a new view with text lines, images or
 * tables, selects through the view itself or through MessageViewProbe, then compares the result
 * with expected strings. Results are read either from the view directly or from the clipboard
 * after copy(). The clipboard is shared by all the tests, so it is emptied before each one.
 * Expected table output comes from two helpers, one building Markdown source and one building
 * HTML, both fed with the rows given to the view.
 */
#include "support/TestMain.h"

#include "MessageViewProbe.h"
#include "foundation/DataDirectory.h"
#include "richtext/Emoticons.h"
#include "richtext/MessageView.h"

#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>

namespace {

using Rows = QList<QList<QString>>;

QString sourceOf(const Rows &rows, const QStringList &separator)
{
    QStringList lines;
    for (int r = 0; r < rows.size(); ++r) {
        lines << QStringLiteral("| ") + rows.at(r).join(QStringLiteral(" | ")) + QStringLiteral(" |");
        if (r == 0)
            lines << QLatin1Char('|') + separator.join(QLatin1Char('|')) + QLatin1Char('|');
    }
    return lines.join(QLatin1Char('\n'));
}

// The HTML table a copy carries: rows given by index, cells of columns
// left..right, escaped, with the alignment of their column.
QString htmlTable(const Rows &rows, const QStringList &aligns, const QList<int> &rowIndexes, int left, int right)
{
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">");
    for (int r : rowIndexes) {
        html += QStringLiteral("<tr>");
        // Row 0 is the header row, so its cells are "th" whatever its position in rowIndexes.
        const QString tag = r == 0 ? QStringLiteral("th") : QStringLiteral("td");
        // Both column bounds are inclusive, so left 0 and right 0 give one column. The three
        // values go into a single arg() call, which replaces them in one pass; cell text that held
        // "%1" would not be expanded again.
        for (int c = left; c <= right; ++c)
            html += QStringLiteral("<%1 align=\"%2\">%3</%1>").arg(tag, aligns.at(c), rows.at(r).at(c).toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace

// Qt Test runs the private slots as tests, feeding a slot the rows of the slot with the same name
// plus "_data". initTestCase() runs once before them all, and init() before each test and each
// data row.
class TestMessageViewSelect : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        setDataDirectory(TestEnvironment::sourceDir() + QStringLiteral("/data"));
    }

    // Without this, text left by an earlier test or data row could satisfy a check, or break one
    // that expects an empty clipboard.
    void init() { QGuiApplication::clipboard()->clear(QClipboard::Clipboard); }

    void emoticonsCopyAsCodes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("copied");
        QTest::newRow("smile") << QStringLiteral("word :) other") << QStringLiteral("word :) other");
        // Several spellings lead to one image and the copy gives back a single code for it, so the
        // copied text can differ from what was typed: ":-)" returns as ":)", and ":d" as ":D".
        QTest::newRow("long smile to its short code") << QStringLiteral("hi :-) there") << QStringLiteral("hi :) there");
        QTest::newRow("lower-case grin") << QStringLiteral("ha :d") << QStringLiteral("ha :D");
        QTest::newRow("letter key") << QStringLiteral("(m) is the buddy") << QStringLiteral("(M) is the buddy");
        QTest::newRow("question") << QStringLiteral("what (?)") << QStringLiteral("what (?)");
        QTest::newRow("angry") << QStringLiteral("grr :@ grr") << QStringLiteral("grr :@ grr");
        QTest::newRow("crying keeps its quote") << QStringLiteral("sad :'(") << QStringLiteral("sad :'(");
        // The heart is two code points, U+2764 and the variation selector U+FE0F. Both must be
        // taken up by the one emoticon, or a stray selector would remain after "(L)".
        QTest::newRow("emoji to code") << QStringLiteral("love \u2764\ufe0f you") << QStringLiteral("love (L) you");
        // Nothing separates the two codes, so this row checks that the copy adds no space between
        // neighbouring images.
        QTest::newRow("two in a row") << QStringLiteral(";);)") << QStringLiteral(";);)");
        QTest::newRow("link keeps its text") << QStringLiteral("see http://x.org/:)")
                                             << QStringLiteral("see http://x.org/:)");
    }

    // Emoticon images copy back as their codes; plain text carries no HTML.
    void emoticonsCopyAsCodes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, copied);
        QWidget host;
        MessageView *view = newView(&host, 600);
        view->insertText(typed, 1, true, QString());
        view->selectAll();
        view->copy();
        const QMimeData *data = clipboardData();
        QVERIFY(data);
        QCOMPARE(data->text(), copied);
        QVERIFY(!data->hasHtml());
        QCOMPARE(view->selectedText(), copied);
    }

    // Rows of one wrapped line join without anything between them; lines
    // join with one line feed (and "<br>" in the HTML).
    void linesAndWraps()
    {
        QWidget host;
        // The narrow width is what makes the body wrap; the other three lines are short enough to
        // stay on one row each.
        MessageView *view = newView(&host, 220);
        const QString body = QStringLiteral("the quick brown fox jumps over the lazy dog & <friends> again and again");
        view->insertText(QStringLiteral("Alice says:"), 0, false, QString());
        view->insertText(body, 1, true, QString());
        view->insertText(QStringLiteral("Bob says:"), 0, false, QString());
        view->insertText(QStringLiteral("\"hi\""), 1, true, QString());
        const QList<MessageView::VisualLine> &rows = MessageViewProbe::rows(*view);
        // The rows that are not the body are the two "says:" lines and the last line, one each.
        // The body therefore begins at visual row 1 and ends at row bodyRows.
        const int bodyRows = rows.size() - 3;
        // The last selection in this test ends on visual row 3, which has to belong to the body
        // still; that takes at least three body rows.
        QVERIFY(bodyRows >= 3);
        QCOMPARE(rows.at(1).line, MessageViewProbe::line(*view, 1));

        // Positions are a visual row and an offset within that row. Offset 4 on the first body row
        // skips "the ", and offset 3 on the last row takes the opening quote and "hi" but leaves
        // out the closing quote.
        MessageViewProbe::select(*view, 1, 4, rows.size() - 1, 3);
        QString text;
        QString html;
        // contents() returns false here because no table is covered, yet it fills in the HTML
        // string all the same, so the escaping can be checked without a table.
        QVERIFY(!MessageViewProbe::contents(*view, &text, &html));
        QCOMPARE(text, body.mid(4) + QStringLiteral("\nBob says:\n\"hi"));
        QCOMPARE(html, body.mid(4).toHtmlEscaped() + QStringLiteral("<br>Bob says:<br>&quot;hi"));

        // The same selection made from its other end.
        MessageViewProbe::select(*view, rows.size() - 1, 3, 1, 4);
        // Emptied first so that the strings of the previous call cannot make the comparison pass.
        text.clear();
        html.clear();
        MessageViewProbe::contents(*view, &text, &html);
        QCOMPARE(text, body.mid(4) + QStringLiteral("\nBob says:\n\"hi"));

        // Inside one wrapped line, across its rows.
        const int secondRowStart = rows.at(2).start;
        MessageViewProbe::select(*view, 1, 2, 3, 1);
        // An offset in row 3 becomes an offset in the whole line by adding the start of that row.
        // The selection runs from 2 to start + 1, so if row 3 began at 50 it would hold 50 + 1 - 2
        // = 49 characters. The body has no emoticons, so offsets in the view and in the string
        // agree.
        QCOMPARE(view->selectedText(), body.mid(2, rows.at(3).start + 1 - 2));
        // The selection starts at offset 2 of the first body row, so the second row must begin
        // after that for the selection to cross a wrap.
        QVERIFY(secondRowStart > 2);
    }

    // With a table in the selection the clipboard carries HTML, text lines
    // escaped in it.
    void htmlEscapesText()
    {
        QWidget host;
        MessageView *view = newView(&host, 700);
        view->insertText(QStringLiteral("a <b> & \"c\""), 1, true, QString());
        view->selectAll();
        view->copy();
        QCOMPARE(clipboardData()->text(), QStringLiteral("a <b> & \"c\""));
        QVERIFY(!clipboardData()->hasHtml());

        const Rows rows = {{QStringLiteral("x<y")}, {QStringLiteral("1 & 2")}};
        const QString source = sourceOf(rows, {QStringLiteral("---")});
        view->insertTable(rows, {Qt::AlignLeft}, source, true, QString());
        view->selectAll();
        view->copy();
        // The text line from the first half is still in the view, so the selection now spans both.
        // The plain text stays unescaped and the table appears in it as its Markdown source.
        QCOMPARE(clipboardData()->text(), QStringLiteral("a <b> & \"c\"\n") + source);
        QCOMPARE(clipboardData()->html(), QStringLiteral("a &lt;b&gt; &amp; &quot;c&quot;<br>")
                                              + htmlTable(rows, {QStringLiteral("left")}, {0, 1}, 0, 0));
    }

    void cellRectangles_data()
    {
        // Cells are given as QPoint(column, row), with row 0 the header. The columns "left" and
        // "right" and the list "htmlRows" describe the expected HTML table; an empty list means
        // that no HTML is expected.
        QTest::addColumn<QPoint>("anchor");
        QTest::addColumn<QPoint>("current");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("htmlRows");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::newRow("two by two body cells") << QPoint(0, 1) << QPoint(1, 2) << QStringLiteral("a1\t<b1>\na2\tb&2")
                                               << QList<int>{1, 2} << 0 << 1;
        // The anchor is the bottom right cell here, so the corners have to be put in order: (2,3)
        // to (1,2) becomes columns 1 to 2 and rows 2 to 3.
        QTest::newRow("dragged up and left") << QPoint(2, 3) << QPoint(1, 2) << QStringLiteral("b&2\t\"c2\"\nb3\tc3")
                                             << QList<int>{2, 3} << 1 << 2;
        // Once the rectangle spans the full width, the HTML gains header row 0 although it was not
        // selected. The plain text does not: it still holds rows 2 and 3 alone.
        QTest::newRow("all columns bring the header") << QPoint(2, 2) << QPoint(0, 3)
                                                      << QStringLiteral("a2\tb&2\t\"c2\"\na3\tb3\tc3")
                                                      << QList<int>{0, 2, 3} << 0 << 2;
        QTest::newRow("header cells") << QPoint(0, 0) << QPoint(1, 0) << QStringLiteral("Name\tMiddle")
                                      << QList<int>{0} << 0 << 1;
        QTest::newRow("single cell: text only") << QPoint(1, 1) << QPoint(1, 1) << QStringLiteral("<b1>")
                                                << QList<int>{} << 1 << 1;
    }

    // A rectangle of cells copies as tab-separated rows, and as an HTML
    // table of those cells when it holds more than one.
    void cellRectangles()
    {
        QFETCH(QPoint, anchor);
        QFETCH(QPoint, current);
        QFETCH(QString, text);
        QFETCH(QList<int>, htmlRows);
        QFETCH(int, left);
        QFETCH(int, right);
        QWidget host;
        MessageView *view = newView(&host, 700);
        const Rows rows = {{QStringLiteral("Name"), QStringLiteral("Middle"), QStringLiteral("Right")},
                           {QStringLiteral("a1"), QStringLiteral("<b1>"), QStringLiteral("c1")},
                           {QStringLiteral("a2"), QStringLiteral("b&2"), QStringLiteral("\"c2\"")},
                           {QStringLiteral("a3"), QStringLiteral("b3"), QStringLiteral("c3")}};
        const QStringList aligns = {QStringLiteral("left"), QStringLiteral("center"), QStringLiteral("right")};
        view->insertText(QStringLiteral("Alice says:"), 0, false, QString());
        view->insertTable(rows, {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight},
                          sourceOf(rows, {QStringLiteral(":--"), QStringLiteral(":-:"), QStringLiteral("--:")}), true,
                          QString());
        MessageViewProbe::selectCells(*view, 1, anchor, current);
        QVERIFY(MessageViewProbe::hasSelection(*view));
        view->copy();
        QCOMPARE(clipboardData()->text(), text);
        if (htmlRows.isEmpty())
            QVERIFY(!clipboardData()->hasHtml());
        else
            QCOMPARE(clipboardData()->html(), htmlTable(rows, aligns, htmlRows, left, right));
    }

    // A text selection that covers table rows copies the header and
    // separator lines with the covered rows' source lines, and an HTML table
    // of the header and those rows in every column.
    void textSelectionOverTable()
    {
        QWidget host;
        MessageView *view = newView(&host, 700, 800);
        const Rows rows = {{QStringLiteral("Item"), QStringLiteral("Qty")}, {QStringLiteral("tea"), QStringLiteral("2")},
                           {QStringLiteral("milk"), QStringLiteral("1")}, {QStringLiteral("bread"), QStringLiteral("3")},
                           {QStringLiteral("jam"), QStringLiteral("4")}};
        const QString source = sourceOf(rows, {QStringLiteral("---"), QStringLiteral("--:")});
        // Six lines for five rows: the header, the separator, then the four body rows.
        const QStringList sourceLines = source.split(QLatin1Char('\n'));
        const QStringList aligns = {QStringLiteral("left"), QStringLiteral("right")};
        view->insertText(QStringLiteral("Alice says:"), 0, false, QString());
        view->insertTable(rows, {Qt::AlignLeft, Qt::AlignRight}, source, false, QString());
        view->insertText(QStringLiteral("after"), 1, true, QString());
        const QList<MessageView::VisualLine> &visual = MessageViewProbe::rows(*view);
        const MessageView::RealLine *table = MessageViewProbe::line(*view, 1);
        const int first = table->firstVisual;
        // The final visual row belongs to "after", so the one before it is the last row of the
        // table block. The check that follows confirms this.
        const int last = visual.size() - 2;
        QCOMPARE(visual.at(last).line, table);
        // At least six visual rows are needed so that a row halfway down the block has table rows
        // both above and below it.
        QVERIFY(last - first >= 5);

        // Everything: the whole source and the whole table.
        MessageViewProbe::select(*view, 0, 3, visual.size() - 1, 2);
        QString text;
        QString html;
        QVERIFY(MessageViewProbe::contents(*view, &text, &html));
        QCOMPARE(text, QStringLiteral("ce says:\n") + source + QStringLiteral("\naf"));
        QCOMPARE(html, QStringLiteral("ce says:<br>") + htmlTable(rows, aligns, {0, 1, 2, 3, 4}, 0, 1)
                           + QStringLiteral("<br>af"));

        // From the line above into the middle of the block: the rows that
        // begin above the bottom of the row band the selection ends on.
        const QRect block = MessageViewProbe::blockRect(*view, 1);
        // Visual rows and table rows have different heights and do not line up, so the table rows
        // covered must be worked out from pixel positions.
        const int endRow = first + (last - first) / 2;
        const int bandBottom = visual.at(endRow).y + visual.at(endRow).ascent + visual.at(endRow).descent;
        int lastCovered = -1;
        // The first row begins below the top grid line, and each later one a row height plus one
        // grid line further down. With the block at 30 and rows 20 high, the tops are 31, 52 and
        // 73; a band ending at 60 then covers rows 0 and 1.
        int top = block.top() + 1;
        for (int r = 0; r < rows.size(); ++r) {
            if (top < bandBottom)
                lastCovered = r;
            top += table->table->rowHeights.at(r) + 1;
        }
        // At least one body row must be covered and at least one left out, otherwise this case
        // would not differ from a bare header or from the whole table.
        QVERIFY(lastCovered >= 1 && lastCovered < rows.size() - 1);
        // The end offset is 0, yet the band of the end row still counts as covered: over a table
        // the selection works by rows, not by characters.
        MessageViewProbe::select(*view, 0, 0, endRow, 0);
        text.clear();
        html.clear();
        QVERIFY(MessageViewProbe::contents(*view, &text, &html));
        // The header and separator are expected first in any case, so the loop over the covered
        // rows starts at body row 1.
        QStringList expected = {QStringLiteral("Alice says:"), sourceLines.at(0), sourceLines.at(1)};
        QList<int> htmlRows = {0};
        for (int r = 1; r <= lastCovered; ++r) {
            expected << sourceLines.at(r + 1);
            htmlRows << r;
        }
        QCOMPARE(text, expected.join(QLatin1Char('\n')));
        QCOMPARE(html, QStringLiteral("Alice says:<br>") + htmlTable(rows, aligns, htmlRows, 0, 1));

        // Only table rows, started on a body cell: from that row on.
        MessageViewProbe::select(*view, first + 1, 0, visual.size() - 1, 0);
        text.clear();
        html.clear();
        QVERIFY(MessageViewProbe::contents(*view, &text, &html));
        QVERIFY(text.startsWith(sourceLines.at(0) + QLatin1Char('\n') + sourceLines.at(1)));
        QVERIFY(text.endsWith(sourceLines.last() + QLatin1Char('\n')));
    }

    // Select All covers everything; on a view whose only row is empty it
    // reports that nothing can be copied; an empty view stays quiet.
    void selectAllReports()
    {
        QWidget host;
        MessageView *view = newView(&host, 400);
        // The spy collects each copyAvailable signal. takeFirst() below removes the one just
        // checked, so the next count starts from zero again.
        QSignalSpy available(view, &MessageView::copyAvailable);
        view->selectAll();
        QCOMPARE(available.count(), 0);

        QPixmap dot(1, 1);
        dot.fill(Qt::red);
        // The second argument is the text the image copies as. Left empty, the view has a line to
        // select but nothing to copy, so the signal does come, carrying false.
        view->insertImage(dot, QString(), QStringLiteral("dot"), false, true, QString());
        QCOMPARE(view->lineCount(), 1);
        view->selectAll();
        QCOMPARE(available.count(), 1);
        QCOMPARE(available.takeFirst().at(0).toBool(), false);

        view->clear();
        view->insertText(QStringLiteral("one"), 1, false, QString());
        view->insertImage(dot, QStringLiteral("[photo]"), QStringLiteral("dot"), false, false, QString());
        view->insertText(QStringLiteral("two"), 1, true, QString());
        // Drops whatever clear() and the insertions may have sent, so that the count covers
        // selectAll() alone.
        available.clear();
        view->selectAll();
        QCOMPARE(available.count(), 1);
        QCOMPARE(available.takeFirst().at(0).toBool(), true);
        QCOMPARE(view->selectedText(), QStringLiteral("one\n[photo]\ntwo"));
        // Select All leaves the clipboard alone until Copy.
        QVERIFY(!clipboardData() || clipboardData()->text().isEmpty());
        view->copy();
        QCOMPARE(clipboardData()->text(), QStringLiteral("one\n[photo]\ntwo"));

        // Clearing drops the selection and says so.
        view->clearSelection();
        // The spy was empty after the check above, so a count of one also shows that copy() sent
        // no signal of its own.
        QCOMPARE(available.count(), 1);
        QCOMPARE(available.takeFirst().at(0).toBool(), false);
        QCOMPARE(view->selectedText(), QString());
        // The clipboard still holds the text copied earlier; it has to go before a copy without a
        // selection can be seen to add nothing.
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
        view->copy();
        QVERIFY(!clipboardData() || clipboardData()->text().isEmpty());
    }

    // A new width wraps the lines again; the selection keeps the same text,
    // emoticons included, and a cell selection keeps its cells.
    void relayoutKeepsSelection()
    {
        QWidget host;
        host.resize(800, 600);
        MessageView *view = newView(&host, 600);
        // Qt holds back the resize events of a hidden widget until it is shown. The view must be
        // visible for the resizes below to reach it as they are made.
        host.show();
        const QString body = QStringLiteral("alpha beta :) gamma delta epsilon (l) zeta eta theta iota kappa lambda mu");
        view->insertText(QStringLiteral("Alice says:"), 0, false, QString());
        view->insertText(body, 1, true, QString());
        const Rows rows = {{QStringLiteral("A"), QStringLiteral("B")}, {QStringLiteral("c"), QStringLiteral("d")}};
        view->insertTable(rows, {Qt::AlignLeft, Qt::AlignLeft}, sourceOf(rows, {QStringLiteral("-"), QStringLiteral("-")}),
                          true, QString());
        // Confirms that the body fits on a single row at 600 pixels, so that offsets in visual row
        // 1 are offsets in the whole line.
        QCOMPARE(MessageViewProbe::rows(*view).at(1).text.size(), MessageViewProbe::line(*view, 1)->text.size());
        // Begins after "alpha " and stops three units short of the end of the row, so both ends
        // lie inside the line and have to be carried over to other rows when it wraps.
        MessageViewProbe::select(*view, 1, 6, 1, MessageViewProbe::unitCount(*view, 1) - 3);
        const QString before = view->selectedText();
        // Both emoticons must be inside the selection for the test to mean anything; "(l)" was
        // typed and comes back as "(L)".
        QVERIFY(before.contains(QStringLiteral(":)")) && before.contains(QStringLiteral("(L)")));
        QSignalSpy available(view, &MessageView::copyAvailable);
        view->resize(160, 600);
        QVERIFY(MessageViewProbe::rows(*view).size() > 4);
        QCOMPARE(view->selectedText(), before);
        view->resize(600, 600);
        QCOMPARE(view->selectedText(), before);
        // Neither resize may send the signal, since the selected text has not changed.
        QCOMPARE(available.count(), 0);

        MessageViewProbe::selectCells(*view, 2, QPoint(0, 1), QPoint(1, 1));
        view->resize(300, 600);
        QCOMPARE(view->selectedText(), QStringLiteral("c\td"));
    }
};

QUILLOR_TEST_MAIN(TestMessageViewSelect)
#include "tst_messageview_select.moc"
