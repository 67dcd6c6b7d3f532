/*
 * Checks the shades between a border colour and a background against fixed results. Level 1 lies
 * nearest the background and level 4 nearest the border.
 */
#include "support/TestMain.h"

#include "foundation/CornerShade.h"

class TestCornerShade : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shades_data()
    {
        QTest::addColumn<QColor>("border");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<int>("level");
        QTest::addColumn<QColor>("expected");
        // Worked out by hand: border + (background - border) * f + 0.5, truncated.
        const QColor blue(1, 72, 178);
        // The fraction f differs by channel: here red moves 205 of 254 (about 0.81), green 150 of
        // 183 (0.82) and blue 61 of 77 (0.79). One shared fraction would not give these results.
        QTest::newRow("white 1") << blue << QColor(Qt::white) << 1 << QColor(206, 222, 239);
        QTest::newRow("white 2") << blue << QColor(Qt::white) << 2 << QColor(156, 181, 231);
        QTest::newRow("white 3") << blue << QColor(Qt::white) << 3 << QColor(99, 148, 214);
        QTest::newRow("white 4") << blue << QColor(Qt::white) << 4 << QColor(49, 107, 198);
        // The difference is negative here: red goes from 200 down to 39.
        QTest::newRow("background darker than border")
            << QColor(200, 100, 50) << QColor(0, 0, 0) << 1 << QColor(39, 18, 10);
        QTest::newRow("same colours") << blue << blue << 2 << blue;
        QTest::newRow("level out of range is the border") << blue << QColor(Qt::white) << 5 << blue;
    }

    void shades()
    {
        QFETCH(QColor, border);
        QFETCH(QColor, background);
        QFETCH(int, level);
        QFETCH(QColor, expected);
        // Compared exactly, so a rounding change of one step in any channel fails.
        QCOMPARE(CornerShade::of(level, border, background), expected);
    }
};

QUILLOR_TEST_MAIN(TestCornerShade)
#include "tst_cornershade.moc"
