/*
 * Checks a text item by painting it onto a small white image and comparing the pixels with a
 * reference image that plain QPainter calls draw from the expected layout. Each test configures a
 * fresh control, sets its geometry and then reads sizes or renders it; rows from the matching data
 * functions supply the cases. The reference positions are computed from font metrics, so the tests
 * follow the font's real measurements instead of fixed pixel positions. Icons and the dotted frame
 * are checked separately, by the bounds of the ink and by reading edge pixels. The data directory
 * must be set before emoticon pictures are loaded.
 */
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

// The row heights in focusFrameDots depend on this font: at 10 points its line height has to be
// 15, which gives items 15 high without a border and 20 with one.
const QString family = QStringLiteral("DejaVu Sans");
// An item has to lie within this area to be checked in full, because painting beyond it is clipped
// in both images.
const QSize canvas(240, 48);
const QColor background(Qt::white);
// Box colours of a selected item: navy while it is focused, grey while it is not.
const QColor navy(10, 36, 106);
const QColor grey(212, 208, 200);
// Colour of the dotted frame on a selected and focused item. Without a selection the frame takes
// the item's own text colour.
const QColor paleYellow(245, 219, 149);

// Goes through UCS-4 because one QChar cannot hold a code point above U+FFFF: u(0x1F642) gives a
// string of two QChars, a surrogate pair.
QString u(char32_t codePoint)
{
    return QString::fromUcs4(&codePoint, 1);
}

// The fill is required, since a new QImage has undefined pixels. Both sides of a comparison start
// here, so they share size, format and background.
QImage blank()
{
    QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    return image;
}

// The painter is not translated, so the position given to setGeometry is directly the item's
// position on the canvas.
QImage render(const TextControl &control)
{
    QImage image = blank();
    QPainter painter(&image);
    control.paint(&painter);
    return image;
}

// The image files of the emoticons the tests show, by key.
QPixmap emoticonPicture(char key)
{
    // A key other than 'L' or 'F' falls through to the smile.
    const char *name = key == 'L' ? "love" : key == 'F' ? "rose" : "smile";
    return QPixmap(dataPath(QStringLiteral("skins/default/%1.png").arg(QLatin1String(name))));
}

// What an item should look like without its frame: the box, then the text
// piece by piece from (textX, baseline): runs drawn as text, "§K" the image
// of emoticon K centred in the item's height (rounded down), each 19 wide.
struct Look
{
    // All positions are canvas coordinates, not offsets from the item. Width affects only the box;
    // height affects the box and the centring of emoticons.
    int x = 0, y = 0, width = 0, height = 0;
    QColor box; // invalid: no box
    QColor pen;
    QFont font;
    int textX = 0, baseline = 0;
    QStringList pieces;
};

// Draws the reference image for a Look. Box first, then the pieces from left to right, so text
// lies over the box just as it should in the control.
QImage expected(const Look &look)
{
    QImage image = blank();
    QPainter painter(&image);
    if (look.box.isValid())
        painter.fillRect(look.x, look.y, look.width, look.height, look.box);
    painter.setPen(look.pen);
    painter.setFont(look.font);
    const QFontMetrics metrics(look.font);
    int x = look.textX;
    for (const QString &piece : look.pieces) {
        // The marker and its key are two characters of one piece. A piece that starts with the
        // marker is never drawn as text.
        if (piece.startsWith(QChar(0x00A7))) {
            const QPixmap picture = emoticonPicture(piece.at(1).toLatin1());
            painter.drawPixmap(x, look.y + (look.height - picture.height()) / 2, picture);
            // Advances by the fixed emoticon width, whatever the width of the picture itself.
            x += 19;
        } else {
            painter.drawText(x, look.baseline, piece);
            // Each run is measured on its own, so the next piece starts at the sum of the separate
            // advances. With an underlined font the line runs under the text pieces only, not
            // under an emoticon.
            x += metrics.horizontalAdvance(piece);
        }
    }
    return image;
}

// Which pixels of a row or column of the image are in the frame colour, as
// "x" (a dot) and "." (none).
QString dots(const QImage &image, QPoint from, QPoint step, int count, const QColor &frame)
{
    QString out;
    for (int i = 0; i < count; ++i)
        out += image.pixelColor(from + i * step) == frame ? QLatin1Char('x') : QLatin1Char('.');
    return out;
}

// Weights here are on Qt's scale, where 400 is normal. The tests pass 50 to the control for the
// same weight, and legacyWeights checks that mapping.
QFont plainFont(int pointSize = 10, int weight = 400)
{
    return QFont(family, pointSize, weight, false);
}

// Smallest rectangle around all pixels that differ from the background. It starts as a null
// rectangle, which uniting leaves out of account, so a blank image yields a null result.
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

// Qt Test runs the private slots as tests, each once per row of the slot with the same name plus
// "_data". The class is defined in a source file, so its moc output is included at the end.
class TestTextControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before the first test, so the data directory is in place when emoticonPicture asks
    // dataPath for a file.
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
        // With no room at all the width is 0: the border's padding does not force a minimum.
        QTest::newRow("border, nothing") << true << 0;
    }

    // Width is the smaller of the limit and the natural width, height follows from the font and
    // border alone.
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
        // The emoticon is two QChars in the string but counts as one picture 19 wide.
        const int natural = metrics.horizontalAdvance(QStringLiteral("Contact ")) + 19;
        // A border adds 2 on the left, 2 on the right and 6 extra, 10 in all. In height it adds 5.
        const int pads = border ? 2 + 6 + 2 : 0;
        QCOMPARE(control.width(), qMin(maxWidth, natural + pads));
        QCOMPARE(control.height(), metrics.height() + (border ? 5 : 0));
        QCOMPARE(control.y(), 17);

        // The natural width must survive an earlier cut: an item limited to 40 grows back to its
        // full width, and no further, when given more room.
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
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QColor>("box");
        QTest::addColumn<QColor>("frame");
        QTest::addColumn<QColor>("pen");

        const QColor none;
        const QColor own(0, 120, 40);
        // The heart is followed by the variation selector U+FE0F. Both code points together must
        // become one emoticon, with nothing left over for the selector.
        const QString name = "Alice " + u(0x2764) + u(0xFE0F) + " and a long tail";
        // Spaces leave no ink, so in the narrow rows the dots of the ellipsis are the only text to
        // compare.
        const QString spaces(40, QLatin1Char(' '));
        const QString heart = QString(QChar(0x00A7)) + QLatin1Char('L');
        const QFontMetrics metrics(plainFont());
        const QStringList whole{"Alice ", heart, " and a long tail"};
        // Room for "Alice ", the heart and " an...".
        const int toHeart = metrics.horizontalAdvance(QStringLiteral("Alice ")) + 19
                            + metrics.horizontalAdvance(QStringLiteral(" an..."));
        const QStringList cutAfterHeart{"Alice ", heart, " an..."};
        // Exact room for the name and the ellipsis. The heart no longer fits and is dropped whole
        // along with the tail.
        const int toName = metrics.horizontalAdvance(QStringLiteral("Alice ..."));
        const QStringList cutName{"Alice ..."};
        // "..." is shown even where it does not fit.
        const QStringList dotsOnly{"..."};

        QTest::newRow("normal") << false << false << false << false << false << 400 << name << whole << none
                                << none << own;
        QTest::newRow("normal, elided") << false << false << false << false << false << toHeart << name
                                        << cutAfterHeart << none << none << own;
        // Bordered rows get 4 pixels more, the 2 on each side that the border takes, so the text
        // is cut at the same place as without a border.
        QTest::newRow("border, elided") << true << false << false << false << false << toHeart + 4 << name
                                        << cutAfterHeart << none << none << own;
        QTest::newRow("underlined") << true << false << false << false << true << 400 << name << whole << none
                                    << none << own;
        // Selection overrides the item's own colour. The pen differs from pure white by one in
        // blue, and pixels are compared exactly, so the two are not interchangeable.
        QTest::newRow("selected and focused") << true << true << true << false << false << toName + 4 << name
                                              << cutName << navy << paleYellow << QColor(255, 255, 254);
        QTest::newRow("selected, not focused") << true << true << false << true << false << toName + 4 << name
                                               << cutName << grey << none << QColor(Qt::black);
        // Without a selection the frame needs both focus and the active state; the next two rows
        // take away one of them each and expect no frame.
        QTest::newRow("focused and active") << false << false << true << true << false << toName << name
                                            << cutName << none << own << own;
        QTest::newRow("focused, not active") << false << false << true << false << false << toName << name
                                             << cutName << none << none << own;
        QTest::newRow("active, not focused") << true << false << false << true << false << toName + 4 << name
                                             << cutName << none << none << own;
        // Ten wide without a border here, eleven wide with one in the next row, so the frame is
        // drawn for both parities of width and with and without a box.
        QTest::newRow("frame on a box") << false << true << true << false << false << 10 << spaces << dotsOnly
                                        << navy << paleYellow << QColor(255, 255, 254);
        QTest::newRow("frame, border, no box") << true << false << true << true << false << 11 << spaces
                                               << dotsOnly << none << own << own;
    }

    // The box, the text and the emoticon images where the rules put them;
    // frame dots only on the item's edges (their pattern: focusFrameDots).
    void paint()
    {
        QFETCH(bool, border);
        QFETCH(bool, selected);
        QFETCH(bool, focused);
        QFETCH(bool, active);
        QFETCH(bool, underline);
        QFETCH(int, maxWidth);
        QFETCH(QString, text);
        QFETCH(QStringList, pieces);
        QFETCH(QColor, box);
        QFETCH(QColor, frame);
        QFETCH(QColor, pen);

        TextControl control;
        control.setBorder(border);
        control.setFont(family, 10, 50);
        control.setColor(0, 120, 40);
        control.setText(text);
        // Geometry comes after border, font and text because the width is worked out from them.
        // The state setters that follow change only colours, frame and underline, not the size.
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
        look.height = metrics.height() + (border ? 5 : 0);
        QCOMPARE(control.height(), look.height);
        look.box = box;
        look.pen = pen;
        look.font = plainFont();
        look.font.setUnderline(underline);
        // Text starts one pixel inside the padding: at 26 without a border and at 28 with one.
        look.textX = 25 + pad + 1;
        look.baseline = 6 + pad + metrics.ascent();
        look.pieces = pieces;
        const QImage want = expected(look);
        const QImage got = render(control);
        const QRect item(look.x, look.y, look.width, look.height);
        // The item less a ring one pixel wide, so a point in item but not in inner is on an edge.
        // An item 10 by 15 at (25, 6) has an inner part of 8 by 13 at (26, 7).
        const QRect inner = item.adjusted(1, 1, -1, -1);
        for (int y = 0; y < got.height(); ++y) {
            for (int x = 0; x < got.width(); ++x) {
                const QPoint p(x, y);
                // An edge pixel in the frame colour is accepted whatever the reference shows
                // there, since the reference has no frame. In rows without a frame, edge pixels
                // must match like the rest.
                const bool dot = frame.isValid() && item.contains(p) && !inner.contains(p)
                                 && got.pixelColor(p) == frame;
                QVERIFY2(dot || got.pixelColor(p) == want.pixelColor(p),
                         qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
        }
        // The loop above only permits dots, so an item with no frame at all would pass it. Each of
        // the four edges must therefore show at least one. QRect's bottom and right are inclusive,
        // so these corners lie on the item itself.
        if (frame.isValid()) {
            QVERIFY(dots(got, item.topLeft(), QPoint(1, 0), item.width(), frame).contains(QLatin1Char('x')));
            QVERIFY(dots(got, item.bottomLeft(), QPoint(1, 0), item.width(), frame).contains(QLatin1Char('x')));
            QVERIFY(dots(got, item.topLeft(), QPoint(0, 1), item.height(), frame).contains(QLatin1Char('x')));
            QVERIFY(dots(got, item.topRight(), QPoint(0, 1), item.height(), frame).contains(QLatin1Char('x')));
        }
    }

    // The dotted frame, pixel by pixel, for both parities of width and
    // height: an item 20 high and 10 wide has its top dots at the odd
    // columns and its bottom dots at the even ones.
    void focusFrameDots_data()
    {
        QTest::addColumn<bool>("border");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("bottom");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        // Neighbouring edges agree at the corners here: the bottom left pixel is the last of
        // "left" and the first of "bottom", and is a dot in both.
        QTest::newRow("20 high, 10 wide") << true << 10 << 20 << ".x.x.x.x.x"
                                          << "x.x.x.x.x." << ".x.x.x.x.x.x.x.x.x.x"
                                          << "x.x.x.x.x.x.x.x.x.x.";
        QTest::newRow("20 high, 11 wide") << true << 11 << 20 << ".x.x.x.x.x."
                                          << "x.x.x.x.x.x" << ".x.x.x.x.x.x.x.x.x.x"
                                          << ".x.x.x.x.x.x.x.x.x.x";
        // The corners take the dots of both their edges.
        QTest::newRow("15 high, 10 wide") << false << 10 << 15 << "x.x.x.x.xx"
                                          << "x.x.x.x.xx" << "x.x.x.x.x.x.x.x"
                                          << "x.x.x.x.x.x.x.x";
        // The right edge has its own dots at odd rows. Its first and last pixels, rows 0 and 14,
        // are dots of the top and bottom edges, which is why the string begins and ends with "xx".
        QTest::newRow("15 high, 11 wide") << false << 11 << 15 << "x.x.x.x.x.x"
                                          << "x.x.x.x.x.x" << "x.x.x.x.x.x.x.x"
                                          << "xx.x.x.x.x.x.xx";
    }

    void focusFrameDots()
    {
        QFETCH(bool, border);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, top);
        QFETCH(QString, bottom);
        QFETCH(QString, left);
        QFETCH(QString, right);
        TextControl control;
        control.setBorder(border);
        control.setFont(family, 10, 50);
        // Spaces that fit, then a narrower item: nothing drawn over the frame.
        control.setText(QString(5, QLatin1Char(' ')));
        control.setGeometry(30, 10, 500);
        // The width can only be narrowed to 10 or 11 because the five spaces are naturally wider;
        // a wider request would be cut back to the natural width.
        control.setWidth(width);
        // Selected and focused together give the pale yellow frame that is looked for below, on a
        // navy box.
        control.setSelected(true);
        control.setFocused(true);
        QCOMPARE(control.width(), width);
        QCOMPARE(control.height(), height);
        const QImage image = render(control);
        QCOMPARE(dots(image, QPoint(30, 10), QPoint(1, 0), width, paleYellow), top);
        // The last row is at 10 + height - 1: row 29 for an item 20 high.
        QCOMPARE(dots(image, QPoint(30, 10 + height - 1), QPoint(1, 0), width, paleYellow), bottom);
        QCOMPARE(dots(image, QPoint(30, 10), QPoint(0, 1), height, paleYellow), left);
        QCOMPARE(dots(image, QPoint(30 + width - 1, 10), QPoint(0, 1), height, paleYellow), right);
    }

    // With a border the text loses 4 pixels of the item's width, not 10:
    // in room for "Wwww..." less 4 that text shows (6 pixels less would
    // leave "Www...").
    void borderKeepsExtraWidthForText()
    {
        const QString text = QStringLiteral("Wwwwwwwwwwwwwwwwwwwwwwwwww");
        const QFontMetrics metrics(plainFont());
        // With a w wider than 6 pixels, a loss of 6 instead of 4 costs exactly one w, and a loss
        // of nothing would not make room for another.
        QVERIFY(metrics.horizontalAdvance(QLatin1Char('w')) > 6);
        const int maxWidth = metrics.horizontalAdvance(QStringLiteral("Wwww...")) + 4;
        TextControl control;
        control.setBorder(true);
        control.setFont(family, 10, 50);
        control.setText(text);
        control.setGeometry(0, 0, maxWidth);
        Look look;
        look.width = maxWidth;
        look.height = control.height();
        look.pen = Qt::black;
        look.font = plainFont();
        // Padding 2 plus the one pixel inset. The text's advance ends at maxWidth - 1, so 3 pixels
        // on the left and 1 on the right make up the 4 that are lost.
        look.textX = 3;
        look.baseline = 2 + metrics.ascent();
        look.pieces = QStringList{QStringLiteral("Wwww...")};
        QCOMPARE(render(control), expected(look));
    }

    void emoticonImageIsCentred()
    {
        TextControl control;
        control.setBorder(true);
        control.setFont(family, 10, 50);
        control.setText(u(0x1F339));
        control.setGeometry(10, 10, 200);
        // This picture comes from the same source as the control's emoticons, so the test is about
        // its placement, not its content.
        const QPixmap rose = Emoticons::image(QLatin1Char('F'));
        QVERIFY(!rose.isNull());
        // Padding 2, the emoticon's 19, the extra 6 and padding 2: 29 in all.
        QCOMPARE(control.width(), 2 + 19 + 6 + 2);
        QImage wanted = blank();
        {
            // The inner scope ends the painter before the image is compared.
            QPainter painter(&wanted);
            painter.drawPixmap(10 + 2 + 1, 10 + (control.height() - rose.height()) / 2, rose);
        }
        QCOMPARE(render(control), wanted);
    }

    // The same text again does nothing, even after a font change: the item keeps its
    // width until the next setGeometry, and painting cuts the text for the new font.
    void sameTextDoesNotReElide()
    {
        const QString text = QStringLiteral("Somebody with a long name");
        const QFontMetrics small(plainFont(8));
        const QFontMetrics large(plainFont(14));
        // Room measured in the small font. The full name is longer, so the item takes exactly this
        // width.
        const int width = small.horizontalAdvance(QStringLiteral("Somebody w..."));
        // The fixture: at 14 points "Some..." fits that room, "Someb..." not.
        QVERIFY(large.horizontalAdvance(QStringLiteral("Some...")) <= width);
        QVERIFY(large.horizontalAdvance(QStringLiteral("Someb...")) > width);
        TextControl control;
        control.setFont(family, 8, 50);
        control.setText(text);
        control.setGeometry(0, 0, width);

        control.setFont(family, 14, 50);
        // The text is equal to the one already set, so this call must not recompute the width for
        // the larger font.
        control.setText(text);
        QCOMPARE(control.width(), width);
        Look look;
        look.width = control.width();
        look.height = control.height();
        look.pen = Qt::black;
        look.font = plainFont(14);
        look.textX = 1;
        look.baseline = large.ascent();
        // Painting cuts the text for the new font, in the width the item keeps.
        look.pieces = QStringList{QStringLiteral("Some...")};
        QCOMPARE(render(control), expected(look));

        // Now the width is worked out anew for 14 points. The name is still too long, so width and
        // cut come out the same as before.
        control.setGeometry(0, 0, width);
        look.width = control.width();
        look.pieces = QStringList{QStringLiteral("Some...")};
        QCOMPARE(render(control), expected(look));
    }

    void legacyWeights_data()
    {
        QTest::addColumn<int>("weight");
        QTest::addColumn<int>("qtWeight");
        // 75, 63 and 50 belong to Qt's older weight scale and are converted; 700 and 300 are
        // already on the present scale and pass unchanged.
        QTest::newRow("75 is bold") << 75 << 700;
        QTest::newRow("63 is demi-bold") << 63 << 600;
        QTest::newRow("50 is normal") << 50 << 400;
        QTest::newRow("Qt weight kept") << 700 << 700;
        QTest::newRow("light") << 300 << 300;
    }

    // A wrong conversion shows up in the width, where the two weights have different advances, or
    // in the painted glyphs.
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
        look.pieces = QStringList{text};
        QCOMPARE(render(control), expected(look));
    }

    void paintIcon_data()
    {
        QTest::addColumn<bool>("border");
        QTest::addColumn<int>("iconHeight"); // relative to the item's height
        QTest::addColumn<int>("offset");     // of the icon's top from the item's top
        // The offset is half the height difference rounded down, also below zero: 5 taller is -2.5
        // and gives -3, 5 shorter is 2.5 and gives 2. Plain integer division would truncate -5 / 2
        // to -2.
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
        // Sized from the control's height, so the difference and its rounding stay the same
        // whatever the font's line height is.
        QPixmap icon(7, control.height() + iconHeight);
        icon.fill(Qt::red);
        QImage image = blank();
        {
            QPainter painter(&image);
            control.paintIcon(&painter, &icon);
        }
        // The icon ends 3 pixels left of the item: its 7 columns start at 30. As the bounds cover
        // all ink on the canvas, this also shows that paintIcon does not draw the text.
        QCOMPARE(inkBounds(image), QRect(40 - 3 - 7, 12 + offset, 7, icon.height()));
    }
};

QUILLOR_TEST_MAIN(TestTextControl)
#include "tst_textcontrol.moc"
