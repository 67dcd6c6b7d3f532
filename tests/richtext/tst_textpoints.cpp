/*
 * Checks how TextPoints cuts text to a pixel width and what font and metrics it holds after its
 * setters run. The cutting tests set the font, then the text, then the width, because setWidth is
 * the step that turns `text` into `shown` while `text` itself stays whole. Rooms are measured from
 * sample strings instead of being written as pixel counts, so the expected cuts follow from the
 * font's own advances.
 */
#include "support/TestMain.h"

#include "foundation/AppFontFamily.h"
#include "richtext/TextPoints.h"

#include <QFontMetrics>

namespace {

const QString family = QStringLiteral("DejaVu Sans");

// Both letters lie outside the basic plane, so each takes two UTF-16 units: U+1D54E is D835 DD4E
// and U+1D544 is D835 DD44. A cut by unit count could therefore land inside a letter.
const QString letterW = QString::fromUcs4(U"\U0001D54E");
const QString letterM = QString::fromUcs4(U"\U0001D544");

} // namespace

// QtTest runs a slot once for every row added by the slot of the same name ending in _data, and
// once if there is none.
class TestTextPoints : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults()
    {
        const TextPoints points;
        QCOMPARE(points.font.family(), appFontFamily());
        QCOMPARE(points.font.pointSize(), 10);
        QCOMPARE(points.font.weight(), 400);
        QVERIFY(!points.font.italic());
        QCOMPARE(points.metrics.height(), QFontMetrics(points.font).height());
        QCOMPARE(points.color, QColor(0, 0, 0));
        QVERIFY(points.text.isEmpty());
        QVERIFY(points.shown.isEmpty());
        QCOMPARE(points.width, 0);
    }

    void setWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fitting"); // the width is this text's advance
        QTest::addColumn<QString>("shown");
        QTest::newRow("fits exactly") << "Signed in" << "Signed in" << "Signed in";
        // The prefix gives way to the dots: "abc..." fills the room exactly, so five of the eight
        // letters go.
        QTest::newRow("cut to a prefix") << "abcdefgh" << "abc..." << "abc...";
        QTest::newRow("dots alone") << "abcdefgh" << "..." << "...";
        QTest::newRow("two dots") << "abcdefgh" << ".." << "..";
        QTest::newRow("one dot") << "abcdefgh" << "." << ".";
        QTest::newRow("nothing fits") << "abcdefgh" << "" << "";
        QTest::newRow("empty text") << "" << "" << "";
        // Relies on W being wider than two dots in this font; otherwise the text would fit and be
        // shown whole.
        QTest::newRow("single unit too wide") << "W" << ".." << "..";
        // A lone high surrogate measures narrower than the wide letter, so
        // only the pair rule keeps it from being shown.
        QTest::newRow("astral letter kept whole")
            << "ab" + letterW + letterW << "ab" + letterW + "..." << "ab" + letterW + "...";
    }

    void setWidth()
    {
        QFETCH(QString, text);
        QFETCH(QString, fitting);
        QFETCH(QString, shown);
        TextPoints points;
        points.setFont(family, 10, 400);
        points.setText(text);
        // Until setWidth is called the text shows uncut, even though no room has been given yet.
        QCOMPARE(points.shown, text);
        // Measured after setFont, because the advance has to come from the font that setWidth will
        // measure with.
        points.setWidth(points.metrics.horizontalAdvance(fitting));
        QCOMPARE(points.width, points.metrics.horizontalAdvance(fitting));
        QCOMPARE(points.shown, shown);
        QCOMPARE(points.text, text);
    }

    // The room is the advance of `room` plus `delta`; what shows is worked
    // out by hand: the longest prefix (a surrogate pair whole) that fits with
    // "...", then "..", ".", nothing.
    void roomGivesShown_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("room");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QString>("shown");
        const QString name = QStringLiteral("Evening plans chat");
        QTest::newRow("whole") << name << name << 0 << name;
        QTest::newRow("room to spare") << name << name << 40 << name;
        QTest::newRow("prefix") << name << "Evening pla..." << 0 << "Evening pla...";
        // A spare pixel is too little for another letter, so the cut stays where it was.
        QTest::newRow("prefix, a pixel more") << name << "Evening pla..." << 1 << "Evening pla...";
        // One pixel short of "Evening pla..." costs a whole letter: the longest prefix that still
        // fits is "Evening pl".
        QTest::newRow("prefix, a pixel less") << name << "Evening pla..." << -1 << "Evening pl...";
        // The space before the dots is kept; the prefix is not trimmed.
        QTest::newRow("cut at the space") << name << "Evening ..." << 0 << "Evening ...";
        QTest::newRow("first letter") << name << "E..." << 0 << "E...";
        // With no room for even one letter and three dots, the prefix becomes empty and the dots
        // stand alone.
        QTest::newRow("three dots") << name << "E..." << -1 << "...";
        QTest::newRow("two dots") << name << "..." << -1 << "..";
        QTest::newRow("one dot") << name << ".." << -1 << ".";
        QTest::newRow("nothing") << name << "." << -1 << "";
        // The empty string has advance 0, so the room is -3, which must give an empty result just
        // as 0 does.
        QTest::newRow("negative room") << name << "" << -3 << "";
        const QString letters = "x" + letterW + letterM + "y" + letterW;
        QTest::newRow("astral pair whole") << letters << "x" + letterW + letterM + "..." << 0
                                           << "x" + letterW + letterM + "...";
        // The wanted prefix drops from five units (x and two pairs) to three (x and one pair).
        // Stopping at four would leave a lone high surrogate.
        QTest::newRow("astral pair never halved") << letters << "x" + letterW + letterM + "..." << -1
                                                  << "x" + letterW + "...";
        QTest::newRow("empty text") << "" << "" << 0 << "";
    }

    void roomGivesShown()
    {
        QFETCH(QString, text);
        QFETCH(QString, room);
        QFETCH(int, delta);
        QFETCH(QString, shown);
        TextPoints points;
        points.setFont(family, 10, 400);
        points.setText(text);
        // Measured with a separately built font instead of points.metrics, so the row also fails
        // if setFont sets up a font with other advances.
        points.setWidth(QFontMetrics(QFont(family, 10, 400, false)).horizontalAdvance(room) + delta);
        QCOMPARE(points.shown, shown);
    }

    void setFontKeepsShownUntilSetWidth()
    {
        const QString text = QStringLiteral("A status message that is long");
        const QFontMetrics small(QFont(family, 8, 400, false));
        const QFontMetrics large(QFont(family, 16, 400, false));
        // One pixel width serves both sizes: it holds four characters and the dots at 16 points,
        // and more at 8.
        const int width = large.horizontalAdvance(QStringLiteral("A st..."));
        // The fixture: at 8 points "A status ..." fits that room and one more
        // letter does not.
        QVERIFY(small.horizontalAdvance(QStringLiteral("A status ...")) <= width);
        // Without this upper bound a longer prefix could fit at 8 points, and the expected text
        // below would be wrong.
        QVERIFY(small.horizontalAdvance(QStringLiteral("A status m...")) > width);
        TextPoints points;
        // Weight 50 becomes 400, as legacyWeights checks, so this font matches the one `small`
        // measures.
        points.setFont(family, 8, 50);
        points.setText(text);
        points.setWidth(width);
        QCOMPARE(points.shown, QStringLiteral("A status ..."));
        points.setFont(family, 16, 50);
        QCOMPARE(points.shown, QStringLiteral("A status ..."));
        // The width is the same as before, yet the call must cut again, so setWidth cannot return
        // early on an unchanged value.
        points.setWidth(width);
        QCOMPARE(points.shown, QStringLiteral("A st..."));
    }

    void setFontDropsUnderline()
    {
        TextPoints points;
        points.setUnderline(true);
        QVERIFY(points.font.underline());
        QVERIFY(points.metrics == QFontMetrics(points.font));
        // setFont replaces the font outright instead of adjusting the old one, so the underline
        // has to be set again after it.
        points.setFont(family, 11, 50);
        QVERIFY(!points.font.underline());
        QCOMPARE(points.font.pointSize(), 11);
        QVERIFY(points.metrics == QFontMetrics(points.font));
    }

    void legacyWeights_data()
    {
        QTest::addColumn<int>("weight");
        QTest::addColumn<int>("qtWeight");
        QTest::newRow("87") << 87 << 900;
        QTest::newRow("81") << 81 << 800;
        QTest::newRow("75") << 75 << 700;
        QTest::newRow("63") << 63 << 600;
        QTest::newRow("57") << 57 << 500;
        QTest::newRow("50") << 50 << 400;
        QTest::newRow("25") << 25 << 300;
        // Below 25 the result falls straight to 100, with no step at 200.
        QTest::newRow("24") << 24 << 100;
        // Values from 100 up are already on the new scale and pass through; treating 100 as "87 or
        // more" would wrongly give 900.
        QTest::newRow("100") << 100 << 100;
        QTest::newRow("300") << 300 << 300;
    }

    void legacyWeights()
    {
        QFETCH(int, weight);
        QFETCH(int, qtWeight);
        TextPoints points;
        points.setFont(family, 10, weight);
        QCOMPARE(points.font.weight(), qtWeight);
        QCOMPARE(points.font.family(), family);
        QVERIFY(!points.font.italic());
    }
};

QUILLOR_TEST_MAIN(TestTextPoints)
#include "tst_textpoints.moc"
