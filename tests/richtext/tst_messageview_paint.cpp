/*
 * Paints message views into images and compares single pixels, pixel runs and counts of inked
 * pixels with what the layout says should be there. Each test puts a view in a host widget, shows
 * the host, inserts text or pictures, paints, then reads row positions through the probe to work
 * out which pixels to look at. Insertion and scrolling have to come before the paint, because the
 * image is a snapshot that later changes to the view do not reach. The tests share no view, only
 * the three colours, the font and the data directory, so each can run alone.
 */
#include "support/TestMain.h"

#include "MessageViewProbe.h"
#include "foundation/DataDirectory.h"
#include "richtext/Emoticons.h"
#include "richtext/MessageView.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

// These are passed to every view built by newPaintedView. The background has less blue than red
// (240 against 250) while the link colour has 238 against 0, which is what lets linkUnderlined
// tell link pixels from the rest by comparing the two channels.
const QColor background(250, 248, 240);
const QColor link(0, 0, 238);
const QColor selection(173, 207, 255);

// Used only for failure messages; alpha is left out of the text.
QString describe(QRgb pixel)
{
    return QStringLiteral("(%1,%2,%3)").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel));
}

// Blends each channel on its own, moving from base towards top by alpha, so 0 gives base and 1
// gives top. The background under black at 0.25 has red 250 - 62.5 = 187.5, rounded to 188, and
// comes out as (188,186,180).
QColor over(const QColor &base, const QColor &top, double alpha)
{
    return QColor(qRound(base.red() + (top.red() - base.red()) * alpha),
                  qRound(base.green() + (top.green() - base.green()) * alpha),
                  qRound(base.blue() + (top.blue() - base.blue()) * alpha));
}

// Pixels of a row band [top, bottom) that differ from the background.
int inkIn(const QImage &image, int left, int right, int top, int bottom)
{
    int ink = 0;
    // Both ranges are clipped to the image, so callers may pass bands that stick out of it. A band
    // wholly outside, or an empty one, counts as 0, so a check for some ink fails there and a
    // check for none passes.
    for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y) {
        for (int x = std::max(left, 0); x < std::min(right, image.width()); ++x) {
            if (!near(image.pixel(x, y), background, 8))
                ++ink;
        }
    }
    return ink;
}

// Longest horizontal run of exactly `color` within [left, right) on any
// line of [top, bottom).
int longestRun(const QImage &image, const QColor &color, int left, int right, int top, int bottom)
{
    int best = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y) {
        // The run starts again on every line, so pieces on different lines never add up. A pixel
        // that is even slightly blended also ends it, as the colour has to match with tolerance 0.
        int run = 0;
        for (int x = std::max(left, 0); x < std::min(right, image.width()); ++x) {
            run = near(image.pixel(x, y), color, 0) ? run + 1 : 0;
            best = std::max(best, run);
        }
    }
    return best;
}

// The host owns the view through Qt parenting, so callers do not delete it. Call this before
// host.show(): a child added to a widget already on show stays hidden until shown itself. The view
// gets testFont(), and tests that measure text with QFontMetrics(testFont()) depend on that.
MessageView *newPaintedView(QWidget *host, int width, int height)
{
    auto *view = new MessageView(host);
    view->setFont(testFont());
    view->setColors(background, link, selection);
    view->setGeometry(0, 0, width, height);
    return view;
}

} // namespace

// Qt Test calls a slot named with _data first and then runs the slot of the same name once per row
// of that table. Hosts live on the stack inside each run, so no row sees what an earlier one
// inserted.
class TestMessageViewPaint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first test function, so the directory is set before any view or
    // emoticon is used.
    void initTestCase()
    {
        setDataDirectory(TestEnvironment::sourceDir() + QStringLiteral("/data"));
    }

    // Covers two ways of having no rows: a view that never had text, and one that lost its text
    // while scrolled and frozen.
    void emptyViewIsBackground()
    {
        QWidget host;
        host.resize(400, 300);
        MessageView *view = newPaintedView(&host, 300, 200);
        host.show();
        QImage image = paint(*view);
        QCOMPARE(inkIn(image, 0, 300, 0, 200), 0);
        QVERIFY(near(image.pixel(150, 100), background, 0));

        // Scrolled far down, then emptied while frozen: nothing but background.
        for (int i = 0; i < 40; ++i)
            view->insertText(QStringLiteral("line %1").arg(i), 1, true, QString());
        // The order makes the case: scroll first, freeze second, clear last, so that the rows
        // vanish while the scroll position is being held.
        view->setScrollValue(20);
        view->freezeScroll(true);
        view->clear();
        // findChild without a name returns the first child widget it finds, taken here as the bar.
        // Giving the view another child widget could change the width subtracted from 300.
        image = paint(*view);
        // The bar stays until the view thaws; left of it only background.
        QCOMPARE(inkIn(image, 0, 300 - view->findChild<QWidget *>()->width(), 0, 200), 0);
        view->freezeScroll(false);
    }

    // scrollTo is a row number. In the last case row 10 is the tenth of 40 code lines, so the
    // panel has to fill the view from its first pixel row without its own first row being visible.
    void codePanel_data()
    {
        QTest::addColumn<QColor>("codeColor");
        QTest::addColumn<int>("codeLines");
        QTest::addColumn<int>("scrollTo");
        QTest::newRow("dark red block") << QColor(160, 20, 20) << 3 << 0;
        QTest::newRow("black single line") << QColor(0, 0, 0) << 1 << 0;
        QTest::newRow("block entered from above") << QColor(20, 90, 30) << 40 << 10;
    }

    // Checks the panel behind code lines: its colour, the bar at its left, and that it ends where
    // the code rows end. One plain line before and one after give it neighbours that must stay
    // background.
    void codePanel()
    {
        QFETCH(QColor, codeColor);
        QFETCH(int, codeLines);
        QFETCH(int, scrollTo);
        QWidget host;
        host.resize(700, 500);
        MessageView *view = newPaintedView(&host, 500, 300);
        host.show();
        view->insertText(QStringLiteral("Alice says:"), 0, false, QString());
        // Colour and code mode are set before the code lines go in and put back before the closing
        // line, so that only the lines between are code.
        view->setColor(codeColor);
        view->codeMode = true;
        for (int i = 0; i < codeLines; ++i)
            view->insertText(QStringLiteral("x = %1;").arg(i), 1, false, QString());
        view->codeMode = false;
        view->setColor(Qt::black);
        view->insertText(QStringLiteral("after the code"), 1, true, QString());
        view->setScrollValue(scrollTo);

        const QList<MessageView::VisualLine> &rows = MessageViewProbe::rows(*view);
        const int w = MessageViewProbe::layoutWidth(*view);
        // Panel top and bottom in view coordinates.
        const int origin = rows.at(view->scrollValue()).y;
        // With the view scrolled to row 10, row 1 lies above it and the difference is negative, so
        // top becomes 0. The row numbers assume that no line wraps: the heading is row 0 and the
        // code is rows 1 to codeLines.
        const int top = std::max(rows.at(1).y - origin, 0);
        const MessageView::VisualLine &lastCode = rows.at(codeLines);
        // This end is exclusive: bottom - 1 is the panel's last pixel row and bottom the first one
        // after it. It is capped at the view's height when the code runs on below.
        const int bottom = std::min(lastCode.y + lastCode.ascent + lastCode.descent - origin, view->height());
        // Keeps the later samples meaningful: a panel of at least 11 pixel rows leaves 5 or more
        // between top + 3 and bottom - 3.
        QVERIFY(bottom - top > 10);

        const QImage image = paint(*view);
        const QColor panel = mixColor(background, codeColor);
        const int middle = (top + bottom) / 2;
        // The column 12 pixels in from the layout width is far right of the short code text, so it
        // shows the bare panel.
        QVERIFY2(near(image.pixel(w - 12, middle), panel), qPrintable(describe(image.pixel(w - 12, middle))));
        QVERIFY2(near(image.pixel(w - 12, bottom - 1), panel), qPrintable(describe(image.pixel(w - 12, bottom - 1))));
        // Columns 15 and 16 carry the link colour and column 12 is background, so the bar begins
        // somewhere from 13 to 15.
        QVERIFY2(near(image.pixel(15, middle), link), qPrintable(describe(image.pixel(15, middle))));
        QVERIFY2(near(image.pixel(16, middle), link), qPrintable(describe(image.pixel(16, middle))));
        QVERIFY(near(image.pixel(12, middle), background, 0));
        QVERIFY(near(image.pixel(w - 3, middle), background, 0));
        // Only checked when the panel ends inside the view; at bottom == height there is no such
        // pixel row to read.
        if (bottom < view->height())
            QVERIFY(near(image.pixel(w - 12, bottom), background, 0));
        if (top > 0)
            QVERIFY(near(image.pixel(w - 12, top - 1), background, 0));
        else
            QVERIFY(near(image.pixel(w - 12, 0), panel));
        // The code text sits on the panel from x 23.
        QVERIFY(inkIn(image, 23, 60, top + 3, bottom - 3) > 0);
        // Pins mixColor itself to one known result. Without it, the panel checks above would
        // follow any change in mixColor, since they take their expected colour from it.
        QCOMPARE(mixColor(QColor(255, 255, 255), QColor(0, 0, 0)), QColor::fromRgbF(0.93f, 0.93f, 0.93f));
    }

    // Links are underlined in the link colour, also across a wrap; other
    // text carries no link colour.
    void linkUnderlined_data()
    {
        // The width of 200 is there to force a wrap; the check at the end of the test insists on
        // at least two underlined rows for it.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::newRow("one row") << "go to http://example.com/path now" << 500;
        QTest::newRow("www link") << "see www.example.org, then" << 500;
        QTest::newRow("split over rows") << "look http://example.com/a/rather/long/path/that/wraps/over/rows end" << 200;
    }

    // Works out, row by row, which part of the link lies on that row, then expects a long run of
    // link colour there and no bluish pixel elsewhere on the row.
    void linkUnderlined()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QWidget host;
        host.resize(700, 500);
        MessageView *view = newPaintedView(&host, width, 400);
        host.show();
        view->insertText(text, 1, true, QString());
        const QImage image = paint(*view);
        const QList<MessageView::VisualLine> &rows = MessageViewProbe::rows(*view);
        const MessageView::RealLine *line = rows.at(0).line;
        QCOMPARE(line->links.size(), 1);
        const MessageView::LinkSpan span = line->links.at(0);
        const QFontMetrics metrics(testFont());
        int underlinedRows = 0;
        for (const MessageView::VisualLine &row : rows) {
            const int h = row.ascent + row.descent;
            // Link offsets count from the start of the whole line, so the row's own start is
            // subtracted and the result clamped to the row. For a link at 5 that is 40 long, on a
            // row starting at 30 with 25 units, from is -25 clamped to 0 and to is 15. A row
            // without any of the link gets from == to.
            const int from = std::clamp(span.start - row.start, 0, int(row.text.size()));
            const int to = std::clamp(span.start + span.length - row.start, 0, int(row.text.size()));
            // Text begins at x 19, and the width of the text before the link is measured in the
            // view's font.
            const int x1 = 19 + metrics.horizontalAdvance(row.text.left(from));
            const int x2 = 19 + metrics.horizontalAdvance(row.text.left(to));
            if (to > from) {
                ++underlinedRows;
                // Searches from the baseline down to the row's bottom. Nine tenths is enough
                // because one blended pixel splits a run.
                const int run = longestRun(image, link, x1, x2, row.y + row.ascent, row.y + h);
                QVERIFY2(run >= (x2 - x1) * 9 / 10, qPrintable(QStringLiteral("%1 of %2").arg(run).arg(x2 - x1)));
            }
            // Left and right of the link: no bluish pixel.
            for (int x = 0; x < width; ++x) {
                // Leaves out the link and one pixel on each side of it. On rows without the link
                // nothing is skipped.
                if (x >= x1 - 1 && x < x2 + 1 && to > from)
                    continue;
                for (int y = row.y; y < row.y + h; ++y) {
                    const QRgb p = image.pixel(x, y);
                    // Background (240 against 250) and black text pass this limit of 40; the link
                    // colour, 238 against 0, does not.
                    QVERIFY2(qBlue(p) <= qRed(p) + 40, qPrintable(QStringLiteral("%1,%2 %3").arg(x).arg(y).arg(describe(p))));
                }
            }
        }
        // Without this the test would pass even if no row had been recognised as holding part of
        // the link.
        QVERIFY(underlinedRows >= (width < 300 ? 2 : 1));
    }

    // On scaled screens too, the underline stays under the link: on the first
    // paint and on the next, which draws the row from its prepared text.
    void linkUnderlineScaled_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("1.25x") << 1.25;
        QTest::newRow("1.5x") << 1.5;
        QTest::newRow("2x") << 2.0;
    }

    // Lengths and positions are worked out in logical pixels and multiplied by the ratio when the
    // image is read, since pixel reads count device pixels.
    void linkUnderlineScaled()
    {
        QFETCH(qreal, ratio);
        QWidget host;
        host.resize(700, 500);
        MessageView *view = newPaintedView(&host, 500, 200);
        host.show();
        view->insertText(QStringLiteral("go to http://example.com/path now"), 1, true, QString());
        view->insertText(QStringLiteral("the next row holds plain words only"), 1, true, QString());
        const QList<MessageView::VisualLine> &rows = MessageViewProbe::rows(*view);
        // Neither line may wrap, as the test takes row 0 as the link's row and everything below it
        // as free of links.
        QCOMPARE(rows.size(), 2);
        const MessageView::VisualLine &row = rows.at(0);
        const int h = row.ascent + row.descent;
        const QFontMetrics metrics(testFont());
        const int x1 = 19 + metrics.horizontalAdvance(QStringLiteral("go to "));
        const int x2 = 19 + metrics.horizontalAdvance(QStringLiteral("go to http://example.com/path"));

        QImage first;
        for (int pass = 1; pass <= 2; ++pass) {
            // At 1.25 a view of 500 by 200 needs an image of 625 by 250. The ratio is set before
            // rendering so that the view's logical coordinates stretch over all of it. The magenta
            // fill is not the link colour, so a pixel left unpainted cannot pass for underline.
            QImage image(view->size() * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::magenta);
            view->render(&image);
            image.setDevicePixelRatio(1);
            const QString where = QStringLiteral("paint %1").arg(pass);
            // Under the link, below the baseline: a line in the link colour
            // nearly as long as the link.
            const int run = longestRun(image, link, int(x1 * ratio), int(x2 * ratio), int((row.y + row.ascent) * ratio),
                                       int((row.y + h) * ratio));
            QVERIFY2(run >= int((x2 - x1) * ratio * 0.9),
                     qPrintable(QStringLiteral("%1: %2 of %3").arg(where).arg(run).arg((x2 - x1) * ratio)));
            // Nowhere else: not on the next row, not beside the link.
            const int below = longestRun(image, link, 0, image.width(), int((row.y + h + 1) * ratio), image.height());
            // A single pixel of exactly the link colour is already a run of 1, so this and the
            // check beside the link allow none at all.
            QVERIFY2(below == 0, qPrintable(QStringLiteral("%1: a run of %2 below the row").arg(where).arg(below)));
            const int before = longestRun(image, link, 0, int((x1 - 1) * ratio), 0, int((row.y + h) * ratio));
            const int after = longestRun(image, link, int((x2 + 1) * ratio), image.width(), 0, int((row.y + h) * ratio));
            QVERIFY2(before == 0 && after == 0, qPrintable(QStringLiteral("%1: runs of %2 and %3 beside the link")
                                                               .arg(where).arg(before).arg(after)));
            // The second paint looks like the first.
            if (pass == 1)
                first = image;
            else
                QCOMPARE(image, first);
        }
    }

    // The expected diameters fit the shorter side less 8, with 40 as the most: 30 gives 22, 21
    // gives 13, and 60 and 120 both give 40. A shorter side of 20 gets no mark, and neither does
    // the photo, whose play flag is false.
    void imageAndPlayMark_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<bool>("play");
        QTest::addColumn<int>("diameter");
        QTest::newRow("video") << QSize(100, 60) << false << true << 40;
        QTest::newRow("small video") << QSize(30, 30) << false << true << 22;
        QTest::newRow("just above the limit") << QSize(21, 40) << false << true << 13;
        QTest::newRow("too small for a mark") << QSize(20, 40) << false << true << 0;
        QTest::newRow("sticker with alpha") << QSize(120, 120) << true << true << 40;
        QTest::newRow("photo") << QSize(100, 60) << false << false << 0;
    }

    // Finds the picture's rectangle from the layout, then samples its corners, its frame and,
    // where a mark is expected, points inside and just outside the circle.
    void imageAndPlayMark()
    {
        QFETCH(QSize, size);
        QFETCH(bool, alpha);
        QFETCH(bool, play);
        QFETCH(int, diameter);
        QWidget host;
        host.resize(700, 500);
        MessageView *view = newPaintedView(&host, 500, 400);
        host.show();
        const QColor fill(200, 40, 30);
        QImage source(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        source.fill(fill);
        // One transparent pixel in the bottom left corner is enough to make this a picture with
        // alpha, and none of the samples below lands on it.
        if (alpha)
            source.setPixel(0, size.height() - 1, qRgba(0, 0, 0, 0));
        view->setColor(QColor(0, 0, 0));
        view->insertText(QStringLiteral("Bob says:"), 0, false, QString());
        view->insertImage(QPixmap::fromImage(source), QStringLiteral("[video]"), QStringLiteral("v"), play, true,
                          QString());
        // Makes sure the conversion to a pixmap kept or dropped the alpha channel as the row
        // intends; the frame check further down depends on it.
        QCOMPARE(QPixmap::fromImage(source).hasAlphaChannel(), alpha);

        const QList<MessageView::VisualLine> &rows = MessageViewProbe::rows(*view);
        const MessageView::VisualLine &first = rows.at(1);
        // The picture starts 4 pixels below the row's top. Subtracting blockOffset moves from this
        // row back to the top of the whole picture, which can reach over several rows.
        const QRect r(QPoint(19, first.y + 4 - first.blockOffset), first.blockSize);
        QCOMPARE(first.blockSize, size);
        const QImage image = paint(*view);

        QVERIFY(near(image.pixel(r.left() + 1, r.top() + 1), fill, 0));
        QVERIFY(near(image.pixel(r.right() - 1, r.bottom() - 1), fill, 0));
        // A frame one pixel outside opaque images only.
        const QRgb frame = image.pixel(r.left() - 1, r.center().y());
        if (alpha)
            QVERIFY2(near(frame, background, 0), qPrintable(describe(frame)));
        else
            QVERIFY2(near(frame, over(background, Qt::black, 0.25), 2), qPrintable(describe(frame)));
        QVERIFY(near(image.pixel(r.left() - 3, r.center().y()), background, 0));

        // QRect::right() is the last column inside, so for a picture 100 wide starting at 19 this
        // is (19 + 118) / 2 = 68, the left one of the two middle columns.
        const int cx = (r.left() + r.right()) / 2;
        const int cy = (r.top() + r.bottom()) / 2;
        const QRgb centre = image.pixel(cx, cy);
        // Without a mark the centre must be plain picture, and there is no circle to sample.
        if (diameter == 0) {
            QVERIFY2(near(centre, fill, 0), qPrintable(describe(centre)));
            return;
        }
        const double d = diameter;
        const double left = cx - d / 2;
        const double top = cy - d / 2;
        // Inside the triangle: white.
        const QRgb inTriangle = image.pixel(int(left + 0.5 * d), int(top + 0.5 * d));
        QVERIFY2(near(inTriangle, Qt::white, 0), qPrintable(describe(inTriangle)));
        // Inside the circle, left of the triangle: the picture darkened.
        const QRgb shaded = image.pixel(int(left + 0.2 * d), cy);
        // The fill (200,40,30) under black at 140/255 becomes (90,18,14); the tolerance of 2
        // allows for rounding in the painter.
        QVERIFY2(near(shaded, over(fill, Qt::black, 140 / 255.0), 2), qPrintable(describe(shaded)));
        // Just outside the circle: the picture itself.
        const int outside = int(left) - 2;
        // Samples that would fall on or past the picture's edge are skipped. For the 30 pixel
        // picture, at columns 19 to 48, the circle starts at 22 and the samples are columns 20 and
        // 46, both still inside.
        if (outside > r.left())
            QVERIFY(near(image.pixel(outside, cy), fill, 0));
        const QRgb rim = image.pixel(int(left + d) + 2, cy);
        if (int(left + d) + 2 < r.right())
            QVERIFY2(near(rim, fill, 0), qPrintable(describe(rim)));
    }

    // The play mark keeps its place in the picture when the picture's top
    // is above the view: in a picture 60 pixels high the middle row is 29,
    // and the circle, 40 pixels across around that row's top edge, covers
    // rows 9 to 48 of the picture.
    void playMarkKeepsItsPlaceInThePicture_data()
    {
        // Counted from the picture's first row, which is row 1, so -1 means scroll value 0 and 2
        // means scroll value 3.
        QTest::addColumn<int>("firstRow");
        QTest::newRow("a row above the picture") << -1;
        QTest::newRow("picture in the first row") << 0;
        QTest::newRow("top 30 pixels above the view") << 2;
    }

    void playMarkKeepsItsPlaceInThePicture()
    {
        QFETCH(int, firstRow);
        QWidget host;
        host.resize(700, 300);
        MessageView *view = newPaintedView(&host, 500, 120);
        host.show();
        const QColor fill(200, 40, 30);
        QImage source(QSize(100, 60), QImage::Format_RGB32);
        source.fill(fill);
        view->insertText(QStringLiteral("Bob says:"), 0, false, QString());
        view->insertImage(QPixmap::fromImage(source), QStringLiteral("[video]"), QStringLiteral("v"), true, true,
                          QString());
        // Filler below the picture gives the view enough rows to scroll as far as the table asks;
        // the comparison after setScrollValue confirms that it got there.
        for (int i = 0; i < 10; ++i)
            view->insertText(QStringLiteral("line %1").arg(i), 1, true, QString());
        const QList<MessageView::VisualLine> &rows = MessageViewProbe::rows(*view);
        QCOMPARE(rows.at(1).blockSize, QSize(100, 60));
        view->setScrollValue(1 + firstRow);
        QCOMPARE(view->scrollValue(), 1 + firstRow);
        // The picture's top in view coordinates, negative once it has scrolled out. At -30 the
        // circle's last row, 48, shows at y 18.
        const int top = rows.at(1).y - rows.at(1 + firstRow).y + 4 - rows.at(1).blockOffset;
        if (firstRow == 2)
            QCOMPARE(top, -30);
        const QImage image = paint(*view);

        // The lowest row of the centre column darkened by the circle.
        const int cx = 19 + 49;
        // The limit is 150. Plain fill has red 200 and the white triangle 255, both above it,
        // while the darkened circle has about 90. White in the middle of the column therefore does
        // not matter: the last dark row is still the circle's lower edge.
        int lowest = -1;
        for (int y = std::max(top, 0); y < top + 60; ++y) {
            if (qRed(image.pixel(cx, y)) < fill.red() * 3 / 4)
                lowest = y;
        }
        QCOMPARE(lowest - top, 48);
    }

    // Compares each emoticon pixel by pixel with the same picture drawn straight onto the
    // background colour, at the place that the text before it leads to.
    void emoticonImages()
    {
        QWidget host;
        host.resize(700, 500);
        MessageView *view = newPaintedView(&host, 500, 300);
        host.show();
        view->insertText(QStringLiteral("hi :) x (L)"), 1, true, QString());
        const QImage image = paint(*view);
        const MessageView::VisualLine &row = MessageViewProbe::rows(*view).at(0);
        const int h = row.ascent + row.descent;
        // Centres a height of 19 in the row. In a row only 15 high this gives -2, so the picture
        // can begin above the row, and even above the image, which is why the loop skips rows
        // outside it.
        const int top = row.y + (h - 19) / 2;
        const QFontMetrics metrics(testFont());
        const struct
        {
            // The first field selects the picture; the second is the text drawn since the previous
            // emoticon, whose width is added to x before comparing.
            QChar key;
            QString before;
        } marks[] = {{QLatin1Char(')'), QStringLiteral("hi ")}, {QLatin1Char('L'), QStringLiteral(" x ")}};
        int x = 19;
        for (const auto &mark : marks) {
            x += metrics.horizontalAdvance(mark.before);
            const QPixmap picture = Emoticons::image(mark.key);
            QVERIFY(!picture.isNull());
            QImage expected(picture.size(), QImage::Format_RGB32);
            expected.fill(background);
            // The painter is a temporary that ends with this statement, so drawing is finished
            // before the pixels of expected are read. Composing over the background makes
            // transparent parts compare equal to it.
            QPainter(&expected).drawPixmap(0, 0, picture);
            int mismatches = 0;
            for (int py = 0; py < picture.height(); ++py) {
                for (int px = 0; px < picture.width(); ++px) {
                    if (top + py < 0 || top + py >= image.height())
                        continue;
                    if (!near(image.pixel(x + px, top + py), expected.pixel(px, py), 2))
                        ++mismatches;
                }
            }
            QCOMPARE(mismatches, 0);
            // An emoticon takes 19 pixels of the row, so the next text starts there.
            x += 19;
        }
    }

    // A right-to-left paragraph reads from the right: an emoticon at its
    // logical end is drawn left of its words, and wrapped rows stay inside
    // the view.
    void rightToLeftPainting()
    {
        QWidget host;
        host.resize(700, 500);
        // At 260 wide the repeated words have to wrap, giving the later rows that the last loop
        // checks.
        MessageView *view = newPaintedView(&host, 260, 400);
        host.show();
        view->insertText(QStringLiteral("שלום עולם :)"), 1, true, QString());
        view->insertText(QStringLiteral("שלום עולם ספר מחשב אהבה ").repeated(6), 1, true, QString());
        const QImage image = paint(*view);
        const QList<MessageView::VisualLine> &rows = MessageViewProbe::rows(*view);
        QVERIFY(rows.size() >= 4);

        const MessageView::VisualLine &first = rows.at(0);
        const int h = first.ascent + first.descent;
        const QPixmap smile = Emoticons::image(QLatin1Char(')'));
        QImage expected(smile.size(), QImage::Format_RGB32);
        expected.fill(background);
        QPainter(&expected).drawPixmap(0, 0, smile);
        const int top = first.y + (h - 19) / 2;
        int found = -1;
        // Slides the picture along the row and stops at the leftmost place where every pixel fits.
        // If there is none, found stays -1 and the check against 19 fails.
        for (int x = 0; x + smile.width() <= image.width() && found < 0; ++x) {
            bool same = true;
            for (int py = 0; py < smile.height() && same; ++py)
                for (int px = 0; px < smile.width() && same; ++px)
                    same = near(image.pixel(x + px, top + py), expected.pixel(px, py), 2);
            if (same)
                found = x;
        }
        QVERIFY(found >= 19);
        // No ink to the left and some to the right together show that the emoticon is the leftmost
        // thing on the row.
        QCOMPARE(inkIn(image, 0, found, first.y, first.y + h), 0);
        QVERIFY(inkIn(image, found + 19, image.width(), first.y, first.y + h) > 0);

        // Each wrapped row must show text, with its last 6 columns, 254 to 259, left empty.
        for (int r = 1; r < rows.size(); ++r) {
            const MessageView::VisualLine &row = rows.at(r);
            const int rh = row.ascent + row.descent;
            QVERIFY(inkIn(image, 19, 260 - 6, row.y, row.y + rh) > 0);
            QCOMPARE(inkIn(image, 260 - 6, 260, row.y, row.y + rh), 0);
        }
    }

    // Select All paints the band up to the last unit of the last row, and 4
    // pixels beyond the text on every row before it.
    void selectionBand()
    {
        QWidget host;
        host.resize(700, 500);
        MessageView *view = newPaintedView(&host, 400, 300);
        host.show();
        view->insertText(QStringLiteral("first line of text"), 1, false, QString());
        view->insertText(QStringLiteral("second and last"), 0, true, QString());
        view->selectAll();
        const QImage image = paint(*view);
        const QList<MessageView::VisualLine> &rows = MessageViewProbe::rows(*view);
        QCOMPARE(rows.size(), 2);
        for (int r = 0; r < 2; ++r) {
            const MessageView::VisualLine &row = rows.at(r);
            const QList<int> xs = MessageViewProbe::xs(*view, r);
            // The row's lowest pixel line is sampled because no letter in these two texts reaches
            // below the baseline, so the band is not covered by glyphs there.
            const int y = row.y + row.ascent + row.descent - 1;
            const int end = xs.back();
            QVERIFY(near(image.pixel(xs.front() + 1, y), selection, 0));
            QVERIFY(near(image.pixel(end - 1, y), selection, 0));
            QVERIFY(near(image.pixel(xs.front() - 1, y), background, 0));
            // On the first row columns end to end + 3 are still banded and end + 4 is not; on the
            // last row the band already stops at end.
            if (r == 0) {
                QVERIFY(near(image.pixel(end + 3, y), selection, 0));
                QVERIFY(near(image.pixel(end + 4, y), background, 0));
            } else {
                QVERIFY(near(image.pixel(end, y), background, 0));
            }
        }
    }

    // A selected right-to-left row is banded where its text shows, the whole
    // height of the row, from the left end of its text to the right end.
    void rightToLeftSelectionBand()
    {
        QWidget host;
        host.resize(700, 500);
        MessageView *view = newPaintedView(&host, 500, 300);
        host.show();
        view->insertText(QStringLiteral("שלום עולם :) abc ספר"), 1, true, QString());
        // Painted before selecting, as a control: it proves that the bottom pixel line has no ink
        // of its own, so a column without the selection colour later is a gap in the band and not
        // a glyph.
        const QImage plain = paint(*view);
        view->selectAll();
        const QImage image = paint(*view);
        const MessageView::VisualLine &row = MessageViewProbe::rows(*view).at(0);
        const QList<int> xs = MessageViewProbe::xs(*view, 0);
        // The text mixes Hebrew, an emoticon and Latin letters, so positions do not simply rise
        // along the row and its ends have to be searched for.
        const int left = *std::min_element(xs.begin(), xs.end());
        const int right = *std::max_element(xs.begin(), xs.end());
        QVERIFY(right - left > 60);
        const int bottom = row.y + row.ascent + row.descent - 1;
        int banded = 0;
        for (int x = left; x < right; ++x) {
            QVERIFY(near(plain.pixel(x, bottom), background, 0));
            if (near(image.pixel(x, bottom), selection, 0))
                ++banded;
        }
        // Up to two columns may miss the exact colour; outside, the samples stand two pixels off
        // the ends for the same leeway.
        QVERIFY2(banded >= right - left - 2, qPrintable(QStringLiteral("%1 of %2").arg(banded).arg(right - left)));
        QVERIFY(near(image.pixel(left - 2, bottom), background, 0));
        QVERIFY(near(image.pixel(right + 2, bottom), background, 0));
    }
};

// A Q_OBJECT class defined in a .cpp file needs its moc output included in that same file, after
// the class is complete.
QUILLOR_TEST_MAIN(TestMessageViewPaint)
#include "tst_messageview_paint.moc"
