/*
 * Checks the arithmetic of picture collages: how many pictures go in each row, and the exact
 * rectangle each picture gets. Each test slot reads its cases from the slot of the same name
 * ending in _data, which Qt Test runs first. Results are compared whole, so order and rounding to
 * the pixel count as well.
 */
#include "support/TestMain.h"

#include "chat/Collage.h"

#include <limits>

using Rects = QList<QRect>;
using Sizes = QList<QSize>;

class TestCollage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rows_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("none") << 0 << QList<int>{};
        QTest::newRow("negative") << -3 << QList<int>{};
        QTest::newRow("1") << 1 << QList<int>{1};
        QTest::newRow("2") << 2 << QList<int>{2};
        // From three pictures on, no row holds a single picture except the first row here.
        QTest::newRow("3") << 3 << QList<int>{1, 2};
        QTest::newRow("4") << 4 << QList<int>{2, 2};
        QTest::newRow("5") << 5 << QList<int>{2, 3};
        // Rows of two and three alternate, but 2, 3 would strand one picture, so the three gives
        // one up: 2, 2, 2.
        QTest::newRow("6") << 6 << QList<int>{2, 2, 2};
        QTest::newRow("7") << 7 << QList<int>{2, 3, 2};
        // Here the stranded picture joins the row before it: 2, 3, 2, 1 becomes 2, 3, 3.
        QTest::newRow("8") << 8 << QList<int>{2, 3, 3};
        QTest::newRow("9") << 9 << QList<int>{2, 3, 2, 2};
        QTest::newRow("10") << 10 << QList<int>{2, 3, 2, 3};
        QTest::newRow("11") << 11 << QList<int>{2, 3, 2, 2, 2};
    }
    void rows()
    {
        QFETCH(int, n);
        QFETCH(QList<int>, rows);
        QCOMPARE(collageRows(n), rows);
    }

    // Collages of 430 pixels with 4 between pictures, worked out by hand.
    void layout_data()
    {
        QTest::addColumn<Sizes>("sizes");
        QTest::addColumn<Rects>("rects");
        QTest::newRow("empty") << Sizes{} << Rects{};
        QTest::newRow("one") << Sizes{{800, 600}} << Rects{{0, 0, 430, 323}};
        // The shapes add up to 4/3 + 3/4, so 426 pixels give a height of 204. The first is 204 *
        // 4/3 = 272 wide and the last takes the remaining 154.
        QTest::newRow("landscape and portrait")
            << Sizes{{800, 600}, {600, 800}} << Rects{{0, 0, 272, 204}, {276, 0, 154, 204}};
        QTest::newRow("three")
            << Sizes{{800, 600}, {800, 600}, {800, 600}}
            << Rects{{0, 0, 430, 323}, {0, 327, 213, 160}, {217, 327, 213, 160}};
        QTest::newRow("four wide")
            << Sizes{{1280, 720}, {1280, 720}, {1280, 720}, {1280, 720}}
            << Rects{{0, 0, 213, 120}, {217, 0, 213, 120}, {0, 124, 213, 120}, {217, 124, 213, 120}};
        QTest::newRow("unknown sizes are square") << Sizes{{0, 0}, {-5, 10}} << Rects{{0, 0, 213, 213}, {217, 0, 213, 213}};
        QTest::newRow("portrait fills the width") << Sizes{{600, 1200}} << Rects{{0, 0, 430, 860}};
        // Sizes of others' videos are what their senders claim. A shape beyond 1:20
        // counts as 1:20 and no row is higher than twice the width.
        QTest::newRow("two slivers")
            << Sizes{{1, 1000}, {1, 1000}} << Rects{{0, 0, 43, 860}, {47, 0, 383, 860}};
        QTest::newRow("one sliver") << Sizes{{1, 1000}} << Rects{{0, 0, 430, 860}};
        // The shapes count as 1/20 and 20: 426 / 20.05 gives height 21, and widths 1 and 425.
        QTest::newRow("beyond int")
            << Sizes{{1, std::numeric_limits<int>::max()}, {std::numeric_limits<int>::max(), 1}}
            << Rects{{0, 0, 1, 21}, {5, 0, 425, 21}};
        QTest::newRow("two beyond int")
            << Sizes{{1, std::numeric_limits<int>::max()}, {1, std::numeric_limits<int>::max()}}
            << Rects{{0, 0, 43, 860}, {47, 0, 383, 860}};
        // 426 / 40 rounds up to 11, so the first takes 220 and the last only 206.
        QTest::newRow("very wide pair") << Sizes{{4000, 1}, {4000, 1}} << Rects{{0, 0, 220, 11}, {224, 0, 206, 11}};
    }
    void layout()
    {
        QFETCH(Sizes, sizes);
        QFETCH(Rects, rects);
        QCOMPARE(collageLayout(sizes, 430, 4), rects);
    }
};

QUILLOR_TEST_MAIN(TestCollage)
#include "tst_collage.moc"
