// The default skin's pictures: every file the windows load is installed, decodes with
// Qt's own readers, has the size the windows lay it out for, and keeps the properties the
// drawing code relies on (opaque alert ground, see-through alert frame, coloured status
// pictures, a white ground the banner can recolour, a looping animation).

#include "support/TestMain.h"

#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QMovie>

namespace {

QString skinFile(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../share/quillor/skins/default/") + name;
}

QImage load(const QString &name)
{
    QImageReader reader(skinFile(name));
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// Share of the clearly visible pixels (alpha above 128) that pass the test.
template <typename Test>
double share(const QImage &image, Test test)
{
    int visible = 0, passing = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = image.pixel(x, y);
            if (qAlpha(px) <= 128)
                continue;
            ++visible;
            if (test(QColor::fromRgb(px)))
                ++passing;
        }
    }
    return visible ? double(passing) / visible : 0.0;
}

bool hueIn(const QColor &c, int from, int to)
{
    return c.hsvSaturation() > 90 && c.hsvHue() >= from && c.hsvHue() <= to;
}

// The grey form the tray makes of the signed-in icon for Away and Appear Offline.
QImage greyed(const QImage &image)
{
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb px = grey.pixel(x, y);
            const int g = (11 * qRed(px) + 16 * qGreen(px) + 5 * qBlue(px)) / 32;
            grey.setPixel(x, y, qRgba(g, g, g, qAlpha(px)));
        }
    }
    return grey;
}

} // namespace

class TestSkinImages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stillImage_data();
    void stillImage();
    void statusColour_data();
    void statusColour();
    void blockedShowsARedBar_data();
    void blockedShowsARedBar();
    void trayIconsStayDistinct();
    void alertBackgroundIsOpaque();
    void alertFrameLeavesTheTextVisible();
    void wallpaperHasATransparentGround();
    void loginAnimationLoops();
};

void TestSkinImages::stillImage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");

    // Contact list: icons left of 26- and 48-pixel text columns, one row high.
    QTest::newRow("arrow-up") << "arrow-up.png" << QSize(16, 16);
    QTest::newRow("arrow-down") << "arrow-down.png" << QSize(16, 16);
    QTest::newRow("mail") << "mail.png" << QSize(16, 16);
    QTest::newRow("online") << "online.png" << QSize(16, 16);
    QTest::newRow("away") << "away.png" << QSize(16, 16);
    QTest::newRow("offline") << "offline.png" << QSize(16, 16);
    QTest::newRow("blocked") << "blocked.png" << QSize(16, 16);
    // Status header (37 high): drawn at (1, 1), left of the menu arrow at x 32.
    QTest::newRow("onlinehigh") << "onlinehigh.png" << QSize(30, 34);
    QTest::newRow("awayhigh") << "awayhigh.png" << QSize(30, 34);
    QTest::newRow("offlinehigh") << "offlinehigh.png" << QSize(30, 34);
    // Tray frames and the small window icon share one size.
    QTest::newRow("zel-down") << "zel-down.png" << QSize(16, 16);
    QTest::newRow("zel-upping1") << "zel-upping1.png" << QSize(16, 16);
    QTest::newRow("zel-upping2") << "zel-upping2.png" << QSize(16, 16);
    QTest::newRow("zel-up") << "zel-up.png" << QSize(16, 16);
    QTest::newRow("zel-chat") << "zel-chat.png" << QSize(16, 16);
    QTest::newRow("quillor32") << "quillor32.png" << QSize(32, 32);
    // Conversation window: a tool button with a 19 x 19 icon.
    QTest::newRow("nudge") << "nudge.png" << QSize(19, 19);
    // Header decoration and banner logo: right-aligned over the four-colour bar.
    QTest::newRow("linux") << "linux.png" << QSize(40, 19);
    // Contact-list corner picture; the banner scales it by 45/152.
    QTest::newRow("wallpaper") << "wallpaper.png" << QSize(152, 140);
    // Pop-up alerts: ground and frame unscaled at the alert's full size.
    QTest::newRow("notifybg") << "notify/notifybg.png" << QSize(148, 120);
    QTest::newRow("notifyborder") << "notify/notifyborder.png" << QSize(148, 120);
    // The active close image replaces the other at the same place, so both match.
    QTest::newRow("notifyclose") << "notify/notifyclose.png" << QSize(13, 13);
    QTest::newRow("notifycloseactive") << "notify/notifycloseactive.png" << QSize(13, 13);
}

void TestSkinImages::stillImage()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);

    QVERIFY2(QFileInfo::exists(skinFile(file)), qPrintable(skinFile(file)));
    QImageReader reader(skinFile(file));
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    // Something is drawn: a tenth of the picture is clearly visible, or for a thin frame
    // at least as many pixels as its edge has. The wallpaper is a faint picture on a
    // transparent ground: there, a pixel counts where it shows at all.
    const int seen = file == QLatin1String("wallpaper.png") ? 32 : 129;
    int visible = 0;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            visible += qAlpha(argb.pixel(x, y)) >= seen;
    const int wanted = qMin(size.width() * size.height() / 10, 2 * (size.width() + size.height()) - 4);
    QVERIFY2(visible >= wanted, qPrintable(QString::number(visible)));
}

void TestSkinImages::statusColour_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("hueFrom");
    QTest::addColumn<int>("hueTo");

    // Green for present, amber for away; a hue range of -1 means grey.
    QTest::newRow("online") << "online.png" << 80 << 150;
    QTest::newRow("onlinehigh") << "onlinehigh.png" << 80 << 150;
    QTest::newRow("away") << "away.png" << 25 << 50;
    QTest::newRow("awayhigh") << "awayhigh.png" << 25 << 50;
    QTest::newRow("offline") << "offline.png" << -1 << -1;
    QTest::newRow("offlinehigh") << "offlinehigh.png" << -1 << -1;
}

void TestSkinImages::statusColour()
{
    QFETCH(QString, file);
    QFETCH(int, hueFrom);
    QFETCH(int, hueTo);

    const QImage image = load(file);
    QVERIFY(!image.isNull());
    if (hueFrom < 0) {
        const double grey = share(image, [](const QColor &c) { return c.hsvSaturation() < 60; });
        QVERIFY2(grey > 0.9, qPrintable(QString::number(grey)));
        return;
    }
    const double tinted = share(image, [=](const QColor &c) { return hueIn(c, hueFrom, hueTo); });
    QVERIFY2(tinted > 0.4, qPrintable(QString::number(tinted)));
}

void TestSkinImages::blockedShowsARedBar_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("red");

    QTest::newRow("blocked") << "blocked.png" << true;
    QTest::newRow("offline") << "offline.png" << false;
}

void TestSkinImages::blockedShowsARedBar()
{
    QFETCH(QString, file);
    QFETCH(bool, red);

    // The blocked picture is the grey figure with a red sign across it; the plain grey
    // one has no red at all, so the two cannot be mistaken for each other.
    const double redShare = share(load(file), [](const QColor &c) { return hueIn(c, 0, 15) || hueIn(c, 345, 359); });
    if (red)
        QVERIFY2(redShare > 0.15, qPrintable(QString::number(redShare)));
    else
        QCOMPARE(redShare, 0.0);
}

void TestSkinImages::trayIconsStayDistinct()
{
    const QImage up = load(QStringLiteral("zel-up.png"));
    const QImage down = load(QStringLiteral("zel-down.png"));
    const QImage frame1 = load(QStringLiteral("zel-upping1.png"));
    const QImage frame2 = load(QStringLiteral("zel-upping2.png"));
    const QImage chat = load(QStringLiteral("zel-chat.png"));

    // The signed-in icon has colour, or its greyed form (Away, Appear Offline) would look the same.
    const double coloured = share(up, [](const QColor &c) { return c.hsvSaturation() > 90; });
    QVERIFY2(coloured > 0.4, qPrintable(QString::number(coloured)));
    QVERIFY(greyed(up) != up);
    // Signed out must not be mistaken for the greyed signed-in icon.
    QVERIFY(down != greyed(up));
    // The signing-in animation flips between two different frames.
    QVERIFY(frame1 != frame2);
    QVERIFY(chat != up && chat != frame1 && chat != frame2);
}

void TestSkinImages::alertBackgroundIsOpaque()
{
    // The alert paints its ground without anything behind it; a transparent pixel would show garbage.
    const QImage bg = load(QStringLiteral("notify/notifybg.png"));
    QCOMPARE(bg.size(), QSize(148, 120));
    for (int y = 0; y < bg.height(); ++y)
        for (int x = 0; x < bg.width(); ++x)
            QVERIFY2(qAlpha(bg.pixel(x, y)) == 255, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
}

void TestSkinImages::alertFrameLeavesTheTextVisible()
{
    // The frame is drawn over the text, which starts 42 pixels down and 10 in from the sides:
    // the text area must stay clear while the edge itself is drawn.
    const QImage border = load(QStringLiteral("notify/notifyborder.png"));
    QCOMPARE(border.size(), QSize(148, 120));
    for (int y = 40; y < 112; ++y)
        for (int x = 8; x < 140; ++x)
            QVERIFY2(qAlpha(border.pixel(x, y)) == 0, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    for (const QPoint &edge : {QPoint(0, 0), QPoint(147, 60), QPoint(74, 119), QPoint(0, 119)})
        QCOMPARE(qAlpha(border.pixel(edge)), 255);
}

void TestSkinImages::wallpaperHasATransparentGround()
{
    // The picture sits on the list's own background, whatever the skin's colour: its
    // ground is transparent, so no box of another colour shows around it.
    const QImage wall = load(QStringLiteral("wallpaper.png"));
    QCOMPARE(wall.size(), QSize(152, 140));
    for (const QPoint corner : {QPoint(0, 0), QPoint(151, 0), QPoint(0, 139)})
        QCOMPARE(qAlpha(wall.pixel(corner)), 0);
    auto on = [&wall](const QColor &ground) {
        QImage image(wall.size(), QImage::Format_RGB32);
        image.fill(ground);
        QPainter painter(&image);
        painter.drawImage(0, 0, wall);
        return image;
    };
    // On white it is a pale picture that the list's dark text stays readable on...
    const double pale = share(on(Qt::white), [](const QColor &c) { return c.lightness() >= 160; });
    QVERIFY2(pale > 0.97, qPrintable(QString::number(pale)));
    // ...and on a dark skin's background a dim one, under its light text.
    const double dim = share(on(QColor(30, 34, 44)), [](const QColor &c) { return c.lightness() <= 100; });
    QVERIFY2(dim > 0.97, qPrintable(QString::number(dim)));
}

void TestSkinImages::loginAnimationLoops()
{
    const QString file = skinFile(QStringLiteral("login-ani.mng"));
    QVERIFY2(QFileInfo::exists(file), qPrintable(file));
    QMovie movie(file);
    QVERIFY(movie.isValid());
    QCOMPARE(movie.format(), QByteArray("mng"));

    // Qt's MNG reader does not know the frame count in advance: play it through.
    QList<QImage> frames;
    for (int i = 0; i < 64 && movie.jumpToNextFrame(); ++i) {
        const QImage frame = movie.currentImage().convertToFormat(QImage::Format_ARGB32);
        if (!frames.isEmpty() && frame == frames.first())
            break;
        frames.append(frame);
        QCOMPARE(frame.size(), QSize(96, 96));
        QVERIFY(movie.nextFrameDelay() > 0);
    }
    QVERIFY2(frames.size() > 1, qPrintable(QString::number(frames.size())));
    QVERIFY2(frames.size() < 64, "the animation never came back to its first frame");
    // It loops forever, so it keeps running for the whole sign-in.
    QCOMPARE(movie.loopCount(), -1);
    // Consecutive frames differ: it moves.
    for (int i = 1; i < frames.size(); ++i)
        QVERIFY(frames[i] != frames[i - 1]);
    // The corners are transparent, so it sits on any skin's background.
    QCOMPARE(qAlpha(frames.first().pixel(0, 0)), 0);
    QCOMPARE(qAlpha(frames.first().pixel(95, 95)), 0);
}

QUILLOR_TEST_MAIN(TestSkinImages)
#include "tst_skinimages.moc"
