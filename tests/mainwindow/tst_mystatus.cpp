/*
 * Draws the MyStatus header off screen and compares its pixels, and reads its texts, layout, menu
 * and signals through its getters. The vertical positions rest on a header 37 pixels high, and
 * many horizontal ones are counted from the right edge. A known skin is needed for the colours:
 * initTestCase picks a white one, and a test that uses another grabs its picture, puts the white
 * one back and then compares. That order matters because a failed comparison leaves the test at
 * once.
 */
#include "support/TestMain.h"

#include "TestSkin.h"
#include "foundation/AppFontFamily.h"
#include "foundation/DataDirectory.h"
#include "foundation/Settings.h"
#include "mainwindow/MyStatus.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTranslator>

namespace {
// The header as the central view sizes it in a window of normal height.
constexpr int headerHeight = 37;

// A translator of a few of the header's texts, standing in for a language file.
class SpanishTexts : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string tells Qt that this translator has no text, so texts of other classes stay
        // as they are.
        if (QLatin1String(context) != QLatin1String("MyStatus"))
            return QString();
        static const QHash<QString, QString> texts{
            {QStringLiteral("My Status:"), QStringLiteral("Mi estado:")},
            {QStringLiteral("Online"), QStringLiteral("Conectado")},
            {QStringLiteral("Away"), QStringLiteral("Ausente")},
            {QStringLiteral("Appear Offline"), QStringLiteral("Desconectado")},
            {QStringLiteral("Change My Name..."), QStringLiteral("Cambiar mi nombre...")},
        };
        // A text missing from the table gives a null string as well and so stays in English.
        return texts.value(QString::fromUtf8(source));
    }
    // A QTranslator that has loaded no file reports itself empty; the texts here come from the
    // table, so it has to say otherwise.
    bool isEmpty() const override { return false; }
};

QImage grabbed(MyStatus &header)
{
    // Two QImages of different formats can compare unequal although they look the same, so the
    // grabbed picture gets the format of the expected ones.
    return header.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The presence picture as the header should show it at (1, 1): the skin file over
// the background; only the background when `file` is empty.
QImage expectedPicture(const QString &file, const QColor &background)
{
    QImage image(30, 34, QImage::Format_RGB32);
    // A new QImage has undefined contents, and the skin picture may be transparent or smaller than
    // the area, so the background goes in first.
    image.fill(background);
    // The block ends the painter before the image is returned.
    if (!file.isEmpty()) {
        QPainter painter(&image);
        painter.drawImage(0, 0, QImage(dataPath(QStringLiteral("skins/default/") + file)));
    }
    return image;
}

QList<int> emitted(const QSignalSpy &spy)
{
    // Takes the first argument of each emission in order, so that one comparison covers number,
    // values and order.
    QList<int> values;
    for (const QList<QVariant> &args : spy)
        values << args.at(0).toInt();
    return values;
}
}

class TestMyStatus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        Settings::load();
        useSkin(QStringLiteral("255,255,255"));
    }

    void showStatus_data()
    {
        QTest::addColumn<QList<int>>("statuses");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("picture");

        QTest::newRow("nothing yet") << QList<int>{} << "" << "";
        QTest::newRow("connecting only") << QList<int>{2} << "" << "";
        QTest::newRow("online") << QList<int>{0} << "(Online)" << "onlinehigh.png";
        QTest::newRow("automatic away") << QList<int>{1} << "(Away)" << "awayhigh.png";
        QTest::newRow("appear offline") << QList<int>{3} << "(Appear Offline)" << "offlinehigh.png";
        // An unknown status leaves word and picture alone, but status() still reports the 5: what
        // is shown and what was last set are kept apart.
        QTest::newRow("unknown keeps online") << QList<int>{0, 5} << "(Online)" << "onlinehigh.png";
        // Word and picture stay at away while status() goes to 2.
        QTest::newRow("connecting keeps away") << QList<int>{1, 2} << "(Away)" << "awayhigh.png";
        QTest::newRow("back online") << QList<int>{3, 1, 0} << "(Online)" << "onlinehigh.png";
    }

    void showStatus()
    {
        QFETCH(QList<int>, statuses);
        QFETCH(QString, word);
        QFETCH(QString, picture);

        MyStatus header;
        header.resize(300, headerHeight);
        // 2 is the state of a header that has been told nothing, the same number as for
        // connecting.
        QCOMPARE(header.status(), 2);
        for (int s : statuses)
            header.showStatus(s);
        QCOMPARE(header.status(), statuses.isEmpty() ? 2 : statuses.last());
        QCOMPARE(header.statusWord(), word);
        // The area covers columns 1 to 30 and rows 1 to 34. It shares row 34 with the colour bar,
        // but the bar starts at column 32 and stays out of it.
        QCOMPARE(grabbed(header).copy(1, 1, 30, 34), expectedPicture(picture, Qt::white));
    }

    void colourBarAndArrow_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("colour");

        const QColor white(255, 255, 255);
        const QColor black(0, 0, 0);
        const QString light = QStringLiteral("255,255,255");
        // Rows 34, 35 and 36 are the bottom three of a 37-pixel header.
        QTest::newRow("300: left of the bar") << 300 << light << QPoint(31, 35) << white;
        // With L as the width, but at least 171, yellow runs from 32 to L - 68, red starts at L -
        // 67, blue at L - 45 and green at L - 23, ending at L - 2. For 300 that is 233, 255, 277
        // and 298. The rows below test both sides of these borders.
        QTest::newRow("300: yellow top") << 300 << light << QPoint(32, 34) << QColor(255, 255, 51);
        QTest::newRow("300: yellow middle") << 300 << light << QPoint(100, 35) << QColor(251, 218, 48);
        QTest::newRow("300: yellow bottom end") << 300 << light << QPoint(232, 36) << QColor(255, 204, 51);
        QTest::newRow("300: red top") << 300 << light << QPoint(233, 34) << QColor(247, 163, 16);
        QTest::newRow("300: red middle end") << 300 << light << QPoint(254, 35) << QColor(255, 0, 0);
        QTest::newRow("300: red bottom") << 300 << light << QPoint(240, 36) << QColor(204, 0, 0);
        QTest::newRow("300: blue top") << 300 << light << QPoint(255, 34) << QColor(51, 153, 204);
        QTest::newRow("300: blue middle") << 300 << light << QPoint(276, 35) << QColor(51, 102, 204);
        QTest::newRow("300: blue bottom") << 300 << light << QPoint(260, 36) << QColor(43, 41, 144);
        QTest::newRow("300: green top") << 300 << light << QPoint(277, 34) << QColor(153, 204, 153);
        QTest::newRow("300: green middle") << 300 << light << QPoint(290, 35) << QColor(115, 188, 136);
        QTest::newRow("300: green bottom end") << 300 << light << QPoint(298, 36) << QColor(15, 141, 48);
        QTest::newRow("300: right of the bar") << 300 << light << QPoint(299, 35) << white;
        QTest::newRow("300: above the bar") << 300 << light << QPoint(100, 33) << white;

        // Narrower than 171: laid out as 171 wide, the green runs past the edge.
        QTest::newRow("150: yellow end") << 150 << light << QPoint(103, 34) << QColor(255, 255, 51);
        // 171 - 67 = 104, where a layout for the real width of 150 would start red at 83.
        QTest::newRow("150: red start") << 150 << light << QPoint(104, 34) << QColor(247, 163, 16);
        QTest::newRow("150: red end") << 150 << light << QPoint(125, 35) << QColor(255, 0, 0);
        QTest::newRow("150: blue start") << 150 << light << QPoint(126, 36) << QColor(43, 41, 144);
        QTest::newRow("150: blue end") << 150 << light << QPoint(147, 34) << QColor(51, 153, 204);
        QTest::newRow("150: green start") << 150 << light << QPoint(148, 35) << QColor(115, 188, 136);
        // Green would end at 169, but the header's last column is 149, so it is cut off there.
        QTest::newRow("150: last column") << 150 << light << QPoint(149, 36) << QColor(15, 141, 48);

        // The triangle: rows 22 to 26 (H - 15 to H - 11).
        QTest::newRow("arrow top left") << 300 << light << QPoint(32, 22) << black;
        // The top row spans columns 32 to 40, and each row below loses one pixel at both ends
        // until column 36 alone is left in row 26.
        QTest::newRow("arrow top right") << 300 << light << QPoint(40, 22) << black;
        QTest::newRow("arrow right of top") << 300 << light << QPoint(41, 22) << white;
        QTest::newRow("arrow left of row 2") << 300 << light << QPoint(32, 23) << white;
        QTest::newRow("arrow row 2") << 300 << light << QPoint(33, 23) << black;
        QTest::newRow("arrow row 3 end") << 300 << light << QPoint(38, 24) << black;
        QTest::newRow("arrow row 4") << 300 << light << QPoint(35, 25) << black;
        // Row 25 spans 35 to 37, so 38 is the first column outside on the right.
        QTest::newRow("arrow row 4 outside") << 300 << light << QPoint(38, 25) << white;
        QTest::newRow("arrow tip") << 300 << light << QPoint(36, 26) << black;
        QTest::newRow("beside the tip") << 300 << light << QPoint(37, 26) << white;
        QTest::newRow("below the tip") << 300 << light << QPoint(36, 27) << white;
        QTest::newRow("above the arrow") << 300 << light << QPoint(36, 21) << white;

        // On a dark background the default black text turns white.
        const QString dark = QStringLiteral("30,30,30");
        // The point lies where the presence picture would be; with no status set, the plain
        // background shows through.
        QTest::newRow("dark background") << 300 << dark << QPoint(20, 20) << QColor(30, 30, 30);
        QTest::newRow("dark arrow") << 300 << dark << QPoint(36, 26) << white;
        // The bar's colours do not come from the skin's text colour, so the switch to white must
        // not reach them.
        QTest::newRow("dark bar keeps its colours") << 300 << dark << QPoint(233, 35) << QColor(255, 0, 0);
    }

    void colourBarAndArrow()
    {
        QFETCH(int, width);
        QFETCH(QString, background);
        QFETCH(QPoint, at);
        QFETCH(QColor, colour);

        // The skin has to be in use before the header is made and drawn.
        useSkin(background);
        MyStatus header;
        header.resize(width, headerHeight);
        const QImage image = grabbed(header);
        // Put back before the comparison: a failed QCOMPARE returns at once and would leave the
        // dark skin to the following tests.
        useSkin(QStringLiteral("255,255,255"));
        QCOMPARE(image.pixelColor(at), colour);
    }

    void decoration()
    {
        // linux.png (40 x 19) sits with its left edge at L - 3 - 40 and its top at H - 7 - 19.
        const QImage logo(dataPath(QStringLiteral("skins/default/linux.png")));
        // The positions below are worked out from this size, so another picture should fail here
        // and not as a puzzling pixel difference.
        QCOMPARE(logo.size(), QSize(40, 19));
        QImage expected(40, 19, QImage::Format_RGB32);
        expected.fill(Qt::white);
        // The temporary painter is gone at the end of the statement, so the image is finished when
        // it is compared.
        QPainter(&expected).drawImage(0, 0, logo);

        MyStatus wide;
        wide.resize(300, headerHeight);
        // 300 - 3 - 40 = 257 and 37 - 7 - 19 = 11.
        QCOMPARE(grabbed(wide).copy(257, 11, 40, 19), expected);

        // At 150 pixels it is placed for 171 and its right part falls off the edge.
        MyStatus narrow;
        narrow.resize(150, headerHeight);
        // 171 - 3 - 40 = 128, and from there to the edge at 150 just 22 of the 40 columns fit,
        // which are compared with the left 22 of the picture.
        QCOMPARE(grabbed(narrow).copy(128, 11, 22, 19), expected.copy(0, 0, 22, 19));
    }

    void textLayout_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("nameWhole");
        QTest::addColumn<bool>("wordWhole");

        QTest::newRow("short name") << 300 << "Robin" << 0 << true << true;
        QTest::newRow("long name is shortened")
            << 300 << "Bartholomew Featherstonehaugh of the Western Isles" << 3 << false << true;
        // The right limit is 110 - 43 = 67. The word is wider than the 14 pixels from 53 to 67, so
        // it starts at 53, gets cut, and leaves the name a width of 0.
        QTest::newRow("no room for the word") << 110 << "Robin" << 3 << false << false;
        // Without a status the word is empty, and an empty text counts as shown whole.
        QTest::newRow("no status yet") << 300 << "Robin" << 2 << true << true;
    }

    void textLayout()
    {
        QFETCH(int, width);
        QFETCH(QString, name);
        QFETCH(int, status);
        QFETCH(bool, nameWhole);
        QFETCH(bool, wordWhole);

        MyStatus header;
        header.resize(width, headerHeight);
        header.setName(name);
        header.showStatus(status);
        // The picture itself is not needed. Grabbing delivers the pending resize and paints the
        // header, which has never been shown, so the points read below belong to this width and
        // these texts.
        grabbed(header);

        const TextPoints &nameText = header.namePoints();
        const TextPoints &word = header.statusPoints();
        QCOMPARE(nameText.text, name);
        // `text` keeps the full name and `shown` is what fits, so comparing the two tells whether
        // it was shortened.
        QCOMPARE(nameText.shown == name, nameWhole);
        QCOMPARE(word.shown == word.text, wordWhole);
        // Three plain dots are expected, not the single ellipsis character. The case without room
        // for the word is left out, as nothing of the name is shown there.
        if (!nameWhole && wordWhole)
            QVERIFY(nameText.shown.endsWith(QLatin1String("...")));

        // Fonts: the name 12 points semi-bold, the caption and the word 10 points regular.
        QCOMPARE(nameText.font.family(), appFontFamily());
        QCOMPARE(nameText.font.pointSize(), 12);
        QCOMPARE(nameText.font.weight(), QFont::DemiBold);
        QCOMPARE(word.font.pointSize(), 10);
        QCOMPARE(word.font.weight(), QFont::Normal);
        QCOMPARE(header.captionPoints().font.pointSize(), 10);

        // R = W - 3 - 40 is the right limit of the texts; the word starts at m.
        const int right = width - 43;
        const int wordWidth = QFontMetrics(word.font).horizontalAdvance(word.text);
        const int nameWidth = QFontMetrics(nameText.font).horizontalAdvance(name);
        // The word moves left from the limit by its own width, but not past 53, where the name
        // starts. A short name pulls it further left, to 4 pixels behind the name's end: a name 40
        // wide puts it at 97 if the word leaves that much room.
        const int m = std::min(std::max(right - wordWidth, 53), nameWidth + 57);
        QCOMPARE(word.width, right - m);
        QCOMPARE(nameText.width, m - 53);
        QCOMPARE(header.captionPoints().width, width - 53);
        // Makes sure that the long name was shortened for the word's sake: the word takes its full
        // width and the name gets the rest.
        if (status == 3 && !nameWhole && wordWhole)
            QCOMPARE(m, right - wordWidth);
        if (!wordWhole)
            QCOMPARE(nameText.shown, QString());
    }

    void textsDrawn()
    {
        // Caption grey from x 52, name and word in the text colour from x 53.
        MyStatus header;
        header.resize(300, headerHeight);
        header.setName(QStringLiteral("Robin"));
        header.showStatus(0);
        const QImage image = grabbed(header);

        // Fonts differ between systems, so no exact letter pixels are compared; it is enough
        // whether any pixel of the area passes the test. The right and bottom edges are included.
        auto inkIn = [&](const QRect &area, auto accept) {
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (accept(image.pixelColor(x, y)))
                        return true;
            return false;
        };
        // Equal channels between 91 and 199 fit the caption's 128 and leave out white as well as
        // black text.
        auto grey = [](const QColor &c) {
            return c.red() == c.green() && c.green() == c.blue() && c.red() < 200 && c.red() > 90;
        };
        auto dark = [](const QColor &c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60; };
        // The caption's line lies above row 12, the name's from row 12.
        QVERIFY(inkIn(QRect(52, 0, 80, 11), grey));
        // Columns 31 to 51, between the picture and the caption, must hold no caption ink.
        QVERIFY(!inkIn(QRect(31, 0, 21, 11), grey));
        QVERIFY(inkIn(QRect(53, 12, 60, 18), dark));
        // Starts at column 42 because the black arrow reaches to 40, and ends at row 32, above the
        // colour bar.
        QVERIFY(!inkIn(QRect(42, 0, 10, 33), dark));
    }

    void mouseOpensMenu_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("opens");

        QTest::newRow("left") << Qt::LeftButton << true;
        QTest::newRow("right") << Qt::RightButton << true;
        QTest::newRow("middle") << Qt::MiddleButton << false;
        QTest::newRow("back") << Qt::BackButton << false;
    }

    void mouseOpensMenu()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, opens);

        QWidget window;
        window.resize(320, 100);
        auto *header = new MyStatus(&window);
        // The header is set off from the window's corner, so a menu placed without mapping to the
        // screen would miss its place.
        header->setGeometry(3, 8, 300, headerHeight);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // A release without a press is sent, so it is the release that opens the menu.
        QTest::mouseRelease(header, button, {}, QPoint(150, 20));
        QMenu *menu = header->statusMenu();
        QCOMPARE(menu->isVisible(), opens);
        if (opens) {
            QCOMPARE(QApplication::activePopupWidget(), menu);
            // The corner belongs at column 19 of the header's last row, so the menu overlaps the
            // header by one row.
            QCOMPARE(menu->geometry().topLeft(), header->mapToGlobal(QPoint(19, headerHeight - 1)));
            // An open popup grabs the input, so it is closed before the window goes away.
            menu->hide();
        }
    }

    void menuActions()
    {
        MyStatus header;
        QMenu *menu = header.statusMenu();
        const QList<QAction *> items = menu->actions();
        QCOMPARE(items.size(), 4);
        // For the two presence items the action's number is also the status it asks for; 9 stands
        // apart as the change of name.
        QCOMPARE(items.at(0), header.action(0));
        QCOMPARE(items.at(1), header.action(3));
        QVERIFY(items.at(2)->isSeparator());
        QCOMPARE(items.at(3), header.action(9));
        QCOMPARE(items.at(0)->text(), QStringLiteral("Online"));
        QCOMPARE(items.at(1)->text(), QStringLiteral("Appear Offline"));
        QCOMPARE(items.at(3)->text(), QStringLiteral("Change My Name..."));
        QVERIFY(!items.at(0)->icon().isNull());
        QVERIFY(!items.at(1)->icon().isNull());
        // The separator is included. Picking an entry sends a request, so no entry carries a mark
        // of the current state.
        for (QAction *a : items)
            QVERIFY(!a->isCheckable());

        QSignalSpy status(&header, &MyStatus::setStatus);
        QSignalSpy rename(&header, &MyStatus::personalSettings);
        header.showStatus(0);
        // The header already shows 0, and asking for it twice must still emit twice: requests are
        // not filtered by the current status.
        header.action(0)->trigger();
        header.action(0)->trigger();
        header.action(3)->trigger();
        QCOMPARE(emitted(status), (QList<int>{0, 0, 3}));
        QCOMPARE(rename.count(), 0);
        header.action(9)->trigger();
        QCOMPARE(rename.count(), 1);
        // Still the three from before, so the change of name does not also ask for a status.
        QCOMPARE(status.count(), 3);
        // Picking never changes what the header shows; the connection answers that.
        QCOMPARE(header.status(), 0);
    }

    void languageChange()
    {
        MyStatus header;
        header.resize(300, headerHeight);
        header.showStatus(1);
        SpanishTexts spanish;
        QCoreApplication::installTranslator(&spanish);
        header.loadLanguage();
        // Removed before the checks, which shows that the header keeps the texts loadLanguage()
        // fetched and does not translate them when they are read.
        QCoreApplication::removeTranslator(&spanish);

        // The table holds the bare "Ausente"; the brackets are put around the translated word.
        QCOMPARE(header.statusWord(), QStringLiteral("(Ausente)"));
        QCOMPARE(header.captionPoints().text, QStringLiteral("Mi estado:"));
        QCOMPARE(header.action(0)->text(), QStringLiteral("Conectado"));
        QCOMPARE(header.action(3)->text(), QStringLiteral("Desconectado"));
        QCOMPARE(header.action(9)->text(), QStringLiteral("Cambiar mi nombre..."));
        // The word was rebuilt from the kept status, which the reload must not reset.
        QCOMPARE(header.status(), 1);

        // With the translator gone, the same call has to bring back the English source texts.
        header.loadLanguage();
        QCOMPARE(header.statusWord(), QStringLiteral("(Away)"));
        QCOMPARE(header.captionPoints().text, QStringLiteral("My Status:"));
    }

    void skinColours()
    {
        TestSkin::use(QStringLiteral("coloured"),
                      {{QStringLiteral("BackGroundColor"), QStringLiteral("240,248,255")},
                       {QStringLiteral("StatusTextColor"), QStringLiteral("10,20,200")},
                       {QStringLiteral("StatusLabelColor"), QStringLiteral("0,128,0")}});
        MyStatus header;
        header.resize(300, headerHeight);
        header.setName(QStringLiteral("Robin"));
        const QImage image = grabbed(header);
        // The header keeps the colours it has taken, so the points below can still be read after
        // the skin has changed.
        useSkin(QStringLiteral("255,255,255"));

        QCOMPARE(image.pixelColor(20, 20), QColor(240, 248, 255));
        // The arrow's tip, which shares the text colour with the name and the word, while the
        // caption has a key of its own.
        QCOMPARE(image.pixelColor(36, 26), QColor(10, 20, 200));
        QCOMPARE(header.namePoints().color, QColor(10, 20, 200));
        QCOMPARE(header.statusPoints().color, QColor(10, 20, 200));
        QCOMPARE(header.captionPoints().color, QColor(0, 128, 0));
    }

    void widgetSetUp()
    {
        MyStatus header;
        // With this attribute Qt does not clear the background first, so the header has to paint
        // each pixel itself or old contents would remain.
        QVERIFY(header.testAttribute(Qt::WA_OpaquePaintEvent));
        QCOMPARE(header.cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(header.cursor().hotSpot(), QPoint(5, 0));
        QCOMPARE(header.captionPoints().text, QStringLiteral("My Status:"));
        // The white skin sets no label colour, so this is the default grey that textsDrawn() looks
        // for.
        QCOMPARE(header.captionPoints().color, QColor(128, 128, 128));
        header.setName(QStringLiteral("Ada"));
        QCOMPARE(header.name(), QStringLiteral("Ada"));
    }

private:
    // One skin per background: a skin.conf rewritten within one clock tick could be
    // served from the skin cache unchanged.
    static void useSkin(const QString &background)
    {
        // The white background gives the name "plain-255-255-255". replace() changes the string it
        // is called on, hence the copy of the const argument.
        TestSkin::use(QStringLiteral("plain-") + QString(background).replace(QLatin1Char(','), QLatin1Char('-')),
                      {{QStringLiteral("BackGroundColor"), background}});
    }
};

QUILLOR_TEST_MAIN(TestMyStatus)
#include "tst_mystatus.moc"
