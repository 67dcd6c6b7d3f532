#include "support/TestMain.h"

#include "foundation/DataDirectory.h"
#include "richtext/Emoticons.h"
#include "richtext/TextControl.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace {

const QString family = QStringLiteral("DejaVu Sans");
const QSize canvas(240, 48);
const QColor background(Qt::white);
const QColor navy(10, 36, 106);
const QColor grey(212, 208, 200);
const QColor paleYellow(245, 219, 149);

QString u(char32_t codePoint)
{
    return QString::fromUcs4(&codePoint, 1);
}

QImage blank()
{
    QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    return image;
}

QImage render(const TextControl &control)
{
    QImage image = blank();
    QPainter painter(&image);
    control.paint(&painter);
    return image;
}

// What an item should look like, painted from its visible parts.
struct Look
{
    int x = 0, y = 0, width = 0, height = 0;
    QColor box;   // invalid: no box
    QColor frame; // invalid: no frame
    QColor pen;
    QFont font;
    int textX = 0, baseline = 0;
    QString shown; // with marks
};

QImage expected(const Look &look)
{
    QImage image = blank();
    QPainter painter(&image);
    if (look.box.isValid())
        painter.fillRect(look.x, look.y, look.width, look.height, look.box);
    if (look.frame.isValid()) {
        // Alternate pixels along every edge, as the classic focus rectangle.
        const int w = look.width, h = look.height;
        for (int c = 0; c < w; ++c) {
            for (int r = 0; r < h; ++r) {
                const bool bottom = r == h - 1 && c % 2 == 0;
                const bool top = r == 0 && (h + c) % 2 == 1;
                const bool left = c == 0 && (h - r) % 2 == 1;
                const bool right = c == w - 1 && (w + r) % 2 == 0;
                if (bottom || top || left || right)
                    image.setPixelColor(look.x + c, look.y + r, look.frame);
            }
        }
    }
    painter.setPen(look.pen);
    painter.setFont(look.font);
    Emoticons::draw(painter, look.textX, look.baseline, look.y, look.height, look.shown);
    return image;
}

QFont plainFont(int pointSize = 10, int weight = 400)
{
    return QFont(family, pointSize, weight, false);
}

QRect inkBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != background)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

class TestTextControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        setDataDirectory(TestEnvironment::sourceDir() + QStringLiteral("/data"));
    }

    void geometry_data()
    {
        QTest::addColumn<bool>("border");
        QTest::addColumn<int>("maxWidth");
        QTest::newRow("plain, room to spare") << false << 500;
        QTest::newRow("plain, cut") << false << 40;
        QTest::newRow("border, room to spare") << true << 500;
        QTest::newRow("border, cut") << true << 40;
        QTest::newRow("border, nothing") << true << 0;
    }

    void geometry()
    {
        QFETCH(bool, border);
        QFETCH(int, maxWidth);
        const QString text = "Contact " + u(0x1F642);
        TextControl control;
        control.setBorder(border);
        control.setFont(family, 10, 50);
        control.setText(text);
        control.setGeometry(3, 17, maxWidth);
        const QFontMetrics metrics(plainFont());
        const int natural = Emoticons::widthWithMarks(metrics, Emoticons::emojisToMarks(text));
        QCOMPARE(natural, metrics.horizontalAdvance(QStringLiteral("Contact ")) + 19);
        const int pads = border ? 2 + 6 + 2 : 0;
        QCOMPARE(control.width(), qMin(maxWidth, natural + pads));
        QCOMPARE(control.height(), metrics.height() + (border ? 5 : 0));
        QCOMPARE(control.y(), 17);

        control.setWidth(maxWidth + 1000);
        QCOMPARE(control.width(), natural + pads);
    }

    void paint_data()
    {
        QTest::addColumn<bool>("border");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<int>("maxWidth");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("box");
        QTest::addColumn<QColor>("frame");
        QTest::addColumn<QColor>("pen");

        const QColor none;
        const QColor own(0, 120, 40);
        const QString name = "Alice " + u(0x2764) + u(0xFE0F) + " and a long tail";
        const QString spaces(40, QLatin1Char(' '));

        QTest::newRow("normal") << false << false << false << false << false << 400 << name
                                << none << none << own;
        QTest::newRow("normal, elided") << false << false << false << false << false << 70
                                        << name << none << none << own;
        QTest::newRow("border, elided") << true << false << false << false << false << 70
                                        << name << none << none << own;
        QTest::newRow("underlined") << true << false << false << false << true << 400 << name
                                    << none << none << own;
        QTest::newRow("selected and focused") << true << true << true << false << false << 90
                                              << name << navy << paleYellow
                                              << QColor(255, 255, 254);
        QTest::newRow("selected, not focused") << true << true << false << true << false << 90
                                               << name << grey << none << QColor(Qt::black);
        QTest::newRow("focused and active") << false << false << true << true << false << 90
                                            << name << none << own << own;
        QTest::newRow("focused, not active") << false << false << true << false << false << 90
                                             << name << none << none << own;
        QTest::newRow("active, not focused") << true << false << false << true << false << 90
                                             << name << none << none << own;
        // Invisible text leaves only the box and the frame; both widths and
        // both heights (with and without border) change the dot pattern.
        QTest::newRow("frame, even width") << false << true << true << false << false << 10
                                           << spaces << navy << paleYellow
                                           << QColor(255, 255, 254);
        QTest::newRow("frame, odd width") << false << true << true << false << false << 11
                                          << spaces << navy << paleYellow
                                          << QColor(255, 255, 254);
        QTest::newRow("frame, border, even width") << true << true << true << false << false
                                                   << 10 << spaces << navy << paleYellow
                                                   << QColor(255, 255, 254);
        QTest::newRow("frame, border, odd width") << true << false << true << true << false
                                                  << 11 << spaces << none << own << own;
    }

    void paint()
    {
        QFETCH(bool, border);
        QFETCH(bool, selected);
        QFETCH(bool, focused);
        QFETCH(bool, active);
        QFETCH(bool, underline);
        QFETCH(int, maxWidth);
        QFETCH(QString, text);
        QFETCH(QColor, box);
        QFETCH(QColor, frame);
        QFETCH(QColor, pen);

        TextControl control;
        control.setBorder(border);
        control.setFont(family, 10, 50);
        control.setColor(0, 120, 40);
        control.setText(text);
        control.setGeometry(25, 6, maxWidth);
        control.setSelected(selected);
        control.setFocused(focused);
        control.setActive(active);
        control.setUnderline(underline);

        const QFontMetrics metrics(plainFont());
        const int pad = border ? 2 : 0;
        Look look;
        look.x = 25;
        look.y = 6;
        look.width = control.width();
        look.height = control.height();
        look.box = box;
        look.frame = frame;
        look.pen = pen;
        look.font = plainFont();
        look.font.setUnderline(underline);
        look.textX = 25 + pad + 1;
        look.baseline = 6 + pad + metrics.ascent();
        // The text gets the width less the side padding, not the extra 6.
        look.shown = Emoticons::elide(metrics, Emoticons::emojisToMarks(text),
                                      look.width - 2 * pad);
        QCOMPARE(render(control), expected(look));
    }

    // With a border the text loses 4 pixels of the item's width, not 10.
    void borderKeepsExtraWidthForText()
    {
        const QString text = QStringLiteral("Wwwwwwwwwwwwwwwwwwwwwwwwww");
        const QFontMetrics metrics(plainFont());
        TextControl control;
        control.setBorder(true);
        control.setFont(family, 10, 50);
        control.setText(text);
        int maxWidth = 40;
        while (Emoticons::elide(metrics, text, maxWidth - 4)
               == Emoticons::elide(metrics, text, maxWidth - 10))
            ++maxWidth;
        control.setGeometry(0, 0, maxWidth);
        Look look;
        look.width = maxWidth;
        look.height = control.height();
        look.pen = Qt::black;
        look.font = plainFont();
        look.textX = 3;
        look.baseline = 2 + metrics.ascent();
        look.shown = Emoticons::elide(metrics, text, maxWidth - 4);
        QCOMPARE(render(control), expected(look));
    }

    void emoticonImageIsCentred()
    {
        TextControl control;
        control.setBorder(true);
        control.setFont(family, 10, 50);
        control.setText(u(0x1F339));
        control.setGeometry(10, 10, 200);
        const QPixmap rose = Emoticons::image(QLatin1Char('F'));
        QVERIFY(!rose.isNull());
        QCOMPARE(control.width(), 2 + 19 + 6 + 2);
        QImage wanted = blank();
        {
            QPainter painter(&wanted);
            painter.drawPixmap(10 + 2 + 1, 10 + (control.height() - rose.height()) / 2, rose);
        }
        QCOMPARE(render(control), wanted);
    }

    // The same text again does nothing, even after a font change; the next
    // setGeometry cuts the text for the new font.
    void sameTextDoesNotReElide()
    {
        const QString text = QStringLiteral("Somebody with a long name");
        TextControl control;
        control.setFont(family, 8, 50);
        control.setText(text);
        control.setGeometry(0, 0, 90);
        const QFontMetrics small(plainFont(8));
        const QFontMetrics large(plainFont(14));
        const QString smallCut = Emoticons::elide(small, text, control.width());
        QVERIFY(smallCut != Emoticons::elide(large, text, control.width()));

        control.setFont(family, 14, 50);
        control.setText(text);
        Look look;
        look.width = control.width();
        look.height = control.height();
        look.pen = Qt::black;
        look.font = plainFont(14);
        look.textX = 1;
        look.baseline = large.ascent();
        look.shown = smallCut;
        QCOMPARE(render(control), expected(look));

        control.setGeometry(0, 0, 90);
        look.width = control.width();
        look.shown = Emoticons::elide(large, text, control.width());
        QCOMPARE(render(control), expected(look));
    }

    void legacyWeights_data()
    {
        QTest::addColumn<int>("weight");
        QTest::addColumn<int>("qtWeight");
        QTest::newRow("75 is bold") << 75 << 700;
        QTest::newRow("63 is demi-bold") << 63 << 600;
        QTest::newRow("50 is normal") << 50 << 400;
        QTest::newRow("Qt weight kept") << 700 << 700;
        QTest::newRow("light") << 300 << 300;
    }

    void legacyWeights()
    {
        QFETCH(int, weight);
        QFETCH(int, qtWeight);
        const QString text = QStringLiteral("Bold? Wg");
        TextControl control;
        control.setFont(family, 12, weight);
        control.setText(text);
        control.setGeometry(0, 0, 500);
        const QFont font = plainFont(12, qtWeight);
        const QFontMetrics metrics(font);
        QCOMPARE(control.width(), metrics.horizontalAdvance(text));
        Look look;
        look.width = control.width();
        look.height = control.height();
        look.pen = Qt::black;
        look.font = font;
        look.textX = 1;
        look.baseline = metrics.ascent();
        look.shown = text;
        QCOMPARE(render(control), expected(look));
    }

    void paintIcon_data()
    {
        QTest::addColumn<bool>("border");
        QTest::addColumn<int>("iconHeight"); // relative to the item's height
        QTest::addColumn<int>("offset");     // of the icon's top from the item's top
        QTest::newRow("5 taller") << false << 5 << -3;
        QTest::newRow("5 shorter") << false << -5 << 2;
        QTest::newRow("same height") << true << 0 << 0;
        QTest::newRow("1 taller") << true << 1 << -1;
        QTest::newRow("2 shorter") << true << -2 << 1;
    }

    void paintIcon()
    {
        QFETCH(bool, border);
        QFETCH(int, iconHeight);
        QFETCH(int, offset);
        TextControl control;
        control.setBorder(border);
        control.setFont(family, 10, 50);
        control.setText(QStringLiteral("x"));
        control.setGeometry(40, 12, 100);
        QPixmap icon(7, control.height() + iconHeight);
        icon.fill(Qt::red);
        QImage image = blank();
        {
            QPainter painter(&image);
            control.paintIcon(&painter, &icon);
        }
        QCOMPARE(inkBounds(image), QRect(40 - 3 - 7, 12 + offset, 7, icon.height()));
    }
};

QUILLOR_TEST_MAIN(TestTextControl)
#include "tst_textcontrol.moc"
