/*
 * Drives a message view with synthetic mouse, key, context-menu and tooltip events and checks the
 * selection, signals, clipboard, cursor and opened links that result. The interaction tests each
 * build a host window, wait until it is exposed, insert lines and then take event positions from
 * the probe's layout data, so content has to be inserted before positions are computed. Opened
 * links end up in a catcher shared by the whole class, which is emptied together with the
 * clipboard before each data row. Signal spies are created after the setup steps, so their counts
 * cover only the interaction under test.
 */
#include "support/TestMain.h"

#include "MessageViewProbe.h"
#include "foundation/DataDirectory.h"
#include "richtext/MessageView.h"
#include "support/ShownToolTip.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QHelpEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QToolTip>

#include <functional>

// Receives the links the view opens instead of the desktop's browser.
class LinkCatcher : public QObject
{
    Q_OBJECT

public:
    // Collects links in the order they were opened. It keeps growing until a test or init() clears
    // it.
    QList<QUrl> urls;

public Q_SLOTS:
    // Has to stay a slot that takes one QUrl, because QDesktopServices finds it by the name "open"
    // at run time.
    void open(const QUrl &url) { urls.append(url); }
};

namespace {

using Rows = QList<QList<QString>>;

// Includes schemes the view must not open. If one were opened by mistake, the catcher would record
// it and the test would fail, instead of the desktop starting a program.
const QStringList caughtSchemes = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("ftp"),
                                   QStringLiteral("file"), QStringLiteral("javascript"), QStringLiteral("mailto")};

// Builds the Markdown for a table, with row 0 as the header. For example {{"k"}, {"v"}} gives "| k
// |", "|---|" and "| v |" on three lines. Cells are not escaped, so they must contain no pipe or
// newline. No rows give an empty string.
QString sourceOf(const Rows &rows)
{
    QStringList lines;
    for (int r = 0; r < rows.size(); ++r) {
        lines << QStringLiteral("| ") + rows.at(r).join(QStringLiteral(" | ")) + QStringLiteral(" |");
        // The delimiter line follows the header, so table row r, for r of 1 or more, is found at
        // source line r + 1. dragCells relies on this shift.
        if (r == 0) {
            QStringList dashes;
            for (int c = 0; c < rows.at(0).size(); ++c)
                dashes << QStringLiteral("---");
            lines << QLatin1Char('|') + dashes.join(QLatin1Char('|')) + QLatin1Char('|');
        }
    }
    return lines.join(QLatin1Char('\n'));
}

// Sends a context-menu event and runs inspect on the menu while it is open;
// the menu is closed afterwards.
void withContextMenu(MessageView *view, QPoint at, const std::function<void(QMenu *)> &inspect)
{
    // Set before inspect runs, so inspect is called once even if the timer fires again while it
    // runs or before the menu has gone.
    bool seen = false;
    QTimer poll;
    poll.setInterval(5);
    // The timer can fire only while an event loop runs. This therefore depends on the view running
    // its menu in a nested loop, inside the sendEvent call below, and the timer must be started
    // before that call.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || seen)
            return;
        seen = true;
        // A failed check inside inspect returns from inspect alone, so the menu is still closed
        // and the nested loop can end.
        inspect(menu);
        menu->close();
    });
    poll.start();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->mapToGlobal(at));
    QApplication::sendEvent(view, &event);
    poll.stop();
    // Reports a menu that never appeared; otherwise the checks inside inspect would be skipped
    // without notice.
    QVERIFY2(seen, "the context menu opened");
}

// Lists the entries in menu order with "-" for a separator, so that one list comparison covers the
// texts, their order and the separators.
QStringList actionTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// Matches the full text including the & that marks the shortcut letter, so "Copy" does not find
// "&Copy". Returns the first match, or null if there is none.
QAction *actionNamed(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

class TestMessageViewInput : public QObject
{
    Q_OBJECT

private:
    // Registered as the URL handler by pointer, so it has to live until cleanupTestCase has
    // removed the handlers.
    LinkCatcher catcher;

private Q_SLOTS:
    void initTestCase()
    {
        setDataDirectory(TestEnvironment::sourceDir() + QStringLiteral("/data"));
        for (const QString &scheme : caughtSchemes)
            QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    }

    void cleanupTestCase()
    {
        // URL handlers are global to the process, so they are removed here while the catcher still
        // exists.
        for (const QString &scheme : caughtSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    void init()
    {
        // Qt Test calls init() before each data row, so no row can pass on a link or copied text
        // left by the one before.
        catcher.urls.clear();
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    }

    void webLinkRule_data()
    {
        QTest::addColumn<QString>("link");
        // An empty value means the link must be refused, which the rule reports as an empty URL.
        QTest::addColumn<QString>("opened");
        QTest::newRow("http") << QStringLiteral("http://example.org/a?b=c") << QStringLiteral("http://example.org/a?b=c");
        QTest::newRow("https") << QStringLiteral("https://example.org/") << QStringLiteral("https://example.org/");
        // QUrl lower-cases the scheme and host but keeps the case of the path, hence the capital P
        // in the result.
        QTest::newRow("upper-case scheme") << QStringLiteral("HTTPS://Example.org/P") << QStringLiteral("https://example.org/P");
        QTest::newRow("www") << QStringLiteral("www.example.org") << QStringLiteral("http://www.example.org");
        QTest::newRow("upper-case www") << QStringLiteral("WWW.Example.org/x") << QStringLiteral("http://www.example.org/x");
        // The "://" comes after the host here, so merely finding it in the text must not count as
        // having a scheme.
        QTest::newRow("www with a scheme-like path") << QStringLiteral("www.x.com/a://b")
                                                     << QStringLiteral("http://www.x.com/a://b");
        QTest::newRow("ftp") << QStringLiteral("ftp://example.org/file") << QString();
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << QString();
        QTest::newRow("javascript") << QStringLiteral("javascript://%0Aalert(1)") << QString();
        QTest::newRow("other scheme containing www.") << QStringLiteral("smb://www.example.org/share") << QString();
        QTest::newRow("mail") << QStringLiteral("mailto:someone@example.org") << QString();
        QTest::newRow("bare host") << QStringLiteral("example.org") << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    // Only web addresses are opened.
    void webLinkRule()
    {
        QFETCH(QString, link);
        QFETCH(QString, opened);
        const QUrl url = MessageViewProbe::webUrl(link);
        if (opened.isEmpty())
            QVERIFY2(url.isEmpty(), qPrintable(url.toString()));
        else
            QCOMPARE(url, QUrl(opened));
    }

    void clickOpensLink_data()
    {
        QTest::addColumn<QString>("text");
        // The index of the character to click. In the first row unit 8 is the s of "https", as
        // "see " takes units 0 to 3 and the link starts at 4.
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("opened");
        QTest::newRow("https unchanged") << QStringLiteral("see https://example.org/path?q=1 now") << 8
                                         << QStringLiteral("https://example.org/path?q=1");
        QTest::newRow("www gets http") << QStringLiteral("www.example.org") << 3 << QStringLiteral("http://www.example.org");
        QTest::newRow("www with :// later gets http") << QStringLiteral("go www.example.org/a://b") << 5
                                                      << QStringLiteral("http://www.example.org/a://b");
        // The stop that ends the sentence must be left out of the opened address, although it
        // directly follows the host.
        QTest::newRow("trailing stop not part of it") << QStringLiteral("at http://example.org.") << 6
                                                      << QStringLiteral("http://example.org");
        QTest::newRow("plain text beside a link") << QStringLiteral("see https://example.org") << 1 << QString();
    }

    // A click (press and release without a drag) on a link opens it.
    void clickOpensLink()
    {
        QFETCH(QString, text);
        QFETCH(int, unit);
        QFETCH(QString, opened);
        QWidget host;
        host.resize(600, 300);
        MessageView *view = newView(&host, 600, 300);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        view->insertText(QStringLiteral("Alice says:"), 0, false, QStringLiteral("12:00"));
        view->insertText(text, 1, true, QStringLiteral("12:00"));
        const QList<int> xs = MessageViewProbe::xs(*view, 1);
        // Halfway between two boundaries is inside the character, so rounding cannot move the
        // click to its neighbour.
        const QPoint at((xs.at(unit) + xs.at(unit + 1)) / 2, rowMiddle(*view, 1));
        QTest::mouseClick(view, Qt::LeftButton, {}, at);
        if (opened.isEmpty())
            QVERIFY(catcher.urls.isEmpty());
        else
            QCOMPARE(catcher.urls, QList<QUrl>{QUrl(opened)});

        // The pointer turns into a hand over a link only.
        QTest::mouseMove(view, at);
        // Qt reports BitmapCursor as the shape of a cursor made from a pixmap, which is what the
        // view shows away from links.
        QCOMPARE(view->cursor().shape(), opened.isEmpty() ? Qt::BitmapCursor : Qt::PointingHandCursor);
        // Still on the link's row but 40 pixels past its text, so being on the same row is not
        // enough for the hand.
        QTest::mouseMove(view, QPoint(xs.last() + 40, rowMiddle(*view, 1)));
        QCOMPARE(view->cursor().shape(), Qt::BitmapCursor);

        // A drag that ends on the link selects and opens nothing.
        catcher.urls.clear();
        // Starts in the header line and ends on the very point that was clicked before. The
        // catcher was emptied first, since the click may have left a link in it.
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(6, rowMiddle(*view, 0)));
        QTest::mouseMove(view, at);
        QTest::mouseRelease(view, Qt::LeftButton, {}, at);
        QVERIFY(catcher.urls.isEmpty());
        QVERIFY(MessageViewProbe::hasSelection(*view));
    }

    void clickImage_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("viewWidth");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QPoint>("at");
        // At a view width of 455 the picture is shown 430 x 322, half its size. A click at (215,
        // 161) in the shown block must therefore be reported as (430, 322).
        QTest::newRow("halved, middle") << QSize(860, 644) << 455 << QPoint(215, 161) << QPoint(430, 322);
        QTest::newRow("halved, corner") << QSize(860, 644) << 455 << QPoint(0, 0) << QPoint(0, 0);
        QTest::newRow("unscaled") << QSize(120, 80) << 455 << QPoint(37, 21) << QPoint(37, 21);
    }

    // A click on an image reports its key and the point in the image's own
    // pixels; the pointer is a hand over it.
    void clickImage()
    {
        QFETCH(QSize, size);
        QFETCH(int, viewWidth);
        QFETCH(QPoint, offset);
        QFETCH(QPoint, at);
        QWidget host;
        host.resize(viewWidth, 700);
        MessageView *view = newView(&host, viewWidth, 700);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        view->insertText(QStringLiteral("Alice says:"), 0, false, QString());
        QPixmap picture(size);
        picture.fill(Qt::darkCyan);
        view->insertImage(picture, QStringLiteral("[photo]"), QStringLiteral("album:7"), true, true, QString());
        const QRect block = MessageViewProbe::blockRect(*view, 1);
        // The rows here leave 455 - 25 = 430 pixels for a picture. 860 exceeds that and fits
        // exactly when halved, while 120 fits as it is and keeps its size.
        QCOMPARE(block.size(), size.width() > viewWidth - 25 ? size / 2 : size);

        QSignalSpy clicked(view, &MessageView::imageClicked);
        // The offset counts from the block's top left corner in shown pixels; the reported point
        // is in the picture's own pixels.
        QTest::mouseClick(view, Qt::LeftButton, {}, block.topLeft() + offset);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toString(), QStringLiteral("album:7"));
        // The second argument of the signal is the point and the first is the key given to
        // insertImage.
        QCOMPARE(clicked.at(0).at(1).toPoint(), at);

        QTest::mouseMove(view, block.center());
        QCOMPARE(view->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseMove(view, QPoint(block.right() + 5, block.center().y()));
        QCOMPARE(view->cursor().shape(), Qt::BitmapCursor);

        // A drag from the header onto the image selects instead.
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(8, rowMiddle(*view, 0)));
        QTest::mouseMove(view, block.center());
        QTest::mouseRelease(view, Qt::LeftButton, {}, block.center());
        // The count is still 1 from the click above, so the drag that ended on the image did not
        // report another click.
        QCOMPARE(clicked.count(), 1);
        QVERIFY(MessageViewProbe::hasSelection(*view));
    }

    void doubleClick_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("selected");
        // Tells whether the copied data also carries HTML. Only the whole table does; a single
        // cell is copied as plain text.
        QTest::addColumn<bool>("html");
        QTest::newRow("a word") << QStringLiteral("inside hello") << QStringLiteral("hello") << false;
        QTest::newRow("white space right after a word") << QStringLiteral("after hello") << QStringLiteral("hello")
                                                        << false;
        QTest::newRow("between two spaces") << QStringLiteral("between spaces") << QString() << false;
        QTest::newRow("emoticon") << QStringLiteral("emoticon") << QStringLiteral(":)") << false;
        QTest::newRow("word joined to an emoticon") << QStringLiteral("joined") << QStringLiteral("yes:)") << false;
        QTest::newRow("body cell") << QStringLiteral("body cell") << QStringLiteral("b&2") << false;
        QTest::newRow("header cell: whole table") << QStringLiteral("header cell") << QStringLiteral("table") << true;
    }

    // A double-click selects a word, one body cell, or a whole table from
    // its header.
    void doubleClick()
    {
        QFETCH(QString, target);
        QFETCH(QString, selected);
        QFETCH(bool, html);
        QWidget host;
        host.resize(700, 600);
        MessageView *view = newView(&host, 700, 600);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        view->insertText(QStringLiteral("hello  world smile :) now yes:)"), 1, false, QString());
        const Rows rows = {{QStringLiteral("Name"), QStringLiteral("Value")},
                           {QStringLiteral("a1"), QStringLiteral("b&2")},
                           {QStringLiteral("a3"), QStringLiteral("b4")}};
        const QString source = sourceOf(rows);
        view->insertTable(rows, {Qt::AlignLeft, Qt::AlignRight}, source, true, QString());
        // Boundaries in "hello  world smile :) now yes:)": hello is units 0 to 4, the two spaces
        // are 5 and 6, the separate emoticon is 19 and 20, and "yes:)" is 26 to 30.
        const QList<int> xs = MessageViewProbe::xs(*view, 0);
        const int y = rowMiddle(*view, 0);
        QPoint point;
        if (target == QLatin1String("inside hello"))
            point = QPoint((xs.at(1) + xs.at(2)) / 2, y);
        else if (target == QLatin1String("after hello"))
            point = QPoint(xs.at(5) + 1, y);
        else if (target == QLatin1String("between spaces"))
            point = QPoint(xs.at(6), y);
        else if (target == QLatin1String("emoticon"))
            point = QPoint((xs.at(19) + xs.at(20)) / 2, y);
        else if (target == QLatin1String("joined"))
            point = QPoint(xs.at(26) + 1, y);
        else if (target == QLatin1String("body cell"))
            point = MessageViewProbe::cellCentre(*view, 1, 1, 1);
        else
            point = MessageViewProbe::cellCentre(*view, 1, 0, 0);

        QSignalSpy available(view, &MessageView::copyAvailable);
        QTest::mouseDClick(view, Qt::LeftButton, {}, point);
        // With two spaces in a row, boundary 6 has white space on both sides and no word to take.
        // A signal saying false is allowed here, but none may say true.
        if (selected.isEmpty()) {
            QVERIFY(!MessageViewProbe::hasSelection(*view));
            QVERIFY(!available.contains(QVariantList{true}));
            return;
        }
        // Only the last signal counts, so earlier ones sent during the double-click do not matter.
        QCOMPARE(available.last().at(0).toBool(), true);
        view->copy();
        // "table" in the data stands for the complete Markdown source, which is only known once
        // the rows have been built.
        QCOMPARE(clipboardData()->text(), selected == QLatin1String("table") ? source : selected);
        QCOMPARE(clipboardData()->hasHtml(), html);
        if (html) {
            // One header and one body cell are enough to show that column alignment reaches both
            // kinds of cell and that & is escaped in the HTML.
            QVERIFY(clipboardData()->html().contains(QStringLiteral("<th align=\"left\">Name</th>")));
            QVERIFY(clipboardData()->html().contains(QStringLiteral("<td align=\"right\">b&amp;2</td>")));
        }
    }

    void dragCells_data()
    {
        // Starting at row 2 as well shows that body rows above the pressed one are left out.
        QTest::addColumn<int>("pressedRow");
        QTest::newRow("from the first body row") << 1;
        QTest::newRow("from the second body row") << 2;
    }

    // A drag that starts on a cell selects nothing within the start-drag
    // distance, then cells while it stays in the table, then text once it
    // leaves the table, and cells again when it comes back.
    void dragCells()
    {
        QFETCH(int, pressedRow);
        QWidget host;
        host.resize(700, 600);
        MessageView *view = newView(&host, 700, 600);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const Rows rows = {{QStringLiteral("H1"), QStringLiteral("H2"), QStringLiteral("H3")},
                           {QStringLiteral("a1"), QStringLiteral("b1"), QStringLiteral("c1")},
                           {QStringLiteral("a2"), QStringLiteral("b2"), QStringLiteral("c2")},
                           {QStringLiteral("a3"), QStringLiteral("b3"), QStringLiteral("c3")}};
        const QString source = sourceOf(rows);
        view->insertText(QStringLiteral("Alice says:"), 0, false, QString());
        view->insertTable(rows, {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft}, source, false, QString());
        view->insertText(QStringLiteral("after"), 1, true, QString());

        QSignalSpy available(view, &MessageView::copyAvailable);
        const QPoint pressed = MessageViewProbe::cellCentre(*view, 1, 0, pressedRow);
        QTest::mousePress(view, Qt::LeftButton, {}, pressed);
        // Stays below the start-drag distance whatever the platform sets; a distance of 10 gives
        // 4. At least one pixel is used, so that the pointer does move.
        const int jitter = std::max(QApplication::startDragDistance() / 2 - 1, 1);
        QTest::mouseMove(view, pressed + QPoint(jitter, 0));
        QVERIFY(!MessageViewProbe::hasSelection(*view));
        QCOMPARE(available.count(), 0);

        // Column 1 of the last row, so the selected block is two columns wide and reaches from the
        // pressed row to row 3. From row 2 the text is a2, b2 and below it a3, b3.
        const QPoint other = MessageViewProbe::cellCentre(*view, 1, 1, 3);
        QTest::mouseMove(view, other);
        QVERIFY(MessageViewProbe::cellSelection(*view));
        QCOMPARE(available.count(), 1);
        QCOMPARE(available.at(0).at(0).toBool(), true);
        QStringList expectedCells;
        for (int r = pressedRow; r <= 3; ++r)
            expectedCells << rows.at(r).at(0) + QLatin1Char('\t') + rows.at(r).at(1);
        QCOMPARE(view->selectedText(), expectedCells.join(QLatin1Char('\n')));

        // Out of the table, onto the start of the next line: the rows from
        // the pressed one down, as Markdown.
        const int afterRow = MessageViewProbe::rows(*view).size() - 1;
        // At x = 0 the selection ends before the first letter of "after". It takes in the line
        // break but no text, hence the trailing newline expected below.
        QTest::mouseMove(view, QPoint(0, rowMiddle(*view, afterRow)));
        QVERIFY(!MessageViewProbe::cellSelection(*view));
        QVERIFY(MessageViewProbe::hasSelection(*view));
        // Changing from cells to text keeps something selected, so availability does not change
        // and no second signal is sent.
        QCOMPARE(available.count(), 1);
        const QStringList lines = source.split(QLatin1Char('\n'));
        // The header and delimiter lines come along even though the drag began below them, so the
        // copied text is still a table. From row 2 the expected source lines are 0, 1, 3 and 4.
        QStringList expected = {lines.at(0), lines.at(1)};
        for (int r = pressedRow; r <= 3; ++r)
            expected << lines.at(r + 1);
        QCOMPARE(view->selectedText(), expected.join(QLatin1Char('\n')) + QLatin1Char('\n'));

        // Back into the table: cells again.
        QTest::mouseMove(view, MessageViewProbe::cellCentre(*view, 1, 2, pressedRow));
        QVERIFY(MessageViewProbe::cellSelection(*view));
        QCOMPARE(view->selectedText(), rows.at(pressedRow).mid(0, 3).join(QLatin1Char('\t')));
        QTest::mouseRelease(view, Qt::LeftButton, {}, MessageViewProbe::cellCentre(*view, 1, 2, pressedRow));
        QVERIFY(MessageViewProbe::cellSelection(*view));
        QCOMPARE(available.count(), 1);
    }

    // A left press drops the selection (and says so); other buttons leave it.
    // A press below the last row selects from the end.
    void pressAndDrag()
    {
        QWidget host;
        host.resize(500, 400);
        MessageView *view = newView(&host, 500, 400);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        view->insertText(QStringLiteral("Alice says:"), 0, false, QString());
        view->insertText(QStringLiteral("first line"), 1, false, QString());
        view->insertText(QStringLiteral("second line"), 1, true, QString());
        // Done before the spy exists, so the signal for this selection is not counted below.
        view->selectAll();
        QSignalSpy available(view, &MessageView::copyAvailable);

        QTest::mousePress(view, Qt::RightButton, {}, QPoint(30, rowMiddle(*view, 1)));
        QTest::mouseRelease(view, Qt::RightButton, {}, QPoint(30, rowMiddle(*view, 1)));
        QVERIFY(MessageViewProbe::hasSelection(*view));
        QCOMPARE(available.count(), 0);

        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(30, rowMiddle(*view, 1)));
        QVERIFY(!MessageViewProbe::hasSelection(*view));
        QCOMPARE(available.count(), 1);
        // takeFirst also removes the signal, so each later count starts again from zero.
        QCOMPARE(available.takeFirst().at(0).toBool(), false);
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(30, rowMiddle(*view, 1)));

        // From below the last row up to the start of the second row.
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(200, 350));
        const QList<int> xs = MessageViewProbe::xs(*view, 1);
        // Boundary 6 of "first line" lies just before "line", so the upward drag takes "line" and
        // the whole last row.
        QTest::mouseMove(view, QPoint(xs.at(6), rowMiddle(*view, 1)));
        QCOMPARE(available.count(), 1);
        QCOMPARE(available.takeFirst().at(0).toBool(), true);
        QCOMPARE(view->selectedText(), QStringLiteral("line\nsecond line"));
        // Back onto the press position: the selection is gone again.
        QTest::mouseMove(view, QPoint(200, 350));
        // A selection that shrinks to nothing while the button is still down must also announce
        // that there is nothing to copy.
        QCOMPARE(available.count(), 1);
        QCOMPARE(available.takeFirst().at(0).toBool(), false);
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(200, 350));
    }

    // While dragging, the view scrolls a row per move past its top or
    // bottom edge, but only when it can scroll.
    void dragScrolls()
    {
        QWidget host;
        host.resize(400, 200);
        MessageView *view = newView(&host, 400, 200);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        for (int i = 0; i < 40; ++i)
            view->insertText(QStringLiteral("line %1").arg(i), 1, false, QString());
        view->insertText(QStringLiteral("end"), 1, true, QString());
        view->setScrollValue(10);
        // The expectations below count in rows from 10, so this confirms that the value was
        // accepted.
        QCOMPARE(view->scrollValue(), 10);
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(40, 50));
        // The view is 200 high, so y = -5 is above it and y = 205 below it. How far past the edge
        // does not matter: -5 and -8 scroll one row each.
        QTest::mouseMove(view, QPoint(40, -5));
        QCOMPARE(view->scrollValue(), 9);
        QTest::mouseMove(view, QPoint(40, -8));
        QCOMPARE(view->scrollValue(), 8);
        QTest::mouseMove(view, QPoint(40, 205));
        QCOMPARE(view->scrollValue(), 9);
        // Back inside the view, a move extends the selection without scrolling.
        QTest::mouseMove(view, QPoint(40, 100));
        QCOMPARE(view->scrollValue(), 9);
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(40, 100));
        QVERIFY(MessageViewProbe::hasSelection(*view));

        // Content that fits: no bar, nothing scrolls.
        view->clear();
        view->insertText(QStringLiteral("short"), 1, true, QString());
        QVERIFY(!MessageViewProbe::bar(*view)->isVisible());
        // Created after the content was replaced, so scrolling caused by clear() or the insertion
        // is not counted.
        QSignalSpy scrolled(view, &MessageView::scrolled);
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(40, 5));
        QTest::mouseMove(view, QPoint(40, -5));
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(40, -5));
        QCOMPARE(scrolled.count(), 0);
        QCOMPARE(view->scrollValue(), 0);
    }

    void contextMenu_data()
    {
        // Values from 0 up are visual rows. Negative ones are counted from the table or the end,
        // because the number of rows the wrapped body takes depends on the font.
        QTest::addColumn<int>("row");
        // 0 stands for a line that belongs to no message, for which no deletion is offered.
        QTest::addColumn<qlonglong>("messageId");
        QTest::newRow("date line") << 0 << 0LL;
        QTest::newRow("header of a message") << 1 << 42LL;
        QTest::newRow("wrapped body, second row") << 3 << 42LL;
        QTest::newRow("next message") << -3 << 77LL;
        QTest::newRow("table of a message") << -2 << 91LL;
        QTest::newRow("line inserted without a message") << -1 << 0LL;
    }

    // The context menu offers Copy (only with a selection), Select All and,
    // over a line of a message, Delete Message..., which asks for the
    // deletion of that message.
    void contextMenu()
    {
        QFETCH(int, row);
        QFETCH(qlonglong, messageId);
        QWidget host;
        host.resize(300, 600);
        MessageView *view = newView(&host, 300, 600);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        view->insertText(QStringLiteral("Today"), 2, false, QString());
        // The id set on the view applies to the lines inserted after it, so it has to be assigned
        // before each insertion.
        view->messageId = 42;
        view->insertText(QStringLiteral("Alice says:"), 0, false, QString());
        view->insertText(QStringLiteral("a body line long enough to wrap over two rows or more in this narrow view"), 1,
                         true, QString());
        view->messageId = 77;
        view->insertText(QStringLiteral("Bob says:"), 0, true, QString());
        view->messageId = 91;
        const Rows rows = {{QStringLiteral("k")}, {QStringLiteral("v")}};
        view->insertTable(rows, {Qt::AlignLeft}, sourceOf(rows), true, QString());
        view->messageId = 0;
        view->insertText(QStringLiteral("typing..."), 1, true, QString());
        const QList<MessageView::VisualLine> &visual = MessageViewProbe::rows(*view);
        // The table is the fifth inserted line, index 4. The row before its first visual row is
        // "Bob says:", and the row after it belongs to the table's body.
        const int tableRow = MessageViewProbe::line(*view, 4)->firstVisual;
        const int target = row >= 0 ? row : row == -3 ? tableRow - 1 : row == -2 ? tableRow + 1 : visual.size() - 1;
        // Makes sure the body really wrapped; otherwise row 3 would not be the second row of the
        // same line.
        QVERIFY(visual.at(2).line == visual.at(3).line);
        const QPoint at(20, rowMiddle(*view, target));

        QSignalSpy deleted(view, &MessageView::deleteRequested);
        const QString remove = QStringLiteral("&Delete Message...");
        withContextMenu(view, at, [&](QMenu *menu) {
            // Without a message the separator has to disappear too, not just the delete entry.
            const QStringList expected = messageId
                                             ? QStringList{QStringLiteral("&Copy"), QStringLiteral("Select &All"),
                                                           QStringLiteral("-"), remove}
                                             : QStringList{QStringLiteral("&Copy"), QStringLiteral("Select &All")};
            QCOMPARE(actionTexts(menu), expected);
            QVERIFY(!actionNamed(menu, QStringLiteral("&Copy"))->isEnabled());
            // Triggered while the menu is open, and the signal is counted once the helper has
            // returned.
            if (messageId)
                actionNamed(menu, remove)->trigger();
        });
        QCOMPARE(deleted.count(), messageId ? 1 : 0);
        if (messageId)
            QCOMPARE(deleted.at(0).at(0).toLongLong(), messageId);

        // With a selection Copy is enabled and copies; Select All selects.
        withContextMenu(view, at, [&](QMenu *menu) { actionNamed(menu, QStringLiteral("Select &All"))->trigger(); });
        QVERIFY(MessageViewProbe::hasSelection(*view));
        withContextMenu(view, at, [&](QMenu *menu) {
            QAction *copy = actionNamed(menu, QStringLiteral("&Copy"));
            QVERIFY(copy->isEnabled());
            copy->trigger();
        });
        QVERIFY(clipboardData()->text().startsWith(QStringLiteral("Today\nAlice says:\n")));
        QVERIFY(clipboardData()->text().endsWith(QStringLiteral("\ntyping...")));
        // The menus are gone with the view's children.
        QCOMPARE(view->findChildren<QMenu *>().size(), 0);
    }

    void keys_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<bool>("selectFirst");
        QTest::addColumn<bool>("consumed");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<bool>("selectedAfter");
        // Has to equal the text that keys() puts on the clipboard; finding it afterwards means
        // nothing was copied.
        const QString sentinel = QStringLiteral("before");
        // The bindings depend on the platform, so the number of rows varies. Each copy key is
        // tried with and without a selection, and has to be accepted in both cases.
        for (const QKeySequence &copy : QKeySequence::keyBindings(QKeySequence::Copy)) {
            QTest::newRow(qPrintable(QStringLiteral("%1 with a selection").arg(copy.toString())))
                << copy << true << true << QStringLiteral("ey\nsecond") << true;
            QTest::newRow(qPrintable(QStringLiteral("%1 without one").arg(copy.toString())))
                << copy << false << true << sentinel << false;
        }
        for (const QKeySequence &all : QKeySequence::keyBindings(QKeySequence::SelectAll))
            QTest::newRow(qPrintable(all.toString())) << all << false << true << sentinel << true;
        // With a selection present, this shows that other keys neither copy it nor drop it.
        QTest::newRow("a letter") << QKeySequence(Qt::Key_A) << true << false << sentinel << true;
        QTest::newRow("Ctrl+X") << QKeySequence(Qt::CTRL | Qt::Key_X) << true << false << sentinel << true;
    }

    // The copy keys copy a selection and are always taken; the select-all
    // keys select everything; other keys go to the window.
    void keys()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(bool, selectFirst);
        QFETCH(bool, consumed);
        QFETCH(QString, clipboard);
        QFETCH(bool, selectedAfter);
        QWidget host;
        host.resize(400, 300);
        MessageView *view = newView(&host, 400, 300);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        view->insertText(QStringLiteral("hey"), 1, false, QString());
        view->insertText(QStringLiteral("second"), 1, true, QString());
        if (selectFirst) {
            const QList<int> xs = MessageViewProbe::xs(*view, 0);
            // Pressing at boundary 1 of "hey" leaves out the h, which gives the expected "ey"
            // followed by "second".
            QTest::mousePress(view, Qt::LeftButton, {}, QPoint(xs.at(1), rowMiddle(*view, 0)));
            QTest::mouseMove(view, QPoint(xs.last() + 50, rowMiddle(*view, 1)));
            QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(xs.last() + 50, rowMiddle(*view, 1)));
        }
        // Set after the drag, so the clipboard holds a known text at the moment the key arrives.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QSignalSpy available(view, &MessageView::copyAvailable);

        const QKeyCombination combination = keys[0];
        // Sent as an event object of our own, so that its accepted flag can be read afterwards. A
        // key the view ignores is passed on to the host, which does not accept it either.
        QKeyEvent event(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
        QApplication::sendEvent(view, &event);
        QCOMPARE(event.isAccepted(), consumed);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        QCOMPARE(MessageViewProbe::hasSelection(*view), selectedAfter);
        // True only for the select-all rows. In the others the selection stays as it was, so
        // copying or ignoring a key must send no availability signal.
        if (!selectFirst && selectedAfter) {
            QCOMPARE(available.count(), 1);
            QCOMPARE(available.at(0).at(0).toBool(), true);
            QCOMPARE(view->selectedText(), QStringLiteral("hey\nsecond"));
        } else {
            QCOMPARE(available.count(), 0);
        }
    }

    void tooltip_data()
    {
        QTest::addColumn<QString>("text");
        // -1 selects a fixed point below the text instead of a row.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("shown");
        const QString visit = QStringLiteral("visit www.example.org/page.");
        // Unit 6 is the first w of the link, while unit 1 below lies in "visit". The full stop
        // after "page" is not part of the shown link.
        QTest::newRow("link over the line's tooltip") << visit << 1 << 6 << QStringLiteral("www.example.org/page");
        QTest::newRow("line's tooltip") << visit << 1 << 1 << QStringLiteral("12:34");
        QTest::newRow("line without tooltip") << visit << 0 << 1 << QString();
        QTest::newRow("below the rows") << visit << -1 << 0 << QString();
        // Links written by others are shown as written: no markup, no picture.
        for (const QString &link : {QStringLiteral("https://x.io/<b>x</b>"), QStringLiteral("https://x.io/?a=1&amp;b=2"),
                                    QStringLiteral("https://x.io/&lt;i&gt;x"), QStringLiteral("https://x.io/<img>")})
            QTest::addRow("%s", qPrintable(link)) << QStringLiteral("visit ") + link << 1 << 8 << link;
    }

    // Resting on a link shows the link, elsewhere the line's tooltip (the
    // message time); nothing is shown without either.
    void tooltip()
    {
        QFETCH(QString, text);
        QFETCH(int, row);
        QFETCH(int, unit);
        QFETCH(QString, shown);
        QWidget host;
        host.resize(500, 300);
        MessageView *view = newView(&host, 500, 300);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        view->insertText(QStringLiteral("Alice says:"), 0, false, QString());
        view->insertText(text, 1, true, QStringLiteral("12:34"));
        // Below the two inserted rows, and used as it is when the row is -1.
        QPoint at(300, 250);
        if (row >= 0) {
            const QList<int> xs = MessageViewProbe::xs(*view, row);
            at = QPoint((xs.at(unit) + xs.at(unit + 1)) / 2, rowMiddle(*view, row));
        }
        // Sending the help event directly avoids waiting for the hover delay. It has to be handled
        // even when there is nothing to show.
        QHelpEvent help(QEvent::ToolTip, at, view->mapToGlobal(at));
        QVERIFY(QApplication::sendEvent(view, &help));
        if (shown.isEmpty()) {
            // A tooltip may take a moment to disappear, so its absence is polled, while its
            // presence below is checked at once.
            QTRY_VERIFY(!QToolTip::isVisible());
        } else {
            QVERIFY(QToolTip::isVisible());
            // Compares the text obtained from the tooltip rather than its raw string. The <img>
            // row must come out as those characters and not as a picture.
            const ShownToolTip tip = ShownToolTip::of(QToolTip::text());
            QCOMPARE(tip.text, shown);
            QVERIFY(!tip.hasPicture);
        }
        QToolTip::hideText();
        // Waits until the tooltip is gone, so that it cannot be taken for the result of the next
        // row.
        QTRY_VERIFY(!QToolTip::isVisible());
    }
};

// Both Q_OBJECT classes above are declared in this .cpp file, so their moc output has to be
// included after them.
QUILLOR_TEST_MAIN(TestMessageViewInput)
#include "tst_messageview_input.moc"
