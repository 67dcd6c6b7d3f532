#include "support/TestMain.h"

#include "QrDecoder.h"
#include "telegram/QrCode.h"

namespace {

// True when every pixel of the rectangle has the colour.
bool filled(const QImage &image, const QRect &rect, QRgb colour)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.pixel(x, y) != colour)
                return false;
        }
    }
    return true;
}

}

class TestQrCode : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void image_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modules"); // per side: 17 + 4 × the smallest version that holds the bytes

        // At level M a version holds 14, 26, 42, 62 and 84 bytes of lower-case text.
        QTest::newRow("14 bytes, version 1") << QStringLiteral("tg://login?t=1") << 21;
        QTest::newRow("15 bytes, version 2") << QStringLiteral("tg://login?t=12") << 25;
        QTest::newRow("42 bytes, version 3") << QStringLiteral("tg://login?token=") + QString(25, QLatin1Char('a'))
                                             << 29;
        QTest::newRow("43 bytes, version 4") << QStringLiteral("tg://login?token=") + QString(26, QLatin1Char('a'))
                                             << 33;
        QTest::newRow("a sign-in link")
            << QStringLiteral("tg://login?token=AQKq3GVlAAAAAHk2BrRfl1x-aH2Ez2sbB0QMk4m2Y4o7bA") << 37;
        QTest::newRow("62 bytes, version 4") << QStringLiteral("tg://login?token=") + QString(45, QLatin1Char('z'))
                                             << 33;
        QTest::newRow("63 bytes, version 5") << QStringLiteral("tg://login?token=") + QString(46, QLatin1Char('z'))
                                             << 37;
        // Counted in UTF-8 bytes: 2 + 1 + 1 + 1 + 2 + 3 + 8 = 18.
        QTest::newRow("UTF-8, 18 bytes") << QStringLiteral("ñandú✓ sign-in") << 25;
    }

    void image()
    {
        QFETCH(QString, text);
        QFETCH(int, modules);

        const QImage code = QrCode::image(text);
        const int side = 6 * modules + 48;
        QCOMPARE(code.size(), QSize(side, side));
        QCOMPARE(code.format(), QImage::Format_RGB32);

        const QRgb white = qRgb(255, 255, 255);
        const QRgb black = qRgb(0, 0, 0);
        // Four white modules all round.
        QVERIFY(filled(code, QRect(0, 0, side, 24), white));
        QVERIFY(filled(code, QRect(0, side - 24, side, 24), white));
        QVERIFY(filled(code, QRect(0, 0, 24, side), white));
        QVERIFY(filled(code, QRect(side - 24, 0, 24, side), white));
        // Every module a whole 6 × 6 square of one colour; the finder pattern in the
        // top-left corner: a dark ring of 7 modules, a light ring, a dark 3 × 3 centre.
        for (int row = 0; row < modules; ++row) {
            for (int column = 0; column < modules; ++column) {
                const QRect square(24 + 6 * column, 24 + 6 * row, 6, 6);
                const QRgb colour = code.pixel(square.topLeft());
                QVERIFY(colour == black || colour == white);
                QVERIFY2(filled(code, square, colour), qPrintable(QStringLiteral("module %1,%2").arg(row).arg(column)));
                if (row < 7 && column < 7) {
                    const int ring = qMin(qMin(row, column), qMin(6 - row, 6 - column));
                    QCOMPARE(colour, ring == 1 ? white : black);
                }
            }
        }

        QString error;
        QCOMPARE(QrDecoder::decode(code, &error), QStringList{text});
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void nothingToEncode()
    {
        QVERIFY(QrCode::image(QString()).isNull());
        // More than the largest version holds at level M.
        QVERIFY(QrCode::image(QString(2400, QLatin1Char('x'))).isNull());
    }
};

QUILLOR_TEST_MAIN(TestQrCode)
#include "tst_qrcode.moc"
