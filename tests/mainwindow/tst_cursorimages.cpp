/*
 * Checks the two hand-drawn cursors on two levels. The first test takes the finished QCursor and
 * samples single pixels at known places; the second reads the XPM text itself, compares every row
 * with the size in its header and then looks at every pixel of the pixmap made for the same shape.
 * Both turn the picture into ARGB32 first, so that transparency can be read as alpha.
 */
#include "support/TestMain.h"

#include "mainwindow/CursorImages.h"

#include <QBitmap>
#include <QImage>

class TestCursorImages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cursor_data()
    {
        QTest::addColumn<bool>("hand");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("hotSpot");
        QTest::addColumn<QPoint>("black");
        QTest::addColumn<QPoint>("white");
        QTest::addColumn<QPoint>("clear");

        // Tip, an inner pixel, and a trailing blank of a row.
        QTest::newRow("arrow") << false << QSize(12, 21) << QPoint(0, 0) << QPoint(0, 0) << QPoint(1, 9) << QPoint(11, 0);
        QTest::newRow("arrow, last row") << false << QSize(12, 21) << QPoint(0, 0) << QPoint(8, 20) << QPoint(8, 19)
                                         << QPoint(11, 20);
        // The hot spot is the fingertip at column 5 of the top row, not the corner as for the
        // arrow.
        QTest::newRow("hand") << true << QSize(17, 22) << QPoint(5, 0) << QPoint(5, 0) << QPoint(5, 1) << QPoint(16, 0);
        QTest::newRow("hand, thumb") << true << QSize(17, 22) << QPoint(5, 0) << QPoint(0, 9) << QPoint(1, 10)
                                     << QPoint(3, 9);
    }

    void cursor()
    {
        QFETCH(bool, hand);
        QFETCH(QSize, size);
        QFETCH(QPoint, hotSpot);
        QFETCH(QPoint, black);
        QFETCH(QPoint, white);
        QFETCH(QPoint, clear);

        const QCursor cursor = hand ? CursorImages::hand() : CursorImages::arrow();
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.hotSpot(), hotSpot);
        const QImage image = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), size);
        QCOMPARE(image.pixelColor(black), QColor(0, 0, 0));
        QCOMPARE(image.pixelColor(white), QColor(255, 255, 255));
        QCOMPARE(image.pixelColor(clear).alpha(), 0);
    }

    // Every row has the image's full width, trailing blanks included.
    void rowsAreFullWidth_data()
    {
        QTest::addColumn<bool>("hand");
        QTest::newRow("arrow") << false;
        QTest::newRow("hand") << true;
    }

    void rowsAreFullWidth()
    {
        QFETCH(bool, hand);
        const char *const *xpm = hand ? CursorImages::handXpm : CursorImages::arrowXpm;
        int width = 0;
        int height = 0;
        int colours = 0;
        // An XPM starts with a line giving width, height and number of colours; then come the
        // colour lines, then the rows. With 3 colours the first row is xpm[4], and the last of 21
        // rows is xpm[24].
        QVERIFY(sscanf(xpm[0], "%d %d %d", &width, &height, &colours) == 3);
        QCOMPARE(colours, 3);
        for (int row = 0; row < height; ++row)
            QCOMPARE(int(strlen(xpm[1 + colours + row])), width);
        // The shape is three-coloured: every pixel is transparent, black or white.
        const QImage image = (hand ? CursorImages::handPixmap() : CursorImages::arrowPixmap())
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        int opaque = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() == 0)
                    continue;
                ++opaque;
                // QColor compares alpha as well, so a half-transparent black or white fails here.
                QVERIFY(c == QColor(0, 0, 0) || c == QColor(255, 255, 255));
            }
        // Without this an entirely transparent picture would pass the loop. The 12 wide arrow
        // needs more than 24 opaque pixels, the 17 wide hand more than 34.
        QVERIFY(opaque > width * 2);
    }
};

QUILLOR_TEST_MAIN(TestCursorImages)
#include "tst_cursorimages.moc"
