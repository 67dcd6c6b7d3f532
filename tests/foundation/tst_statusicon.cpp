/*
 * Checks the drawn status icon by size and by the colour of single pixels. The tables give a kind,
 * a device pixel ratio and a point, and the test functions render a pixmap through StatusIcon and
 * read it back as an image. Positions are in device pixels, so a point at ratio 2 has twice the
 * coordinates of the same spot at ratio 1. The last test repeats a few probes through QIcon, to
 * show that it hands out the same drawing at both ratios.
 */
#include "support/TestMain.h"

#include "foundation/StatusIcon.h"

class TestStatusIcon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void size_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("side");
        QTest::newRow("16 at 1") << 16 << 1.0 << 16;
        QTest::newRow("16 at 2") << 16 << 2.0 << 32;
        QTest::newRow("16 at 1.25") << 16 << 1.25 << 20;
        // The side is size times ratio, rounded to the nearest pixel: 15 * 1.5 = 22.5 gives 23,
        // while 16 * 1.25 is exactly 20.
        QTest::newRow("15 at 1.5 rounds up") << 15 << 1.5 << 23;
        QTest::newRow("10 at 1.1 rounds down") << 10 << 1.1 << 11;
    }

    void size()
    {
        QFETCH(int, size);
        QFETCH(double, ratio);
        QFETCH(int, side);
        const QPixmap pixmap = StatusIcon::pixmap(StatusIcon::Online, size, ratio);
        QCOMPARE(pixmap.width(), side);
        QCOMPARE(pixmap.height(), side);
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
    }

    // Probes in device pixels. At 16 px and ratio 1 the body covers x 4..12 and
    // y 3.5..11.5, the shadow y 4.5..12.5 and the face x 5..11, y 4.5..10.5.
    void pixels_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("color"); // invalid: fully transparent
        QTest::addColumn<int>("tolerance");

        const QColor none;
        const QColor onlineBorder(0x27, 0x86, 0x00);
        const QColor offlineBorder(0x72, 0x87, 0x9b);
        const int online = StatusIcon::Online;
        const int offline = StatusIcon::AppearOffline;
        QTest::newRow("corner transparent") << online << 1.0 << QPoint(0, 0) << none << 0;
        QTest::newRow("right of the body transparent")
            << online << 1.0 << QPoint(13, 7) << none << 0;
        QTest::newRow("above the body transparent") << online << 1.0 << QPoint(8, 2) << none << 0;
        // The body spans x 4..12, so column 4 is its first and column 11 its last; both must show
        // the pure border colour, without blending at the edge.
        QTest::newRow("online border") << online << 1.0 << QPoint(4, 7) << onlineBorder << 0;
        QTest::newRow("online border right") << online << 1.0 << QPoint(11, 7) << onlineBorder << 0;
        QTest::newRow("online face middle")
            << online << 1.0 << QPoint(8, 7) << QColor(0x3e, 0xbc, 0x00) << 3;
        QTest::newRow("offline border") << offline << 1.0 << QPoint(4, 7) << offlineBorder << 0;
        QTest::newRow("offline face middle")
            << offline << 1.0 << QPoint(8, 7) << QColor(0xb4, 0xd7, 0xf4) << 3;
        // 7 is passed as a kind with no drawing of its own and must come out as the online icon.
        QTest::newRow("other kinds draw online") << 7 << 1.0 << QPoint(4, 7) << onlineBorder << 0;
        QTest::newRow("ratio 2 border") << online << 2.0 << QPoint(8, 14) << onlineBorder << 0;
        // At ratio 2 the body ends at y 23 and the shadow at y 25. Rows 23 and 24 are therefore
        // shadow only, and row 26 is clear.
        QTest::newRow("ratio 2 shadow below the body")
            << online << 2.0 << QPoint(16, 23) << QColor(0x8a, 0x99, 0x87) << 0;
        QTest::newRow("ratio 2 offline shadow")
            << offline << 2.0 << QPoint(16, 24) << QColor(0x95, 0x9a, 0x9e) << 0;
        QTest::newRow("ratio 2 below the shadow") << online << 2.0 << QPoint(16, 26) << none << 0;
        // The face's first row, 1/24 down the gradient from #81ff00 made 3 % lighter
        // (at full value, lighter takes saturation: 133,255,8) towards #81ff00 made
        // darker by 104 (124,245,0) at 0.45.
        QTest::newRow("ratio 2 face top, lightened")
            << online << 2.0 << QPoint(16, 9) << QColor(132, 254, 7) << 2;
        QTest::newRow("ratio 2 face bottom band")
            << online << 2.0 << QPoint(16, 20) << QColor(0x3c, 0xb6, 0x00) << 3;
    }

    void pixels()
    {
        QFETCH(int, kind);
        QFETCH(double, ratio);
        QFETCH(QPoint, at);
        QFETCH(QColor, color);
        QFETCH(int, tolerance);
        const QImage image = StatusIcon::pixmap(StatusIcon::Kind(kind), 16, ratio)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        const QColor pixel = image.pixelColor(at);
        // An invalid colour has no channels worth comparing, so only the alpha is checked and the
        // test ends here.
        if (!color.isValid()) {
            QCOMPARE(pixel.alpha(), 0);
            return;
        }
        // Apart from the clear pixels, the probed ones are fully opaque, the shadow included. The
        // tolerance applies to the colour channels and not to alpha.
        QCOMPARE(pixel.alpha(), 255);
        const QString message = QStringLiteral("%1 vs %2").arg(pixel.name(), color.name());
        QVERIFY2(qAbs(pixel.red() - color.red()) <= tolerance, qPrintable(message));
        QVERIFY2(qAbs(pixel.green() - color.green()) <= tolerance, qPrintable(message));
        QVERIFY2(qAbs(pixel.blue() - color.blue()) <= tolerance, qPrintable(message));
    }

    void faceGradientRunsDownwards()
    {
        // The top of the face is the light colour, the bottom the dark one.
        const QImage image = StatusIcon::pixmap(StatusIcon::Online, 16, 4.0).toImage();
        // At ratio 4 the face covers x 20..44 and y 18..42, so rows 20 and 40 lie just inside its
        // top and bottom. Columns 22 and 41, compared below, mirror each other in the 64-pixel
        // image: 22 + 41 = 63.
        const QColor top = image.pixelColor(32, 20);
        const QColor bottom = image.pixelColor(32, 40);
        QVERIFY2(top.green() > bottom.green(),
            qPrintable(top.name() + QLatin1Char(' ') + bottom.name()));
        // Column symmetric: same colour at both sides of the face.
        QCOMPARE(image.pixelColor(22, 30), image.pixelColor(41, 30));
    }

    void icon()
    {
        const QIcon icon = StatusIcon::icon(StatusIcon::AppearOffline);
        const QPixmap normal = icon.pixmap(QSize(16, 16), 1.0);
        QCOMPARE(normal.size(), QSize(16, 16));
        QCOMPARE(normal.toImage().pixelColor(4, 7), QColor(0x72, 0x87, 0x9b));
        // The same 16 by 16 logical size at ratio 2 must give 32 by 32 real pixels, not a small
        // pixmap scaled up. The border probe moves from (4, 7) to (8, 14) accordingly.
        const QPixmap sharp = icon.pixmap(QSize(16, 16), 2.0);
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
        QCOMPARE(sharp.size(), QSize(32, 32));
        QCOMPARE(sharp.toImage().pixelColor(8, 14), QColor(0x72, 0x87, 0x9b));
    }
};

QUILLOR_TEST_MAIN(TestStatusIcon)
#include "tst_statusicon.moc"
