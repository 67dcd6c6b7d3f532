/*
 * Checks which colours a chat window ends up with for a given skin and desktop palette. Each test
 * first puts the application palette or a test skin in place, then builds a ChatWindow and reads
 * the result through ChatWindowProbe; the order matters because the window takes its colours while
 * it is constructed. Later changes of skin reach an existing window through loadSkin. The palette
 * belongs to the whole application, so it is saved once and put back after each test.
 */
#include "support/TestMain.h"

#include "ChatWindowProbe.h"
#include "support/TestSkin.h"

#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>

using Keys = QMap<QString, QString>;

namespace {
const QString ben = QStringLiteral("1001");

// Starts from the current application palette and changes only Base, in all three colour groups,
// so that the other roles stay as the desktop has them.
QPalette paletteWithBase(const QColor &base)
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Base, base);
    return palette;
}
}

// The window's colours from the skin, and the defaults it works out when a skin
// leaves them unset.
class TestChatSkin : public QObject
{
    Q_OBJECT

    QPalette original;

private Q_SLOTS:
    // Runs before any test touches the palette; cleanup depends on this copy.
    void initTestCase() { original = QApplication::palette(); }
    // Also runs after each data row, so one row's base colour can't reach the next.
    void cleanup() { QApplication::setPalette(original); }

    void colours_data()
    {
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QColor>("base"); // the desktop's base colour
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("name");
        QTest::addColumn<QColor>("toolbar");
        QTest::addColumn<QColor>("selection");
        const QColor white(255, 255, 255);
        // The expected toolbar equals the background moved 17 % towards the border colour
        // 1,72,178: red is 255 - 0.17 * 254 = 212, rounded.
        QTest::newRow("nothing set, white desktop")
            << Keys{} << white << white << QColor(0, 0, 0) << QColor(128, 128, 128) << QColor(212, 224, 242)
            << QColor(173, 207, 255);
        // On a dark background the toolbar figures fit a stronger share of the border colour, 45
        // %: blue is 20 + 0.45 * 158 = 91.
        QTest::newRow("nothing set, dark desktop")
            << Keys{} << QColor(20, 20, 20) << QColor(20, 20, 20) << QColor(185, 185, 185) << QColor(140, 150, 166)
            << QColor(11, 43, 91) << QColor(50, 80, 128);
        // The skin's background decides between light and dark, not the desktop's base, which is
        // white here. The selection follows a dark background: ten levels more than in the row
        // above give four more, 54 against 50.
        QTest::newRow("dark chat background")
            << Keys{{"ChatBackGroundColor", "30,30,30"}} << white << QColor(30, 30, 30) << QColor(185, 185, 185)
            << QColor(140, 150, 166) << QColor(17, 49, 97) << QColor(54, 84, 132);
        QTest::newRow("dark, own name colour")
            << Keys{{"ChatBackGroundColor", "30,30,30"}, {"ChatNameColor", "200,100,50"}} << white
            << QColor(30, 30, 30) << QColor(185, 185, 185) << QColor(200, 100, 50) << QColor(17, 49, 97)
            << QColor(54, 84, 132);
        // The toolbar follows this light background, but the selection stays the same as on white.
        QTest::newRow("background colour feeds the chat")
            << Keys{{"BackGroundColor", "250,240,230"}} << white << QColor(250, 240, 230) << QColor(0, 0, 0)
            << QColor(128, 128, 128) << QColor(208, 211, 221) << QColor(173, 207, 255);
        QTest::newRow("contact text feeds the chat text")
            << Keys{{"ContactTextColor", "10,20,30"}} << white << white << QColor(10, 20, 30)
            << QColor(128, 128, 128) << QColor(212, 224, 242) << QColor(173, 207, 255);
        // Colours the skin names come back unmixed, although the border colour is changed as well.
        QTest::newRow("own toolbar and selection")
            << Keys{{"ChatToolbarColor", "10,20,30"}, {"ChatSelectionColor", "1,2,3"}, {"BorderColor", "200,0,0"}}
            << white << white << QColor(0, 0, 0) << QColor(128, 128, 128) << QColor(10, 20, 30) << QColor(1, 2, 3);
    }
    void colours()
    {
        // The Keys alias is needed here: the comma in QMap<QString, QString> would split the
        // macro's arguments.
        QFETCH(Keys, keys);
        QFETCH(QColor, base);
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        QFETCH(QColor, name);
        QFETCH(QColor, toolbar);
        QFETCH(QColor, selection);
        QApplication::setPalette(paletteWithBase(base));
        // Counts up over the rows, so each one loads a skin with a name of its own: colours1,
        // colours2 and so on.
        static int row = 0;
        TestSkin::use(QStringLiteral("colours%1").arg(++row), keys);
        ChatWindow window(ben, QStringLiteral("Ben"));
        ChatWindowProbe probe(window);
        QCOMPARE(probe.chatBackground(), background);
        QCOMPARE(probe.chatTextColor(), text);
        QCOMPARE(probe.nameColor(), name);
        QCOMPARE(probe.toolbarColor(), toolbar);
        // Without a BorderColor key the border is 1,72,178 on light and dark desktops alike.
        QCOMPARE(probe.borderColor(), keys.contains("BorderColor") ? QColor(200, 0, 0) : QColor(1, 72, 178));
        // The casts give the braced list one element type; the two pointers have different
        // classes.
        for (QWidget *widget : {static_cast<QWidget *>(probe.input()), static_cast<QWidget *>(probe.commandList())}) {
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                const QPalette palette = widget->palette();
                QCOMPARE(palette.color(group, QPalette::Base), background);
                QCOMPARE(palette.color(group, QPalette::Text), text);
                QCOMPARE(palette.color(group, QPalette::Highlight), selection);
                // Selected text keeps the normal text colour, so the selection colour has to be
                // readable behind it.
                QCOMPARE(palette.color(group, QPalette::HighlightedText), text);
            }
        }
    }

    // The menu bar takes its colours from the application palette. Each role gets a different
    // value, so two roles mixed up would show in the style sheet text.
    void menuBarStyle()
    {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Window, QColor(0x10, 0x20, 0x30));
        palette.setColor(QPalette::WindowText, QColor(0x40, 0x50, 0x60));
        palette.setColor(QPalette::Highlight, QColor(0x70, 0x80, 0x90));
        palette.setColor(QPalette::HighlightedText, QColor(0xa0, 0xb0, 0xc0));
        QApplication::setPalette(palette);
        ChatWindow window(ben, QStringLiteral("Ben"));
        QCOMPARE(ChatWindowProbe(window).menuBar()->styleSheet(),
                 QStringLiteral("QMenuBar { background: #102030; color: #405060; }"
                                "QMenuBar::item { padding: 3px 4px; background: transparent; }"
                                "QMenuBar::item:selected { background: #708090; color: #a0b0c0; }"));
    }

    // The read-only notice is the input's text colour at 60 % opacity.
    void readOnlyLabel()
    {
        TestSkin::use(QStringLiteral("readonly1"), {{"ChatTextColor", "10,20,30"}});
        ChatWindow window(ben, QStringLiteral("Ben"));
        window.setReadOnly(true);
        QLabel *label = ChatWindowProbe(window).readOnlyLabel();
        // 153 is 60 % of 255, the full alpha.
        QCOMPARE(label->palette().color(QPalette::Active, QPalette::Text), QColor(10, 20, 30, 153));
        QCOMPARE(label->palette().color(QPalette::Disabled, QPalette::Text), QColor(10, 20, 30, 153));
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->backgroundRole(), QPalette::Base);

        TestSkin::use(QStringLiteral("readonly2"), {{"ChatTextColor", "40,50,60"}});
        // The label pointer from before is used again below: loadSkin has to recolour the existing
        // label.
        window.loadSkin();
        QCOMPARE(label->palette().color(QPalette::Active, QPalette::Text), QColor(40, 50, 60, 153));
    }

    // The contact list calls loadSkin on open windows after a skin change.
    void reloaded()
    {
        TestSkin::use(QStringLiteral("first"), {{"BorderColor", "10,10,10"}});
        ChatWindow window(ben, QStringLiteral("Ben"));
        ChatWindowProbe probe(window);
        QCOMPARE(probe.borderColor(), QColor(10, 10, 10));
        TestSkin::use(QStringLiteral("second"), {{"BorderColor", "20,30,40"}, {"ChatBackGroundColor", "0,0,0"}});
        window.loadSkin();
        QCOMPARE(probe.borderColor(), QColor(20, 30, 40));
        QCOMPARE(probe.chatBackground(), QColor(0, 0, 0));
        // The input has a palette of its own, which must be refreshed along with the colours the
        // window paints with.
        QCOMPARE(probe.input()->palette().color(QPalette::Base), QColor(0, 0, 0));
    }
};

// The .moc file is included at the end because a Q_OBJECT class defined in a .cpp file needs its
// generated code compiled in the same file.
QUILLOR_TEST_MAIN(TestChatSkin)
#include "tst_chatskin.moc"
