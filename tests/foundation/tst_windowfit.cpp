/*
 * Checks two calculations on window geometry: fitting an outer rectangle into the available screen
 * area, and reading the frame widths from a saved geometry record. Both take plain values and
 * return plain values, so the tables need neither a window nor a screen.
 */
#include "support/TestMain.h"

#include "foundation/WindowFit.h"

#include <QDataStream>

// Where a restored window goes on a screen that may be smaller than when it was kept.
class TestWindowFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fitted_data()
    {
        QTest::addColumn<QRect>("outer");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("expected");
        // A default QSize is invalid (-1 by -1) and sets no lower limit.
        const QSize none;
        const QRect small(0, 0, 1024, 768);
        QTest::newRow("inside stays") << QRect(100, 100, 300, 400) << none << small << QRect(100, 100, 300, 400);
        // The window keeps its size and moves just far enough: 768 - 585 = 183. In the next row
        // the same holds for x, with 1024 - 402 = 622.
        QTest::newRow("bottom off: moved up") << QRect(439, 219, 402, 585) << none << small << QRect(439, 183, 402, 585);
        QTest::newRow("right off: moved left") << QRect(900, 80, 402, 625) << none << small << QRect(622, 80, 402, 625);
        QTest::newRow("left and top off: moved in") << QRect(-50, -20, 300, 300) << none << small << QRect(0, 0, 300, 300);
        QTest::newRow("taller: shrunk to the height") << QRect(59, 20, 422, 955) << none << small << QRect(59, 0, 422, 768);
        QTest::newRow("larger both ways") << QRect(0, 0, 1202, 1025) << none << small << QRect(0, 0, 1024, 768);
        // The height may shrink from 900 only to the minimum of 800, which is more than the 768
        // available. The top edge then wins: y is 0 and the lower 32 pixels stay off the screen.
        QTest::newRow("not below its minimum")
            << QRect(10, 10, 300, 900) << QSize(300, 800) << small << QRect(10, 0, 300, 800);
        QTest::newRow("minimum larger than the screen: top left inside")
            << QRect(10, 10, 300, 900) << QSize(300, 800) << QRect(0, 0, 1024, 600) << QRect(10, 0, 300, 800);
        // The area runs from x 1024 and from y 30 to 1024. So x moves right to 1024, and y moves
        // up to 1024 - 600 = 424.
        QTest::newRow("second screen, panel at the top")
            << QRect(1000, 700, 400, 600) << none << QRect(1024, 30, 1280, 994) << QRect(1024, 424, 400, 600);
    }

    void fitted()
    {
        QFETCH(QRect, outer);
        QFETCH(QSize, minimum);
        QFETCH(QRect, available);
        QFETCH(QRect, expected);
        QCOMPARE(WindowFit::fitted(outer, available, minimum), expected);
    }

    void savedFrame_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QMargins>("frame");
        // As the main window kept it under a window manager with a 20-pixel title bar.
        QTest::newRow("kept by the program")
            << QByteArray::fromBase64("AdnQywADAAAAAAG3AAAA2wAAA0gAAAMjAAABuAAAAO8AAANHAAADHgAAAAAAAAAABQAAAAG4AAAA7wAAA0cAAAMe")
            << QMargins(1, 20, 1, 5);
        QTest::newRow("empty") << QByteArray() << QMargins();
        QTest::newRow("not a record") << QByteArray("quillor") << QMargins();
        QByteArray older;
        QDataStream stream(&older, QIODevice::WriteOnly);
        // Fixes the stream format, so that the bytes do not change with the Qt version the test is
        // built against.
        stream.setVersion(QDataStream::Qt_4_0);
        stream << quint32(0x1D9D0CB) << quint16(2) << quint16(0) << QRect(0, 0, 10, 10) << QRect(1, 1, 8, 8)
               << qint32(0) << quint8(0) << quint8(0) << qint32(1280);
        // The two rectangles differ by one pixel on each side, yet zero margins are expected: such
        // a record must be turned down and not read as a frame of 1, 1, 1, 1.
        QTest::newRow("older version without the window") << older << QMargins();
    }

    void savedFrame()
    {
        QFETCH(QByteArray, record);
        QFETCH(QMargins, frame);
        QCOMPARE(WindowFit::savedFrame(record), frame);
    }
};

QUILLOR_TEST_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
