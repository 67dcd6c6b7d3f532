/*
 * Plays mouse gestures on a shown message view and checks what reaches the X11 selection, as plain
 * text and as HTML, while the regular clipboard must keep its content. Each data row names a
 * gesture and the expected result. The test builds the same three lines for each row, seeds both
 * clipboards with known words, performs the gesture and then reads the selection. An expected
 * empty text means the selection still holds its seeded word, so the seeding has to come before
 * the gesture.
 */
#include "support/TestMain.h"

#include "MessageViewProbe.h"
#include "foundation/DataDirectory.h"
#include "richtext/MessageView.h"

#include <QClipboard>
#include <QMimeData>

namespace {

// The delimiter row matches the alignments given to insertTable below: centred, then right. A
// double-click on the header must yield exactly this string, with & and < as written; only the
// HTML form escapes them.
const QString tableSource = QStringLiteral("| Name | Qty |\n|:-:|--:|\n| tea & milk | 2 |\n| <jam> | 4 |");

} // namespace

class TestMessageViewClipboardX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        setDataDirectory(TestEnvironment::sourceDir() + QStringLiteral("/data"));
        // A failed check in initTestCase makes Qt Test skip the test functions, so a platform
        // without a separate selection reports one clear failure.
        QVERIFY2(QGuiApplication::clipboard()->supportsSelection(), "runs on an X server with a selection");
    }

    void gestures_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("html");
        QTest::newRow("drag over two lines") << QStringLiteral("drag") << QStringLiteral("lo :) there\nsecond")
                                             << QString();
        QTest::newRow("double-click a word") << QStringLiteral("word") << QStringLiteral("there") << QString();
        QTest::newRow("double-click the table header")
            << QStringLiteral("header") << tableSource
            << QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">"
                              "<tr><th align=\"center\">Name</th><th align=\"right\">Qty</th></tr>"
                              "<tr><td align=\"center\">tea &amp; milk</td><td align=\"right\">2</td></tr>"
                              "<tr><td align=\"center\">&lt;jam&gt;</td><td align=\"right\">4</td></tr></table>");
        // The HTML includes the header row although the drag covers body cells only. The plain
        // text holds just those cells, with a tab between columns and a newline between rows.
        QTest::newRow("drag over cells")
            << QStringLiteral("cells") << QStringLiteral("tea & milk\t2\n<jam>\t4")
            << QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">"
                              "<tr><th align=\"center\">Name</th><th align=\"right\">Qty</th></tr>"
                              "<tr><td align=\"center\">tea &amp; milk</td><td align=\"right\">2</td></tr>"
                              "<tr><td align=\"center\">&lt;jam&gt;</td><td align=\"right\">4</td></tr></table>");
        QTest::newRow("double-click a body cell") << QStringLiteral("cell") << QStringLiteral("<jam>") << QString();
        QTest::newRow("a click selects nothing") << QStringLiteral("click") << QString() << QString();
        QTest::newRow("select all waits for copy") << QStringLiteral("all") << QString() << QString();
    }

    // Mouse selections go to the selection clipboard as soon as they are
    // made; the clipboard itself is left alone.
    void gestures()
    {
        QFETCH(QString, gesture);
        QFETCH(QString, selection);
        QFETCH(QString, html);
        QWidget host;
        host.resize(600, 400);
        auto *view = new MessageView(&host);
        view->setFont(testFont());
        view->setGeometry(0, 0, 600, 400);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        view->insertText(QStringLiteral("hello :) there"), 1, false, QString());
        view->insertText(QStringLiteral("second"), 1, false, QString());
        view->insertTable({{QStringLiteral("Name"), QStringLiteral("Qty")},
                           {QStringLiteral("tea & milk"), QStringLiteral("2")},
                           {QStringLiteral("<jam>"), QStringLiteral("4")}},
                          {Qt::AlignHCenter, Qt::AlignRight}, tableSource, true, QString());

        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("regular"), QClipboard::Clipboard);
        clipboard->setText(QStringLiteral("earlier"), QClipboard::Selection);
        // Waits until the seeded word can be read back, so that a later "earlier" proves the
        // gesture wrote nothing.
        QTRY_COMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("earlier"));

        // Entries are the x positions of the boundaries between text units. In "hello :) there"
        // boundary 3 lies before the second l, so a drag from it starts with "lo"; units 9 to 13
        // are "there".
        const QList<int> xs = MessageViewProbe::xs(*view, 0);
        if (gesture == QLatin1String("drag")) {
            QTest::mousePress(view, Qt::LeftButton, {}, QPoint(xs.at(3), rowMiddle(*view, 0)));
            // Ending 100 pixels right of the first line's text, on the second row, is past the end
            // of "second", so that whole word is taken.
            QTest::mouseMove(view, QPoint(xs.last() + 100, rowMiddle(*view, 1)));
            QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(xs.last() + 100, rowMiddle(*view, 1)));
        } else if (gesture == QLatin1String("word")) {
            QTest::mouseDClick(view, Qt::LeftButton, {}, QPoint((xs.at(10) + xs.at(11)) / 2, rowMiddle(*view, 0)));
        } else if (gesture == QLatin1String("header")) {
            QTest::mouseDClick(view, Qt::LeftButton, {}, MessageViewProbe::cellCentre(*view, 2, 1, 0));
        } else if (gesture == QLatin1String("cells")) {
            // Dragged backwards, from the "4" at the bottom right to "tea & milk" at the top left;
            // the text must still come out in reading order.
            const QPoint from = MessageViewProbe::cellCentre(*view, 2, 1, 2);
            const QPoint to = MessageViewProbe::cellCentre(*view, 2, 0, 1);
            QTest::mousePress(view, Qt::LeftButton, {}, from);
            QTest::mouseMove(view, to);
            QTest::mouseRelease(view, Qt::LeftButton, {}, to);
        } else if (gesture == QLatin1String("cell")) {
            QTest::mouseDClick(view, Qt::LeftButton, {}, MessageViewProbe::cellCentre(*view, 2, 0, 2));
        } else if (gesture == QLatin1String("click")) {
            QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(xs.at(2), rowMiddle(*view, 0)));
        } else {
            // Selecting from code does make a selection, which the next check proves, yet it must
            // not reach the selection clipboard until something is copied.
            view->selectAll();
            QVERIFY(!view->selectedText().isEmpty());
        }

        const QMimeData *data = clipboard->mimeData(QClipboard::Selection);
        QVERIFY(data);
        // An empty expectation stands for "not written", so the seeded word must still be there.
        QCOMPARE(data->text(), selection.isEmpty() ? QStringLiteral("earlier") : selection);
        QCOMPARE(data->hasHtml(), !html.isEmpty());
        if (!html.isEmpty())
            QCOMPARE(data->html(), html);
        QCOMPARE(clipboard->text(QClipboard::Clipboard), QStringLiteral("regular"));
    }
};

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// after it.
QUILLOR_TEST_MAIN(TestMessageViewClipboardX11)
#include "tst_messageview_clipboard_x11.moc"
