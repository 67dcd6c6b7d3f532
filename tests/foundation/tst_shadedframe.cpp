/*
 * Paints frames into small images and compares every device pixel with a picture drawn as rows of
 * characters. Each data row gives the frame's rectangle, the edges whose corners are wanted and
 * the expected picture. pixels() paints that row at two device pixel ratios, and colourOf() turns
 * each character into a colour. A last test paints in other colours and samples three pixels.
 */
#include "support/TestMain.h"

#include "foundation/ShadedFrame.h"

#include <QImage>
#include <QPainter>

namespace {
// The default skin's border on white, and its four shades worked out by hand:
// border + (background - border) * f + 0.5, truncated.
const QColor border(1, 72, 178);
const QColor white(255, 255, 255);

// The step towards white differs by channel: shade 4 takes red from 1 to 49, 48 of 254 or about
// 0.19, but blue from 178 to 198, 20 of 77 or about 0.26. An unknown character counts as white.
QColor colourOf(QChar c)
{
    switch (c.toLatin1()) {
    case 'B':
        return border;
    case '1':
        return QColor(206, 222, 239);
    case '2':
        return QColor(156, 181, 231);
    case '3':
        return QColor(99, 148, 214);
    case '4':
        return QColor(49, 107, 198);
    default:
        return white;
    }
}
}

class TestShadedFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every pixel of a small image: B the border, 1 to 4 the shades, '.' the white
    // background it was painted on.
    void pixels_data()
    {
        QTest::addColumn<QRect>("outer");
        QTest::addColumn<int>("edges"); // 0: the whole frame, else the corners of these edges
        QTest::addColumn<QStringList>("expected");

        // The top band is four pixels thick and the other three are three, which leaves an opening
        // 14 wide and 13 high.
        const QStringList whole{
            "BBBBBBBBBBBBBBBBBBBB", "BBBBBBBBBBBBBBBBBBBB", "BBBBBBBBBBBBBBBBBBBB", "BBBBBBBBBBBBBBBBBBBB",
            "BBBBB421....124BBBBB", "BBBB3..........3BBBB", "BBB4............4BBB", "BBB2............2BBB",
            "BBB1............1BBB", "BBB..............BBB", "BBB..............BBB", "BBB..............BBB",
            "BBB1............1BBB", "BBB2............2BBB", "BBB4............4BBB", "BBBB3..........3BBBB",
            "BBBBB421....124BBBBB", "BBBBBBBBBBBBBBBBBBBB", "BBBBBBBBBBBBBBBBBBBB", "BBBBBBBBBBBBBBBBBBBB",
        };
        QTest::newRow("whole frame") << QRect(0, 0, 20, 20) << 0 << whole;

        // Corners come without the straight bands: of row 16 above, only columns 3 to 16 remain.
        QStringList bottom(12, QString(20, QLatin1Char('.')));
        bottom << "...1............1..." << "...2............2..." << "...4............4..."
               << "...B3..........3B..." << "...BB421....124BB..." << "...................."
               << "...................." << "....................";
        QTest::newRow("bottom corners") << QRect(0, 0, 20, 20) << int(Qt::BottomEdge) << bottom;

        QStringList top(4, QString(20, QLatin1Char('.')));
        top << "...BB421....124BB..." << "...B3..........3B..." << "...4............4..." << "...2............2..."
            << "...1............1...";
        top << QStringList(11, QString(20, QLatin1Char('.')));
        QTest::newRow("top corners") << QRect(0, 0, 20, 20) << int(Qt::TopEdge) << top;

        // The contact list: the bottom corners of a frame three pixels beyond its left,
        // right and bottom edges.
        QStringList list(5, QString(14, QLatin1Char('.')));
        // The frame covers columns -3 to 16 and rows 0 to 12, so its column 3 lands on image
        // column 0 and its last three rows fall below the ten image rows.
        list << "1............1" << "2............2" << "4............4" << "B3..........3B" << "BB421....124BB";
        QTest::newRow("frame beyond the image") << QRect(-3, 0, 20, 13) << int(Qt::BottomEdge) << list;
    }

    void pixels()
    {
        QFETCH(QRect, outer);
        QFETCH(int, edges);
        QFETCH(QStringList, expected);
        // The picture sets the image size, so its strings must all have the same length.
        const QSize size(int(expected.first().size()), int(expected.size()));
        const ShadedFrame frame(border, white);
        // At ratio 2 a character stands for two by two device pixels: device pixel (7, 9) is
        // checked against column 3 of row 4.
        for (const int ratio : {1, 2}) {
            QImage image(size * ratio, QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            // A new QImage is uninitialised, and corner painting leaves most of it untouched.
            image.fill(white);
            {
                QPainter painter(&image);
                if (edges == 0)
                    frame.paint(&painter, outer);
                else
                    frame.paintCorners(&painter, outer, Qt::Edges(edges));
            }
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QChar c = expected.at(y / ratio).at(x / ratio);
                    QVERIFY2(image.pixelColor(x, y) == colourOf(c),
                             qPrintable(QStringLiteral("ratio %1: device pixel (%2, %3) is %4, not '%5'")
                                            .arg(ratio)
                                            .arg(x)
                                            .arg(y)
                                            .arg(image.pixelColor(x, y).name())
                                            .arg(c)));
                }
            }
        }
    }

    // The shades follow the colours given.
    void otherColours()
    {
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            ShadedFrame(QColor(200, 100, 50), Qt::black).paint(&painter, QRect(0, 0, 20, 20));
        }
        // Column 7 of row 4 is a shade 1 pixel in the whole-frame picture.
        QCOMPARE(image.pixelColor(7, 4), QColor(39, 18, 10));
        QCOMPARE(image.pixelColor(0, 10), QColor(200, 100, 50));
        QCOMPARE(image.pixelColor(10, 10), QColor(Qt::black));
    }
};

QUILLOR_TEST_MAIN(TestShadedFrame)
#include "tst_shadedframe.moc"
