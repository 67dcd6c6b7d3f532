/*
 * Tests ScreenArea as plain calculation: text from the desktop shell becomes a list of panels, and
 * a screen's geometry, its available area and such an answer become the rectangle left free. Both
 * steps are driven by tables, where a _data() slot fills the rows that the slot of the same name
 * fetches. A missing answer and an answer without panels are different inputs: the first keeps a
 * margin at an unreserved bottom edge, the second does not. The last two slots go through the
 * overload taking a screen, once with null and once without a session bus.
 */
#include "support/TestMain.h"

#include "contacts/ScreenArea.h"

#include <climits>

// Lets an optional panel list travel as a column of freeArea_data() and come back through QFETCH.
Q_DECLARE_METATYPE(ScreenArea::Panels)

namespace {
// Flattens panels to "edge:thickness:x,y,widthxheight", joined by spaces, so a row can state its
// expected list as text and a failure prints both lists. An empty list gives an empty string.
QString describe(const QList<ScreenArea::Panel> &panels)
{
    QStringList parts;
    for (const ScreenArea::Panel &p : panels)
        parts << QStringLiteral("%1:%2:%3,%4,%5x%6")
                     .arg(int(p.edge))
                     .arg(p.thickness)
                     .arg(p.screen.x())
                     .arg(p.screen.y())
                     .arg(p.screen.width())
                     .arg(p.screen.height());
    return parts.join(QLatin1Char(' '));
}

// Builds an answer through the real reader. Even for empty text the returned list fills the
// optional, so panels("") means "answered, no panels", while ScreenArea::Panels() means "no
// answer".
ScreenArea::Panels panels(const QString &text)
{
    return ScreenArea::parsePanels(text);
}

// One panel as given, without the reader's checks.
ScreenArea::Panels panel(Qt::Edge edge, int thickness, const QRect &screen)
{
    return QList<ScreenArea::Panel>{ScreenArea::Panel{edge, thickness, screen}};
}
}

class TestScreenArea : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Edges: 1 top, 2 left, 4 right, 8 bottom.
    void parsePanels_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("panels");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("one bottom panel") << "bottom 44 0 0 1920 1080\n" << "8:44:0,0,1920x1080";
        QTest::newRow("every edge, in order")
            << "top 30 0 0 1920 1080\nleft 50 0 0 1920 1080\nright 7 1920 0 1280 1024\nbottom 1 -5 -6 10 20"
            << "1:30:0,0,1920x1080 2:50:0,0,1920x1080 4:7:1920,0,1280x1024 8:1:-5,-6,10x20";
        QTest::newRow("extra spaces and empty lines") << "\n\n  top   30 0 0  1920 1080  \n\n" << "1:30:0,0,1920x1080";
        // A location other than the four lower-case edge names drops the whole line; no edge is
        // assumed in its place.
        QTest::newRow("unknown location") << "floating 40 0 0 1920 1080" << "";
        QTest::newRow("location in capitals") << "Bottom 40 0 0 1920 1080" << "";
        QTest::newRow("no thickness") << "bottom 0 0 0 1920 1080" << "";
        QTest::newRow("negative thickness") << "bottom -4 0 0 1920 1080" << "";
        QTest::newRow("no width") << "bottom 40 0 0 0 1080" << "";
        QTest::newRow("no height") << "bottom 40 0 0 1920 0" << "";
        QTest::newRow("five fields") << "bottom 40 0 0 1920" << "";
        QTest::newRow("seven fields") << "bottom 40 0 0 1920 1080 1" << "";
        // Only x becomes 0 here, which is a valid position, so the panel stays. The same 0 as a
        // thickness or a size drops the line, as the "fraction" row shows: 30.5 is no integer.
        QTest::newRow("not a number counts as 0") << "left 40 x 0 1920 1080" << "2:40:0,0,1920x1080";
        QTest::newRow("beyond 32 bits counts as 0") << "left 40 4294967296 0 1920 1080" << "2:40:0,0,1920x1080";
        QTest::newRow("a thickness beyond 32 bits") << "left 4294967296 0 0 1920 1080" << "";
        QTest::newRow("fraction") << "top 30.5 0 0 1920 1080" << "";
        // Lines stand alone: the five-field line in the middle is dropped, and its neighbours are
        // kept in their order.
        QTest::newRow("bad line among good ones") << "top 30 0 0 1920 1080\nbottom 40 0 0 1920\nleft 2 0 0 9 9"
                                                  << "1:30:0,0,1920x1080 2:2:0,0,9x9";
        // Fields are split at spaces only, so "top\t30" is one field and the line has five instead
        // of six.
        QTest::newRow("tab is not a separator") << "top\t30 0 0 1920 1080" << "";
        // Hostile numbers: the screen's far edge must fit the coordinate range.
        QTest::newRow("thickness INT_MAX") << "bottom 2147483647 0 0 1920 1080" << "8:2147483647:0,0,1920x1080";
        QTest::newRow("thickness INT_MIN") << "bottom -2147483648 0 0 1920 1080" << "";
        QTest::newRow("screen at INT_MIN") << "left 40 -2147483648 -2147483648 1920 1080"
                                           << "2:40:-2147483648,-2147483648,1920x1080";
        // The far edge is x + width - 1: 1 + 2147483647 - 1 is exactly INT_MAX and still fits.
        // With x at 2, in the last row, it would be one more, and the panel is dropped.
        QTest::newRow("width INT_MAX, right edge at INT_MAX") << "top 5 1 0 2147483647 10" << "1:5:1,0,2147483647x10";
        QTest::newRow("screen at INT_MAX") << "right 40 2147483647 0 1920 1080" << "";
        // The sum is checked for the height as well: 2147483647 + 2 - 1 is one beyond INT_MAX.
        QTest::newRow("height reaching beyond INT_MAX") << "left 40 0 2147483647 1920 2" << "";
        QTest::newRow("width INT_MAX beyond INT_MAX") << "top 5 2 0 2147483647 10" << "";
    }

    void parsePanels()
    {
        QFETCH(QString, text);
        QFETCH(QString, panels);
        QCOMPARE(describe(ScreenArea::parsePanels(text)), panels);
    }

    void freeArea_data()
    {
        const QRect screen(0, 0, 1920, 1080);
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<ScreenArea::Panels>("answer");
        QTest::addColumn<QRect>("free");
        // The expected rectangles are given by their corners, both inclusive, so a full screen
        // ends at 1919, 1079. Without an answer 48 rows are left at the bottom: 1079 - 48 = 1031.
        QTest::newRow("no answer: bottom margin") << screen << screen << ScreenArea::Panels()
                                                  << QRect(QPoint(0, 0), QPoint(1919, 1031));
        // The available area already ends above the screen's bottom edge, so the margin is not
        // taken as well.
        QTest::newRow("no answer, task bar reserved") << screen << QRect(0, 0, 1920, 1040) << ScreenArea::Panels()
                                                      << QRect(QPoint(0, 0), QPoint(1919, 1039));
        // Space reserved at the top does not count as a bottom panel: the available area still
        // ends at 30 + 1050 - 1 = 1079, so the margin applies.
        QTest::newRow("no answer, panel at the top only") << screen << QRect(0, 30, 1920, 1050) << ScreenArea::Panels()
                                                          << QRect(QPoint(0, 30), QPoint(1919, 1031));
        QTest::newRow("bottom panel") << screen << screen << panels("bottom 44 0 0 1920 1080")
                                      << QRect(QPoint(0, 0), QPoint(1919, 1035));
        QTest::newRow("top and left panels") << screen << screen << panels("top 30 0 0 1920 1080\nleft 50 0 0 1920 1080")
                                             << QRect(QPoint(50, 30), QPoint(1919, 1079));
        QTest::newRow("right panel") << screen << screen << panels("right 60 0 0 1920 1080")
                                     << QRect(QPoint(0, 0), QPoint(1859, 1079));
        // A panel narrows only the screen whose geometry it names. The answer still counts as one,
        // so no margin is left either.
        QTest::newRow("panel of another screen") << screen << screen << panels("bottom 44 1920 0 1280 1024")
                                                 << QRect(QPoint(0, 0), QPoint(1919, 1079));
        QTest::newRow("empty answer: no margin") << screen << screen << panels("")
                                                 << QRect(QPoint(0, 0), QPoint(1919, 1079));
        // The panel's 44 rows are the ones already missing from the available area. Taking them
        // off again would give 991 instead of 1035.
        QTest::newRow("panel already reserved") << screen << QRect(0, 0, 1920, 1036) << panels("bottom 44 0 0 1920 1080")
                                                << QRect(QPoint(0, 0), QPoint(1919, 1035));
        // Where both sources limit the same edge, the narrower one wins: 999 from the available
        // area against 1035 from the panel.
        QTest::newRow("reserved beyond the panel") << screen << QRect(0, 0, 1920, 1000) << panels("bottom 44 0 0 1920 1080")
                                                   << QRect(QPoint(0, 0), QPoint(1919, 999));
        // The second screen, right of the first: thickness counts from its own edges.
        const QRect second(1920, 0, 1280, 1024);
        // Of three panels the first belongs to the other screen. The rest give a left edge of 1920
        // + 10 = 1930 and a bottom edge of 1023 - 30 = 993.
        QTest::newRow("second screen, its own panel")
            << second << second << panels("bottom 44 0 0 1920 1080\nbottom 30 1920 0 1280 1024\nleft 10 1920 0 1280 1024")
            << QRect(QPoint(1930, 0), QPoint(3199, 993));
        QTest::newRow("second screen, no answer") << second << second << ScreenArea::Panels()
                                                  << QRect(QPoint(1920, 0), QPoint(3199, 975));

        // Hostile thicknesses: a panel covers at most its whole screen, and nothing
        // overflows. Screens below, right of and above-left of the first one.
        const QRect below(0, 100, 1920, 1080);
        const QRect upLeft(-3840, -2160, 1920, 1080);
        // The thickness is cut to the screen's 1080 rows, so the top moves to 100 + 1080 = 1180,
        // one past the bottom at 1179. That is an empty rectangle with its position kept, not a
        // null one.
        QTest::newRow("top panel, thickness INT_MAX") << below << below << panels("top 2147483647 0 100 1920 1080")
                                                      << QRect(QPoint(0, 1180), QPoint(1919, 1179));
        QTest::newRow("left panel, thickness INT_MAX") << second << second
                                                       << panels("left 2147483647 1920 0 1280 1024")
                                                       << QRect(QPoint(3200, 0), QPoint(3199, 1023));
        // For the right and bottom edges the far corner moves instead: -1921 - 1920 = -3841, one
        // left of the screen's own left edge.
        QTest::newRow("right panel, thickness INT_MAX") << upLeft << upLeft
                                                        << panels("right 2147483647 -3840 -2160 1920 1080")
                                                        << QRect(QPoint(-3840, -2160), QPoint(-3841, -1081));
        QTest::newRow("bottom panel, thickness INT_MAX") << upLeft << upLeft
                                                         << panels("bottom 2147483647 -3840 -2160 1920 1080")
                                                         << QRect(QPoint(-3840, -2160), QPoint(-1921, -2161));
        QTest::newRow("panel thicker than its screen") << screen << screen << panels("left 5000 0 0 1920 1080")
                                                       << QRect(QPoint(1920, 0), QPoint(1919, 1079));
        // Thicknesses the reader never gives, handed over directly: they narrow nothing.
        QTest::newRow("top panel, thickness INT_MIN") << upLeft << upLeft << panel(Qt::TopEdge, INT_MIN, upLeft)
                                                      << QRect(QPoint(-3840, -2160), QPoint(-1921, -1081));
        QTest::newRow("right panel, thickness INT_MIN") << screen << screen << panel(Qt::RightEdge, INT_MIN, screen)
                                                        << QRect(QPoint(0, 0), QPoint(1919, 1079));
        // Applied as it stands, -50 would push the bottom edge from 1179 down to 1229, outside the
        // screen.
        QTest::newRow("bottom panel, negative thickness") << below << below << panel(Qt::BottomEdge, -50, below)
                                                          << QRect(QPoint(0, 100), QPoint(1919, 1179));
    }

    void freeArea()
    {
        QFETCH(QRect, geometry);
        QFETCH(QRect, available);
        QFETCH(ScreenArea::Panels, answer);
        QFETCH(QRect, free);
        QCOMPARE(ScreenArea::freeArea(geometry, available, answer), free);
    }

    void nullScreen()
    {
        // The cast is needed to name the overload taking a screen. The fallback is a full 1024 x
        // 768 rectangle, without the bottom margin.
        QCOMPARE(ScreenArea::freeArea(static_cast<QScreen *>(nullptr)), QRect(QPoint(0, 0), QPoint(1023, 767)));
    }

    // Without a session bus no shell answers, and the query fails at once.
    void noBusMeansNoAnswer()
    {
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!ScreenArea::plasmaPanels().has_value());
        // The limit lies below the 300 ms a query may wait for a reply, so a query that ran into
        // its timeout would fail here.
        QVERIFY(clock.elapsed() < 250);
        // Offscreen's one screen of 800 x 800, with the bottom margin.
        QCOMPARE(ScreenArea::freeArea(QGuiApplication::primaryScreen()), QRect(QPoint(0, 0), QPoint(799, 751)));
    }
};

QUILLOR_TEST_MAIN(TestScreenArea)
#include "tst_screenarea.moc"
