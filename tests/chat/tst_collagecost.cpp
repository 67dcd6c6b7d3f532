// What a collage costs to paint when the pictures of an album are far from the shapes its
// messages claim (a video's width and height are whatever the sender says): the first
// paint takes about the time and memory of an album whose pictures match their claims,
// and every tile shows the centred part of its own picture. Pictures that match their
// claims look as they always did.

#include "support/TestMain.h"

#include "ChatFixture.h"
#include "ChatWindowProbe.h"
#include "GuardedRun.h"
#include "ProcessMemory.h"
#include "ViewLines.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>

#include <time.h>

namespace {

const QString ben = QStringLiteral("1001");
const QRgb red = qRgb(255, 0, 0);
const QRgb blue = qRgb(0, 0, 255);

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Red, with a blue band twenty pixels wide across the middle of its longer side: the
// centred part of such a picture is blue, any other part of its shape red.
QString bandedPicture(const QTemporaryDir &folder, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(red);
    QPainter painter(&image);
    if (size.width() >= size.height())
        painter.fillRect(size.width() / 2 - 10, 0, 20, size.height(), QColor(blue));
    else
        painter.fillRect(0, size.height() / 2 - 10, size.width(), 20, QColor(blue));
    painter.end();
    const QString path = folder.filePath(QStringLiteral("banded-%1x%2.png").arg(size.width()).arg(size.height()));
    if (!image.save(path, "PNG"))
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

// A smooth picture with something in every part: a colour ramp across, another down,
// and a dark ring.
QString patternPicture(const QTemporaryDir &folder, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(255 * x / size.width(), 255 * y / size.height(), 160));
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(20, 20, 20), size.height() / 12.0));
    painter.drawEllipse(QRectF(size.width() * 0.3, size.height() * 0.25, size.width() * 0.4, size.height() * 0.5));
    painter.end();
    const QString path = folder.filePath(QStringLiteral("pattern-%1x%2.png").arg(size.width()).arg(size.height()));
    if (!image.save(path, "PNG"))
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

// An album of messages, each claiming `claim` and drawn from the picture at `path`.
QJsonArray album(int count, const QString &kind, QSize claim, const QString &path)
{
    QJsonArray records;
    for (int i = 1; i <= count; ++i) {
        const QJsonObject media{{QStringLiteral("kind"), kind},
                                {QStringLiteral("play"), kind == QLatin1String("video")},
                                {QStringLiteral("width"), claim.width()},
                                {QStringLiteral("height"), claim.height()},
                                {QStringLiteral("fileId"), 100 + i},
                                {QStringLiteral("path"), path},
                                {QStringLiteral("album"), QStringLiteral("7")},
                                {QStringLiteral("caption"), QString()}};
        records.append(QJsonObject{{QStringLiteral("id"), i},
                                   {QStringLiteral("nombre"), QStringLiteral("Ben")},
                                   {QStringLiteral("texto"), QStringLiteral("[Video]")},
                                   {QStringLiteral("saliente"), false},
                                   {QStringLiteral("editado"), false},
                                   {QStringLiteral("fecha"), 1700000000},
                                   {QStringLiteral("media"), media}});
    }
    return records;
}

struct Painted
{
    double ms = 0;
    QImage collage;
    QList<QRect> tiles;
};

// A new window given the history and painted once: the processor time that took, the
// collage the view shows and its tiles.
Painted firstPaint(const QJsonArray &history)
{
    Painted painted;
    auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
    QImage canvas(window->size(), QImage::Format_ARGB32_Premultiplied);
    const double start = threadCpuMs();
    window->setHistory(history);
    window->render(&canvas);
    painted.ms = threadCpuMs() - start;
    ChatWindowProbe probe(*window);
    const auto images = ViewLines::images(probe.view());
    if (images.size() == 1)
        painted.collage = images.first()->image.toImage().convertToFormat(QImage::Format_ARGB32);
    for (const auto &tile : probe.albumTiles(QStringLiteral("album:1")))
        painted.tiles.append(tile.first);
    return painted;
}

bool near(QRgb pixel, QRgb expected, int tolerance)
{
    return qAbs(qRed(pixel) - qRed(expected)) <= tolerance && qAbs(qGreen(pixel) - qGreen(expected)) <= tolerance
        && qAbs(qBlue(pixel) - qBlue(expected)) <= tolerance && qAlpha(pixel) == qAlpha(expected);
}

QString hex(QRgb pixel)
{
    return QColor::fromRgba(pixel).name(QColor::HexArgb);
}

// The tile as a collage has always drawn it: the picture scaled to cover the tile,
// keeping its shape, and the centred part of that cut out.
QImage coveredTile(const QImage &picture, QSize tile)
{
    const QImage scaled = picture.scaled(tile, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return scaled.copy((scaled.width() - tile.width()) / 2, (scaled.height() - tile.height()) / 2, tile.width(),
                       tile.height());
}

}

class TestCollageCost : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ChatFixture::useAmericanDates(); }

    void farFromTheirClaims_data()
    {
        QTest::addColumn<QSize>("claim");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("matching");
        // Two videos that claim 1 x 20: tiles of 43 x 860 and 383 x 860.
        QTest::newRow("tall claim, 320 x 1 thumbnails") << QSize(1, 20) << QSize(320, 1) << QSize(20, 400);
        QTest::newRow("tall claim, 4000 x 1 thumbnails") << QSize(1, 20) << QSize(4000, 1) << QSize(20, 400);
        // Two that claim 20 x 1: tiles of 220 x 11 and 206 x 11.
        QTest::newRow("wide claim, 1 x 4000 thumbnails") << QSize(20, 1) << QSize(1, 4000) << QSize(400, 20);
    }
    // The first paint of such an album, in a child process whose memory is capped:
    // within a few times the time of an album whose thumbnails have the shape claimed,
    // no more memory at its peak than a few megabytes, and every tile the blue middle of
    // its picture.
    void farFromTheirClaims()
    {
        if (!GuardedRun::inChild())
            return GuardedRun::verify(120);
        QFETCH(QSize, claim);
        QFETCH(QSize, picture);
        QFETCH(QSize, matching);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QJsonArray hostile = album(2, QStringLiteral("video"), claim, bandedPicture(folder, picture));
        const QJsonArray normal = album(2, QStringLiteral("video"), claim, bandedPicture(folder, matching));

        // Fonts, styles and the rest of a first window are made before measuring.
        firstPaint(normal);
        double normalMs = 1e9;
        double hostileMs = 1e9;
        for (int run = 0; run < 3; ++run)
            normalMs = std::min(normalMs, firstPaint(normal).ms);
        const qint64 peakBefore = ProcessMemory::peak();
        Painted painted;
        for (int run = 0; run < 3; ++run) {
            painted = firstPaint(hostile);
            hostileMs = std::min(hostileMs, painted.ms);
        }
        const qint64 growth = ProcessMemory::peak() - peakBefore;

        QVERIFY2(peakBefore > 0, "no peak memory figure");
        QVERIFY2(growth < 64 * 1024 * 1024, qPrintable(QStringLiteral("peak grew by %1 MB").arg(growth >> 20)));
        QVERIFY2(hostileMs <= 4 * normalMs + 10,
                 qPrintable(QStringLiteral("%1 ms against %2 ms").arg(hostileMs).arg(normalMs)));

        QCOMPARE(painted.tiles.size(), 2);
        QVERIFY(!painted.collage.isNull());
        for (const QRect &tile : painted.tiles) {
            // Corners and edges of the tile; its middle holds the play mark.
            const QList<QPoint> points{tile.topLeft(), tile.topRight(), tile.bottomLeft(), tile.bottomRight(),
                                       QPoint(tile.center().x(), tile.top() + 1),
                                       QPoint(tile.left() + 1, tile.center().y() + tile.height() / 4)};
            for (const QPoint &point : points) {
                const QRgb pixel = painted.collage.pixel(point);
                QVERIFY2(near(pixel, blue, 8), qPrintable(QStringLiteral("%1 at (%2, %3) of tile %4,%5 %6x%7")
                                                               .arg(hex(pixel))
                                                               .arg(point.x())
                                                               .arg(point.y())
                                                               .arg(tile.x())
                                                               .arg(tile.y())
                                                               .arg(tile.width())
                                                               .arg(tile.height())));
            }
        }
    }

    void matchingShapes_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QSize>("claim");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("exact");
        // 430 x 323 on top, then two of 213 x 160.
        QTest::newRow("three photos as claimed") << 3 << QSize(800, 600) << QSize(800, 600) << true;
        // Two rows of two 213 x 120.
        QTest::newRow("four wide photos as claimed") << 4 << QSize(1280, 720) << QSize(1280, 720) << true;
        // Rows of two and three; the last tile of a row of three is a pixel wider.
        QTest::newRow("five photos as claimed") << 5 << QSize(800, 600) << QSize(800, 600) << false;
        QTest::newRow("small pictures grow") << 2 << QSize(90, 160) << QSize(90, 160) << true;
        QTest::newRow("claimed landscape, portrait picture") << 3 << QSize(800, 600) << QSize(600, 800) << false;
        QTest::newRow("claimed portrait, landscape picture") << 2 << QSize(600, 800) << QSize(800, 600) << false;
    }
    // Every tile looks as it did when the whole picture was scaled to cover the tile:
    // the same centred part, scaled smoothly. A tile cut from its picture may lie a
    // fraction of a pixel off: then each pixel lies within the colours of its place and
    // the eight around it.
    void matchingShapes()
    {
        QFETCH(int, count);
        QFETCH(QSize, claim);
        QFETCH(QSize, picture);
        QFETCH(bool, exact);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = patternPicture(folder, picture);
        const QImage source(path);
        QVERIFY(!source.isNull());
        const Painted painted = firstPaint(album(count, QStringLiteral("photo"), claim, path));
        QCOMPARE(painted.tiles.size(), count);
        for (const QRect &tile : painted.tiles) {
            const QImage expected = coveredTile(source, tile.size()).convertToFormat(QImage::Format_ARGB32);
            int worst = 0;
            for (int y = 0; y < tile.height(); ++y) {
                for (int x = 0; x < tile.width(); ++x) {
                    const QRgb a = painted.collage.pixel(tile.x() + x, tile.y() + y);
                    QCOMPARE(qAlpha(a), 255);
                    const int around = exact ? 0 : 1;
                    int outside = 0;
                    for (int channel = 0; channel < 3; ++channel) {
                        const int shift = 16 - 8 * channel;
                        int low = 255;
                        int high = 0;
                        for (int dy = -around; dy <= around; ++dy) {
                            for (int dx = -around; dx <= around; ++dx) {
                                const int ex = std::clamp(x + dx, 0, tile.width() - 1);
                                const int ey = std::clamp(y + dy, 0, tile.height() - 1);
                                const int value = int((expected.pixel(ex, ey) >> shift) & 0xff);
                                low = std::min(low, value);
                                high = std::max(high, value);
                            }
                        }
                        const int value = int((a >> shift) & 0xff);
                        outside = std::max({outside, low - value, value - high});
                    }
                    worst = std::max(worst, outside);
                }
            }
            QVERIFY2(worst <= 3, qPrintable(QStringLiteral("tile %1,%2 %3x%4: %5 off")
                                                .arg(tile.x())
                                                .arg(tile.y())
                                                .arg(tile.width())
                                                .arg(tile.height())
                                                .arg(worst)));
        }
    }
};

QUILLOR_TEST_MAIN(TestCollageCost)
#include "tst_collagecost.moc"
