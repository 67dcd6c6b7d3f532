/*
 * Paints banners off screen, compares pixels of the result with known colours, and checks which
 * address a mouse release opens. A test picks a skin, creates and resizes a banner and, for an ad,
 * caches a picture, applies a feed and calls next() before it grabs the image. The skin and the
 * picture cache are shared between tests, so init() sets both back before each one. The
 * coordinates are worked out for a banner of 300 x 60 and no longer fit if that size changes.
 */
#include "support/TestMain.h"

#include "BannerFixture.h"
#include "TestSettings.h"
#include "TestSkin.h"
#include "contacts/Banner.h"
#include "foundation/DataDirectory.h"
#include "foundation/Settings.h"
#include "support/ShownToolTip.h"

#include <QDesktopServices>
#include <QMovie>
#include <QPainter>
#include <QTimer>

using namespace BannerFixture;

namespace {
constexpr int W = 300;
constexpr int H = 60;
// Also the background of the "day" skin that init() sets, so in the light tests it stands for a
// pixel nothing was drawn on.
const QColor white(255, 255, 255);

// Renders the widget without showing it. The conversion drops the alpha channel, so pixels compare
// equal to opaque colours and whole images can be compared in one format.
QImage grabbed(Banner &banner)
{
    return banner.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether any pixel of the area passes the test.
template<typename Test>
bool anyPixel(const QImage &image, const QRect &area, Test test)
{
    // QRect::bottom() and right() are the last row and column inside the area, hence <=. QRect(83,
    // 30, 120, 2) covers rows 30 and 31; an empty area gives false.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixelColor(x, y)))
                return true;
    return false;
}

// Records the addresses handed to the desktop.
class Opened : public QObject
{
    Q_OBJECT
public:
    // In order of arrival; still empty if nothing was opened.
    QList<QUrl> urls;
public Q_SLOTS:
    // QDesktopServices calls this by its name through the meta-object system, so it has to stay a
    // slot taking one QUrl.
    void open(const QUrl &url) { urls << url; }
};
}

class TestBannerPaint : public QObject
{
    Q_OBJECT

private:
    // Makes a skin with a single entry, the background as "red,green,blue", the current one. A
    // banner that exists already takes it over through loadSkin(), as at the end of darkSkin().
    static void useSkin(const QString &name, const QString &background)
    {
        TestSkin::use(name, {{QStringLiteral("BannerBackGroundColor"), background}});
    }

private Q_SLOTS:
    // Runs once before all tests, so the address put here holds for the whole class, while the
    // skin is set again for each test.
    void initTestCase()
    {
        Settings::load();
        TestSettings::put(QStringLiteral("BannerUrl"), QString());
    }

    // Runs before each test function and before each data row. Rows reuse one address for
    // different pictures, as in largePicture(), and some leave the night skin behind; both would
    // leak into the next row without this.
    void init()
    {
        clearCache();
        useSkin(QStringLiteral("day"), QStringLiteral("255,255,255"));
    }

    void widgetSetUp()
    {
        Banner banner;
        // With this attribute Qt does not clear the widget before a paint event, so the banner has
        // to cover each of its pixels itself.
        QVERIFY(banner.testAttribute(Qt::WA_OpaquePaintEvent));
        QCOMPARE(banner.cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(ShownToolTip::of(banner.toolTip()).text, QStringLiteral("quillor.app"));
        QVERIFY(!banner.isDark());
    }

    // The stripes fill rows 44 to 46 from x 17 to 278: yellow up to 223, red up to 242, blue up to
    // 260, then green. Each is sampled in its three rows, and the white rows probe one pixel
    // beyond each outer edge.
    void classicPixels_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("colour");

        QTest::newRow("yellow start") << QPoint(17, 44) << QColor(255, 255, 51);
        QTest::newRow("yellow middle row") << QPoint(100, 45) << QColor(251, 218, 48);
        QTest::newRow("yellow end") << QPoint(223, 46) << QColor(255, 204, 51);
        QTest::newRow("red start") << QPoint(224, 44) << QColor(247, 163, 16);
        QTest::newRow("red middle row") << QPoint(230, 45) << QColor(255, 0, 0);
        QTest::newRow("red end") << QPoint(242, 46) << QColor(204, 0, 0);
        QTest::newRow("blue start") << QPoint(243, 44) << QColor(51, 153, 204);
        QTest::newRow("blue middle row") << QPoint(260, 45) << QColor(51, 102, 204);
        QTest::newRow("blue bottom") << QPoint(250, 46) << QColor(43, 41, 144);
        QTest::newRow("green start") << QPoint(261, 44) << QColor(153, 204, 153);
        QTest::newRow("green middle row") << QPoint(270, 45) << QColor(115, 188, 136);
        QTest::newRow("green end") << QPoint(278, 46) << QColor(15, 141, 48);
        QTest::newRow("right of the stripes") << QPoint(279, 45) << white;
        QTest::newRow("left of the stripes") << QPoint(16, 45) << white;
        QTest::newRow("above the stripes") << QPoint(150, 43) << white;
        QTest::newRow("below the stripes") << QPoint(150, 47) << white;
        QTest::newRow("bottom corner") << QPoint(299, 59) << white;
    }

    // No feed is applied, so the banner shows its classic face. The comparison is exact, without
    // any tolerance.
    void classicPixels()
    {
        QFETCH(QPoint, at);
        QFETCH(QColor, colour);

        Banner banner;
        banner.resize(W, H);
        QCOMPARE(grabbed(banner).pixelColor(at), colour);
    }

    void logo()
    {
        QImage expected(40, 19, QImage::Format_RGB32);
        // Starting from white makes translucent pixels of the logo blend as they do on the
        // banner's own white ground.
        expected.fill(white);
        // The temporary painter is destroyed at the end of this statement, so drawing is finished
        // before the image is compared.
        QPainter(&expected).drawImage(0, 0, QImage(dataPath(QStringLiteral("skins/default/linux.png"))));
        Banner banner;
        banner.resize(W, H);
        // The logo takes x 238 to 277 and rows 25 to 43, ending directly above the stripes.
        QCOMPARE(grabbed(banner).copy(W - 62, 25, 40, 19), expected);
    }

    void productName()
    {
        // "Quillor" in the text colour, fitted to about 120 x 20 pixels, its box with
        // the left edge at x 83 and the bottom at y 31.
        Banner banner;
        banner.resize(W, H);
        const QImage image = grabbed(banner);
        // Counts the softened edges of letters too. The full text colour has a difference of 160 -
        // 4 = 156, a pixel half covered over white still about 78, and white itself 0.
        auto ink = [](const QColor &c) { return c.blue() - c.red() > 60; };
        // At least one pixel must be covered completely, which proves the colour itself and not
        // just a bluish tint.
        auto exact = [](const QColor &c) { return c == QColor(4, 48, 160); };
        QVERIFY(anyPixel(image, QRect(83, 0, 130, 32), exact));
        QVERIFY(anyPixel(image, QRect(83, 11, 2, 21), ink));
        // Covers x 77 to 81. Column 82 is left out of both checks, as room for a softened edge.
        QVERIFY(!anyPixel(image, QRect(77, 0, 5, 44), ink));
        QVERIFY(anyPixel(image, QRect(83, 30, 120, 2), ink));
        // Rows 33 to 43, between the text and the stripes; row 32 is left open in the same way.
        QVERIFY(!anyPixel(image, QRect(83, 33, 150, 11), ink));
        // Width: ink reaches about x 203, not much beyond.
        QVERIFY(anyPixel(image, QRect(195, 0, 10, 32), ink));
        // Ends at x 236, just before the logo, whose pixels are no concern of this check.
        QVERIFY(!anyPixel(image, QRect(207, 0, 30, 44), ink));
        // Height: under 20 rows, so nothing above row 11.
        QVERIFY(!anyPixel(image, QRect(83, 0, 150, 11), ink));
    }

    void lightWallpaperMultiplied()
    {
        // Drawn once over white, then twice multiplied: each channel c becomes about c³ / 255²
        // (c² / 255 after one multiplication would lie 20 or more away for these pixels).
        const QImage wallpaper(dataPath(QStringLiteral("skins/default/wallpaper.png")));
        // Without the file the reference would stay white, each point below would be skipped, and
        // only the final count would show that something is wrong.
        QVERIFY(!wallpaper.isNull());
        QImage once(W, H, QImage::Format_RGB32);
        once.fill(white);
        {
            // The painter lives in a block of its own so that it has ended before pixels are read
            // from the image.
            QPainter painter(&once);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            // The shift comes before the scaling, so it is counted in banner pixels. A wallpaper x
            // of 100 lands at 30.8 + 100 * 45 / 152, about 60.4.
            painter.translate(30.815789473684212, 2.0328947368421084);
            painter.scale(45.0 / 152.0, 45.0 / 152.0);
            painter.drawImage(0, 0, wallpaper);
        }
        Banner banner;
        banner.resize(W, H);
        const QImage image = grabbed(banner);
        // Counts the points that could tell something, since white ones are skipped.
        int checked = 0;
        for (const QPoint p : {QPoint(45, 25), QPoint(55, 32), QPoint(62, 12), QPoint(40, 38)}) {
            const QColor single = once.pixelColor(p);
            // White multiplied with white stays white, so such a point looks the same however many
            // times the wallpaper is drawn.
            if (single == white)
                continue;
            ++checked;
            const QColor got = image.pixelColor(p);
            // For c = 200 this gives 8000000 / 65025 = 123, where a single multiplication would
            // give 156. The tolerance of 6 leaves room for rounding. The largest product, 255
            // cubed, fits an int.
            auto cube = [](int c) { return c * c * c / (255 * 255); };
            QVERIFY2(std::abs(got.red() - cube(single.red())) <= 6 && std::abs(got.green() - cube(single.green())) <= 6
                         && std::abs(got.blue() - cube(single.blue())) <= 6,
                     qPrintable(QStringLiteral("(%1,%2): %3 from %4").arg(p.x()).arg(p.y()).arg(got.name(), single.name())));
        }
        // Otherwise the loop could pass without having compared anything.
        QVERIFY(checked >= 2);
    }

    // The result has one light blue throughout and carries the picture in its alpha channel alone:
    // 0 for white, 123 for the pale second pixel, 255 for the third and for black.
    void darkWallpaper()
    {
        QImage source(5, 1, QImage::Format_ARGB32);
        source.setPixel(0, 0, qRgba(255, 255, 255, 255));
        source.setPixel(1, 0, qRgba(250, 240, 245, 255));
        source.setPixel(2, 0, qRgba(230, 224, 250, 255));
        source.setPixel(3, 0, qRgba(0, 0, 0, 255));
        source.setPixel(4, 0, qRgba(240, 255, 255, 0));
        const QImage dark = Banner::darkWallpaper(source);
        // A premultiplied format could not keep a colour at alpha 0, and the first and last
        // expected pixels would be lost.
        QCOMPARE(dark.format(), QImage::Format_ARGB32);
        // A transparent pixel counts as white, whatever colour it carries.
        const QList<QRgb> expected{qRgba(165, 195, 240, 0), qRgba(165, 195, 240, 123), qRgba(165, 195, 240, 255),
                                   qRgba(165, 195, 240, 255), qRgba(165, 195, 240, 0)};
        for (int x = 0; x < 5; ++x)
            QCOMPARE(dark.pixel(x, 0), expected.at(x));
    }

    void darkSkin()
    {
        // Chosen before the banner is created, so the banner starts out dark without a call of
        // loadSkin().
        useSkin(QStringLiteral("night"), QStringLiteral("30,30,30"));
        Banner banner;
        banner.resize(W, H);
        QVERIFY(banner.isDark());
        const QImage image = grabbed(banner);
        const QColor background(30, 30, 30);
        QCOMPARE(image.pixelColor(10, 10), background);
        // The stripes keep their light colours on a dark ground; this is the "yellow start" of
        // classicPixels_data().
        QCOMPARE(image.pixelColor(17, 44), QColor(255, 255, 51));
        // The wallpaper turns light blue where it was coloured, stays away where it was white.
        QVERIFY(anyPixel(image, QRect(31, 3, 44, 40),
                         [](const QColor &c) { return c.blue() > 150 && c.blue() > c.red() + 30; }));
        // The bottom left corner of the area searched above, where the wallpaper has to be fully
        // transparent.
        QCOMPARE(image.pixelColor(31, 42), background);
        // The default text colour is made readable: light on dark.
        QVERIFY(anyPixel(image, QRect(83, 11, 120, 21), [](const QColor &c) { return c.lightness() > 170; }));

        // Back to a light skin: the flag follows the skin.
        useSkin(QStringLiteral("day"), QStringLiteral("255,255,255"));
        // Changing the skin does not reach this banner by itself here; the flag is read again
        // after this call.
        banner.loadSkin();
        QVERIFY(!banner.isDark());
    }

    // At a height of 19 pixels nothing but the background is painted. The skin's colour is not
    // white, so a banner that merely filled itself with white would fail as well.
    void tinyBanner()
    {
        useSkin(QStringLiteral("sky"), QStringLiteral("200,220,240"));
        Banner banner;
        banner.resize(W, 19);
        const QImage image = grabbed(banner);
        QVERIFY(!anyPixel(image, image.rect(), [](const QColor &c) { return c != QColor(200, 220, 240); }));
    }

    // The members are written with single quotes for legibility, and adFill() turns them into
    // JSON. Together the dark rows give the order of choice: background_dark, then background,
    // then the skin's own colour.
    void adFill_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("members");
        QTest::addColumn<QColor>("fill");

        QTest::newRow("ad background") << false << "'background': '#ffe0a0'" << QColor(255, 224, 160);
        QTest::newRow("no background: the banner's") << false << "'title': 'x'" << white;
        QTest::newRow("unknown colour: the banner's") << false << "'background': 'nonsense'" << white;
        QTest::newRow("dark ad background") << true << "'background': '#ffe0a0', 'background_dark': '#102030'"
                                            << QColor(16, 32, 48);
        QTest::newRow("dark, light background only") << true << "'background': '#ffe0a0'" << QColor(255, 224, 160);
        QTest::newRow("dark, none") << true << "'title': 'x'" << QColor(30, 30, 30);
    }

    void adFill()
    {
        QFETCH(bool, dark);
        QFETCH(QString, members);
        QFETCH(QColor, fill);

        if (dark)
            useSkin(QStringLiteral("night"), QStringLiteral("30,30,30"));
        const QString address = QStringLiteral("https://cdn.example.com/pic.png");
        Banner banner;
        banner.resize(W, H);
        // Placed in the cache before the feed is applied, so that next() finds an ad that is ready
        // to show. Its left half is red and its right half blue.
        cachePicture(address, png(QSize(120, 30), Qt::red, Qt::blue));
        // The arrow is switched off because its circle would reach from x 267 to 291 and cover
        // pixels that are compared below.
        banner.applyFeed(feed({address}, QString(members).replace(QLatin1Char('\''), QLatin1Char('"')) +
                                              QStringLiteral(", \"arrow\": false")));
        // Moves on from the classic face, where current() is -1, to the first ad.
        banner.next();
        QCOMPARE(banner.current(), 0);
        const QImage image = grabbed(banner);
        // The picture, scaled to the height (240 x 60), centred: x 30 to 269.
        QCOMPARE(image.pixelColor(29, 30), fill);
        // The samples keep a little distance from the edges at 30 and 269 and from the seam at
        // 150, where smooth scaling may mix colours.
        QCOMPARE(image.pixelColor(31, 30), QColor(Qt::red));
        QCOMPARE(image.pixelColor(148, 1), QColor(Qt::red));
        QCOMPARE(image.pixelColor(152, 58), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(268, 30), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(271, 30), fill);
        QCOMPARE(image.pixelColor(299, 59), fill);
    }

    void widePicture()
    {
        // Wider than the banner: drawn from the left edge, cut at the right.
        const QString address = QStringLiteral("https://cdn.example.com/wide.png");
        Banner banner;
        banner.resize(W, H);
        // Scaled by 3 to 600 x 60, so the seam lies at x 300, just outside. Were the picture
        // centred, the seam would be at 150 and the right side blue.
        cachePicture(address, png(QSize(200, 20), Qt::red, Qt::blue));
        banner.applyFeed(feed({address}, QStringLiteral("\"arrow\": false")));
        banner.next();
        const QImage image = grabbed(banner);
        QCOMPARE(image.pixelColor(0, 30), QColor(Qt::red));
        QCOMPARE(image.pixelColor(298, 30), QColor(Qt::red));
    }

    void largePicture_data()
    {
        QTest::addColumn<QSize>("size");
        // The size held in memory, as opposed to the columns drawn. A drawnRight of 299 means that
        // the picture runs on past the right edge.
        QTest::addColumn<QSize>("kept");
        QTest::addColumn<int>("drawnLeft");
        QTest::addColumn<int>("drawnRight");

        // Kept at twice the strip's height; drawn 240 x 60 as a picture of that shape
        // always was: x 30 to 269.
        QTest::newRow("wide") << QSize(6000, 1500) << QSize(480, 120) << 30 << 269;
        // 30 x 60 in the middle: x 135 to 164.
        QTest::newRow("tall") << QSize(600, 1200) << QSize(60, 120) << 135 << 164;
        // No wider than 32 strip heights of 120: 3840 x 48, drawn 4800 x 60 from the left.
        QTest::newRow("a line") << QSize(8000, 100) << QSize(3840, 48) << 0 << 299;
    }
    // A picture far larger than the strip is kept at about the size it is drawn, and
    // looks as it did.
    void largePicture()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, kept);
        QFETCH(int, drawnLeft);
        QFETCH(int, drawnRight);

        const QString address = QStringLiteral("https://cdn.example.com/large.png");
        Banner banner;
        banner.resize(W, H);
        cachePicture(address, png(size, Qt::red, Qt::blue));
        // Green occurs in neither half of the picture, so the fill cannot be mistaken for it.
        banner.applyFeed(feed({address}, QStringLiteral("\"arrow\": false, \"background\": \"#00ff00\"")));
        banner.next();
        QCOMPARE(banner.current(), 0);
        QCOMPARE(banner.pictureSize(0), kept);
        const QImage image = grabbed(banner);
        const QColor fill(0, 255, 0);
        // A picture that starts at column 0 leaves no fill on either side to look at.
        if (drawnLeft > 0) {
            QCOMPARE(image.pixelColor(drawnLeft - 1, 30), fill);
            QCOMPARE(image.pixelColor(drawnRight + 1, 30), fill);
        }
        QCOMPARE(image.pixelColor(drawnLeft + 1, 30), QColor(Qt::red));
        // The 4800 pixels of the long line have their seam at x 2400, far outside, so its visible
        // right end is still red.
        const bool split = drawnRight < W - 1;
        QCOMPARE(image.pixelColor(drawnRight - 1, 30), split ? QColor(Qt::blue) : QColor(Qt::red));
    }

    // An animation on a screen far larger than the strip: its frames are kept at about
    // the size they are drawn.
    void largeAnimation()
    {
        // The two one-pixel frames on a screen of 1200 x 300 (little-endian sizes).
        QByteArray bytes = gif(true);
        // A GIF stores the width and height of its screen in bytes 6 to 9, after the signature: b0
        // 04 is 0x04b0 = 1200 and 2c 01 is 0x012c = 300.
        bytes.replace(6, 4, QByteArray::fromHex("b0042c01"));
        const QString address = QStringLiteral("https://cdn.example.com/large.gif");
        Banner banner;
        cachePicture(address, bytes);
        banner.applyFeed(feed({address}));
        // Stops here if there is no animation, as the next line dereferences the pointer.
        QVERIFY(banner.animation(0));
        QCOMPARE(banner.animation(0)->frameCount(), 2);
        // 300 rows shrink to 120 and 1200 columns to 480. Neither next() nor a resize is needed
        // for this.
        QCOMPARE(banner.pictureSize(0), QSize(480, 120));
    }

    void arrow_data()
    {
        QTest::addColumn<QString>("background");
        QTest::addColumn<bool>("arrow");
        QTest::addColumn<bool>("darkFill");

        QTest::newRow("light fill") << "#ffffff" << true << false;
        QTest::newRow("dark fill") << "#141414" << true << true;
        QTest::newRow("no arrow") << "#ffffff" << false << false;
    }

    void arrow()
    {
        QFETCH(QString, background);
        QFETCH(bool, arrow);
        QFETCH(bool, darkFill);

        const QString address = QStringLiteral("https://cdn.example.com/small.png");
        Banner banner;
        banner.resize(W, H);
        // Drawn 120 x 60 at x 90 to 209, well clear of the arrow.
        cachePicture(address, png(QSize(20, 10), Qt::green));
        banner.applyFeed(feed({address}, QStringLiteral("\"background\": \"%1\", \"arrow\": %2")
                                             .arg(background, arrow ? QStringLiteral("true") : QStringLiteral("false"))));
        banner.next();
        const QImage image = grabbed(banner);
        const QColor fill(background);

        // Centre (279, 30), radius 12; the chevron's tip at (281.5, 30).
        const QColor tip = image.pixelColor(281, 30);
        // The topmost point of the circle: 30 - 12 = 18.
        const QColor rim = image.pixelColor(279, 18);
        // Inside the circle but left of the chevron. The fill shows through, so only the outline
        // is drawn.
        QCOMPARE(image.pixelColor(272, 30), fill);
        QCOMPARE(image.pixelColor(279, 41).isValid(), true);
        if (!arrow) {
            QCOMPARE(tip, fill);
            QCOMPARE(rim, fill);
        } else if (darkFill) {
            QVERIFY2(tip.lightness() > 150, qPrintable(tip.name()));
            // The rim is fainter than the chevron: brighter than the fill's 20, yet below 80,
            // while the tip exceeds 150.
            QVERIFY2(rim.lightness() > fill.lightness() && rim.lightness() < 80, qPrintable(rim.name()));
        } else {
            QVERIFY2(tip.lightness() < 120, qPrintable(tip.name()));
            QVERIFY2(rim.lightness() < 250 && rim.lightness() > 190, qPrintable(rim.name()));
        }
        // Outside the circle: the fill.
        QCOMPARE(image.pixelColor(279, 4), fill);
        QCOMPARE(image.pixelColor(295, 30), fill);
    }

    void darkPictures()
    {
        const QString light = QStringLiteral("https://cdn.example.com/light.png");
        const QString darkOne = QStringLiteral("https://cdn.example.com/dark.png");
        useSkin(QStringLiteral("night"), QStringLiteral("30,30,30"));
        Banner banner;
        banner.resize(W, H);
        // Both pictures are cached up front, because setDark() later changes to the other one
        // without a new feed or another next().
        cachePicture(light, png(QSize(60, 60), Qt::red));
        cachePicture(darkOne, png(QSize(60, 60), Qt::blue));
        banner.applyFeed(feed({light}, QStringLiteral("\"image_dark\": \"%1\", \"arrow\": false").arg(darkOne)));
        banner.next();
        QCOMPARE(banner.imageOf(banner.feedAds().at(0)), QUrl(darkOne));
        QCOMPARE(grabbed(banner).pixelColor(150, 30), QColor(Qt::blue));

        banner.setDark(false);
        QCOMPARE(banner.imageOf(banner.feedAds().at(0)), QUrl(light));
        QCOMPARE(grabbed(banner).pixelColor(150, 30), QColor(Qt::red));
    }

    void animatedPicture()
    {
        // Two frames, white then black, 10 ms each: the picture follows the frames.
        const QString address = QStringLiteral("https://cdn.example.com/anim.gif");
        Banner banner;
        banner.resize(W, H);
        cachePicture(address, gif(true));
        // The grey fill is neither of the frame colours, so a white or black pixel must come from
        // the picture.
        banner.applyFeed(feed({address}, QStringLiteral("\"background\": \"#808080\", \"arrow\": false")));
        banner.next();
        QMovie *movie = banner.animation(0);
        QVERIFY(movie);
        // With 10 ms per frame the running movie could move on between the jump and the grab.
        movie->setPaused(true);
        QVERIFY(movie->jumpToFrame(0));
        QCOMPARE(grabbed(banner).pixelColor(150, 30), white);
        QVERIFY(movie->jumpToFrame(1));
        QCOMPARE(grabbed(banner).pixelColor(150, 30), QColor(0, 0, 0));
    }

    // An empty "opened" means that nothing may be opened. The ad rows use opposite corners, as the
    // whole banner is clickable, and (100, 70) lies below its 60 rows.
    void click_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("showAd");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("opened");

        const QString home = QStringLiteral("https://quillor.app");
        QTest::newRow("classic") << QString() << false << Qt::LeftButton << QPoint(100, 30) << home;
        QTest::newRow("right button") << QString() << false << Qt::RightButton << QPoint(100, 30) << QString();
        QTest::newRow("middle button") << QString() << false << Qt::MiddleButton << QPoint(100, 30) << QString();
        QTest::newRow("released outside") << QString() << false << Qt::LeftButton << QPoint(100, 70) << QString();
        QTest::newRow("ad with a link") << QStringLiteral("http://shop.example.com/spring") << true << Qt::LeftButton
                                        << QPoint(299, 59) << QStringLiteral("http://shop.example.com/spring");
        QTest::newRow("ad without a link") << QString() << true << Qt::LeftButton << QPoint(0, 0) << home;
        QTest::newRow("link while classic") << QStringLiteral("https://shop.example.com/") << false
                                            << Qt::LeftButton << QPoint(10, 10) << home;
    }

    void click()
    {
        QFETCH(QString, link);
        QFETCH(bool, showAd);
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, at);
        QFETCH(QString, opened);

        Opened desktop;
        // Both schemes are caught, since the rows use http as well as https, and no browser is
        // started.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &desktop, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &desktop, "open");
        const QString address = QStringLiteral("https://cdn.example.com/click.png");
        Banner banner;
        banner.resize(W, H);
        cachePicture(address, png(QSize(20, 10), Qt::green));
        // A row without a link leaves the member out of the ad altogether instead of sending it
        // empty.
        banner.applyFeed(feed({address}, link.isEmpty() ? QString() : QStringLiteral("\"url\": \"%1\"").arg(link)));
        if (showAd)
            banner.next();
        QCOMPARE(banner.current(), showAd ? 0 : -1);
        // Only the release is sent, without a press, so the release alone has to trigger the
        // opening.
        QTest::mouseRelease(&banner, button, {}, at);
        // Taken out before the comparison, because a failing QCOMPARE returns from the function at
        // once.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QCOMPARE(desktop.urls, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)});
    }
};

// The include that follows is needed because classes with Q_OBJECT are defined in this .cpp, and
// their meta-object code has to be compiled along with it.
QUILLOR_TEST_MAIN(TestBannerPaint)
#include "tst_bannerpaint.moc"
