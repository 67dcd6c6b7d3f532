// How the conversation window writes one message into its view: header or nudge line,
// plain lines, code lines, tables and the "(edited)" mark.

#include "support/TestMain.h"

#include "ChatFixture.h"
#include "ChatWindowProbe.h"
#include "ViewLines.h"
#include "foundation/AppFontFamily.h"
#include "richtext/MessageView.h"

namespace {
// Gives a conversation window a history of one message and checks the lines its view ends up with.
// lines() runs once for each row of lines_data() and compares a text description, in which a
// prefix tells headers, plain text, code and tables apart. fontsAndColours() looks at the line
// objects themselves, for what that description leaves out: colours, fonts, table cells and
// alignment.
const QString ben = QStringLiteral("1001");
// The same nudge text is sent to both chats: with the first it becomes a header line, with this
// one it stays ordinary text.
const QString group = QStringLiteral("-1001234567890");
const QString nudge = QStringLiteral("\U0001F4F3");
}

class TestChatRender : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ChatFixture::useAmericanDates(); }

    // The values in each row must follow the order of the columns declared here, which lines()
    // fetches by name.
    void lines_data()
    {
        QTest::addColumn<QString>("chat");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("outgoing");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QStringList>("lines");
        // The name comes from the message record, "Ben", and not from the "Ben Example" the window
        // is opened with.
        const QString says = QStringLiteral("header: Ben says:");
        QTest::newRow("two lines") << ben << "hello\nworld" << false << false
                                   << QStringList{says, "text: hello", "text: world"};
        // Only the line feed breaks a line. The carriage returns are dropped, wherever they stand,
        // so "\rb\r" becomes "b".
        QTest::newRow("carriage returns") << ben << "a\r\n\rb\r" << false << false
                                          << QStringList{says, "text: a", "text: b"};
        // An empty line is kept as a single space, hence the two spaces after the colon.
        QTest::newRow("empty line kept") << ben << "a\n\nb" << false << false
                                         << QStringList{says, "text: a", "text:  ", "text: b"};
        // The fences and the language name after the first one leave no line of their own, while
        // the blank line inside the block is kept.
        QTest::newRow("code block") << ben << "look:\n```cpp\nint x = 1;\n\n```\nok" << false << false
                                    << QStringList{says, "text: look:", "code: int x = 1;", "code:  ", "text: ok"};
        // With nothing after the fence, one blank text line still follows the header.
        QTest::newRow("fence alone") << ben << "```" << false << false << QStringList{says, "text:  "};
        QTest::newRow("fence never closed") << ben << "```\nx\ny" << false << false
                                            << QStringList{says, "code: x", "code: y"};
        QTest::newRow("table") << ben << "x\n| a | b |\n|---|--:|\n| 1 | 2 |\ny" << false << false
                               << QStringList{says, "text: x", "table: | a | b |\n|---|--:|\n| 1 | 2 |", "text: y"};
        // A table is recognised inside a fence too, and is then written as a table and not as
        // code.
        QTest::newRow("table in a code block") << ben << "```\n| a | b |\n|---|---|\n| 1 | 2 |\n```" << false << false
                                               << QStringList{says, "table: | a | b |\n|---|---|\n| 1 | 2 |"};
        // The heading row and the dashes are on different sides of a fence, so they do not join
        // into a table.
        QTest::newRow("no table across a fence") << ben << "| a | b |\n```\n|---|---|\n```" << false << false
                                                 << QStringList{says, "text: | a | b |", "code: |---|---|"};
        QTest::newRow("bar without a table") << ben << "a | b" << false << false << QStringList{says, "text: a | b"};
        // The mark is added to the last line only.
        QTest::newRow("edited") << ben << "hi\nthere" << false << true
                                << QStringList{says, "text: hi", "text: there (edited)"};
        QTest::newRow("edited empty line") << ben << "hi\n" << false << true
                                           << QStringList{says, "text: hi", "text:  (edited)"};
        // A table line cannot carry the mark, so it gets a text line of its own, without the space
        // that separates it from text in the rows above.
        QTest::newRow("edited after a table") << ben << "| a |\n|---|" << false << true
                                              << QStringList{says, "table: | a |\n|---|", "text: (edited)"};
        QTest::newRow("nudge received") << ben << nudge << false << false
                                        << QStringList{"header: Ben has sent you a nudge."};
        // A variation selector after the emoji does not stop the text from counting as a nudge.
        QTest::newRow("nudge sent") << ben << nudge + QStringLiteral("\uFE0F") << true << false
                                    << QStringList{"header: You have sent a nudge."};
        QTest::newRow("nudge in a group") << group << nudge << false << false
                                          << QStringList{says, QStringLiteral("text: ") + nudge};
    }
    void lines()
    {
        QFETCH(QString, chat);
        QFETCH(QString, text);
        QFETCH(bool, outgoing);
        QFETCH(bool, edited);
        QFETCH(QStringList, lines);
        auto window = ChatFixture::shownWindow(chat, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        // With a date of 0 no date line is expected, so the rows can start at the header.
        window->setHistory(QJsonArray{QJsonObject{{QStringLiteral("id"), 42},
                                                  {QStringLiteral("nombre"), QStringLiteral("Ben")},
                                                  {QStringLiteral("texto"), text},
                                                  {QStringLiteral("saliente"), outgoing},
                                                  {QStringLiteral("editado"), edited},
                                                  {QStringLiteral("fecha"), 0}}});
        QCOMPARE(ViewLines::describe(probe.view()), lines);
        // Each line, the header included, must be filed under the message's id.
        QCOMPARE(ViewLines::ofMessage(probe.view(), 42).size(), lines.size());
        // Code mode and the current message id must be back at rest after writing, even in the row
        // whose fence is never closed.
        QVERIFY(!probe.view()->codeMode);
        QCOMPARE(probe.view()->messageId, qint64(0));
    }

    // Names in the name colour, text in the text colour; code in a monospaced font.
    void fontsAndColours()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        window->setHistory(QJsonArray{QJsonObject{{QStringLiteral("id"), 1},
                                                  {QStringLiteral("nombre"), QStringLiteral("Ben")},
                                                  {QStringLiteral("texto"), QStringLiteral("a\n```\nb\n```\n| x |\n|:-:|")},
                                                  {QStringLiteral("fecha"), 1700000000}}});
        // This message has a real date, so the five lines are the date, the header, "a", the code
        // line "b" and the table.
        const auto lines = ViewLines::of(probe.view());
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.at(0)->color, probe.nameColor());
        QCOMPARE(lines.at(1)->color, probe.nameColor());
        for (int i = 2; i < 5; ++i)
            QCOMPARE(lines.at(i)->color, probe.chatTextColor());
        QCOMPARE(lines.at(2)->font.family(), appFontFamily());
        QCOMPARE(lines.at(3)->font.family(), QStringLiteral("DejaVu Sans Mono"));
        QVERIFY(lines.at(3)->code);
        QCOMPARE(lines.at(4)->font.family(), appFontFamily());
        // The row of dashes is not among the cells; it only sets the alignment, and ":-:" means
        // centred.
        QCOMPARE(lines.at(4)->rows, (QList<QList<QString>>{{QStringLiteral("x")}}));
        QCOMPARE(lines.at(4)->aligns, QList<Qt::Alignment>{Qt::AlignHCenter});
        QVERIFY(!lines.at(4)->code);
    }
};

QUILLOR_TEST_MAIN(TestChatRender)
#include "tst_chatrender.moc"
