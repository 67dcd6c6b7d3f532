/*
 * Checks how the banner reads its feed, keeps its picture cache and rotates its ads, without a
 * server that answers. Pictures come from files placed in the cache folder, and the banner meets
 * them when it applies a feed, either the cached banner.json at construction or one handed to
 * applyFeed(). A test that wants a cached feed therefore writes the files first and makes the
 * banner afterwards. Rotation is driven by calling next() directly, and the timer is only
 * inspected, never waited for.
 */
#include "support/TestMain.h"

#include "BannerFixture.h"
#include "GuardedRun.h"
#include "TestSettings.h"
#include "contacts/Banner.h"
#include "foundation/Settings.h"
#include "support/ShownToolTip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMovie>
#include <QTimer>

#include <sys/stat.h>

using namespace BannerFixture;

namespace {
// JSON written with single quotes, for readability.
QByteArray json(const char *text)
{
    // Every single quote is replaced, so a value written this way cannot contain an apostrophe.
    // Place markers such as %1 pass through for a later arg().
    return QByteArray(text).replace('\'', '"');
}

// An invalid colour reads "-", which keeps "no colour" apart from black, "#000000". The alpha
// channel is not shown.
QString colourText(const QColor &c)
{
    return c.isValid() ? c.name(QColor::HexRgb) : QStringLiteral("-");
}

// One line per ad: image|dark image|link|title|seconds|background|dark background|arrow.
QStringList summary(const QList<Banner::Ad> &ads)
{
    QStringList lines;
    for (const Banner::Ad &ad : ads) {
        // An empty address gives an empty field, so the bars keep each value in its place.
        lines << QStringList{ad.image.toString(),
                             ad.darkImage.toString(),
                             ad.link.toString(),
                             ad.title,
                             QString::number(ad.seconds),
                             colourText(ad.background),
                             colourText(ad.darkBackground),
                             ad.arrow ? QStringLiteral("arrow") : QStringLiteral("no arrow")}
                     .join(QLatin1Char('|'));
    }
    return lines;
}

// The summary line of an ad that has a picture and otherwise only defaults: plain(a, 5) is a
// followed by "||||5|-|-|arrow". The address goes in first, so it must not contain a marker such
// as %1 itself.
QString plain(const QString &image, int seconds = 20)
{
    return QStringLiteral("%1||||%2|-|-|arrow").arg(image).arg(seconds);
}

}

// Qt Test runs a slot once for each row of its `_data` slot, and a failed check ends only that
// row.
class TestBannerFeed : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        Settings::load();
        TestSettings::put(QStringLiteral("BannerUrl"), QString());
    }

    // Runs before each test and each data row, so none of them finds the files of the one before.
    void init() { clearCache(); }

    void parseFeed_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<int>("refresh");
        QTest::addColumn<QStringList>("ads");

        const QString a = QStringLiteral("https://cdn.example.com/a.png");
        // The refresh time is kept within 300 to 86400 seconds: 10 and -5 become 300, and 100000
        // becomes 86400. Without one it is 3600.
        QTest::newRow("empty ads, short refresh") << json("{'ads': [], 'refresh': 10}") << 300
                                                  << QStringList();
        QTest::newRow("long refresh") << json("{'ads': [], 'refresh': 100000}") << 86400 << QStringList();
        QTest::newRow("no refresh") << json("{'ads': []}") << 3600 << QStringList();
        QTest::newRow("refresh in range") << json("{'refresh': 7200}") << 7200 << QStringList();
        QTest::newRow("negative refresh") << json("{'refresh': -5}") << 300 << QStringList();
        // A number that is not whole or does not fit an int, or a value of another type, counts as
        // absent and is not clamped: 1e12 gives 3600 and not 86400.
        QTest::newRow("fractional refresh") << json("{'refresh': 700.5}") << 3600 << QStringList();
        QTest::newRow("refresh beyond int") << json("{'refresh': 1e12}") << 3600 << QStringList();
        QTest::newRow("refresh as text") << json("{'refresh': '600'}") << 3600 << QStringList();
        QTest::newRow("not JSON") << QByteArray("<html>") << 3600 << QStringList();
        QTest::newRow("empty reply") << QByteArray() << 3600 << QStringList();
        // The entry would be usable inside "ads"; here and in the next row it is the shape around
        // it that makes the feed empty.
        QTest::newRow("top level array") << json("[{'image': 'https://x.org/a.png'}]") << 3600
                                         << QStringList();
        QTest::newRow("ads not an array") << json("{'ads': {'image': 'https://x.org/a.png'}}") << 3600
                                          << QStringList();

        QTest::newRow("pictures: only https with a host")
            << json("{'ads': [{'image': 'http://cdn.example.com/a.png'}, {'image': 'a.png'}, {},"
                "{'image': 5}, {'image': 'https:///a.png'}, {'image': 'ftp://cdn.example.com/a.png'}, 7, 'x',"
                "{'image': 'https://cdn.example.com/a.png'}]}")
            << 3600 << QStringList{plain(a)};
        // QUrl turns the scheme into lower case, so the result equals the plain address.
        QTest::newRow("scheme in capitals")
            << json("{'ads': [{'image': 'HTTPS://cdn.example.com/a.png'}]}") << 3600
            << QStringList{plain(a)};
        // A refused link costs the ad only its link: the ftp and javascript entries come out the
        // same as ads without one, in their places.
        QTest::newRow("links: http and https only")
            << json("{'ads': [{'image': 'https://cdn.example.com/a.png', 'url': 'ftp://example.com/x'},"
                "{'image': 'https://cdn.example.com/a.png', 'url': 'http://example.com/x'},"
                "{'image': 'https://cdn.example.com/a.png', 'url': 'javascript:alert(1)'},"
                "{'image': 'https://cdn.example.com/a.png', 'url': 'https://shop.example.com/y?z=1'}]}")
            << 3600
            << QStringList{plain(a), a + QStringLiteral("||http://example.com/x||20|-|-|arrow"), plain(a),
                           a + QStringLiteral("||https://shop.example.com/y?z=1||20|-|-|arrow")};
        // A dark picture has to be https like the main one; when it is refused, the ad stays with
        // its normal picture.
        QTest::newRow("dark pictures")
            << json("{'ads': [{'image': 'https://cdn.example.com/a.png', 'image_dark': 'https://cdn.example.com/d.png'},"
                "{'image': 'https://cdn.example.com/a.png', 'image_dark': 'http://cdn.example.com/d.png'}]}")
            << 3600 << QStringList{a + QStringLiteral("|https://cdn.example.com/d.png|||20|-|-|arrow"), plain(a)};
        // Whole numbers are kept within 5 to 300: 2 and -3 become 5, 1000 becomes 300, and 42
        // stays. Text, 7.5 and 1e12 give the default of 20, by the same rule as for the refresh
        // time.
        QTest::newRow("seconds")
            << json("{'ads': [{'image': 'https://cdn.example.com/a.png', 'seconds': 2},"
                "{'image': 'https://cdn.example.com/a.png', 'seconds': 1000},"
                "{'image': 'https://cdn.example.com/a.png', 'seconds': '30'},"
                "{'image': 'https://cdn.example.com/a.png', 'seconds': 42},"
                "{'image': 'https://cdn.example.com/a.png', 'seconds': 7.5},"
                "{'image': 'https://cdn.example.com/a.png', 'seconds': -3},"
                "{'image': 'https://cdn.example.com/a.png', 'seconds': 1e12}]}")
            << 3600
            << QStringList{plain(a, 5), plain(a, 300), plain(a, 20), plain(a, 42), plain(a, 20), plain(a, 5),
                           plain(a, 20)};
        // Colour names are accepted too, so "navy" comes out as #000080. An unknown name or a
        // number leaves the colour invalid, and the ad is kept.
        QTest::newRow("colours")
            << json("{'ads': [{'image': 'https://cdn.example.com/a.png', 'background': '#ff8800', 'background_dark': 'navy'},"
                "{'image': 'https://cdn.example.com/a.png', 'background': 'no colour', 'background_dark': 12}]}")
            << 3600 << QStringList{a + QStringLiteral("||||20|#ff8800|#000080|arrow"), plain(a)};
        // Only a JSON false removes the arrow. Values that merely look like a no ("no", 0, null)
        // leave the default.
        QTest::newRow("arrow")
            << json("{'ads': [{'image': 'https://cdn.example.com/a.png', 'arrow': false},"
                "{'image': 'https://cdn.example.com/a.png', 'arrow': true},"
                "{'image': 'https://cdn.example.com/a.png', 'arrow': 'no'},"
                "{'image': 'https://cdn.example.com/a.png', 'arrow': 0},"
                "{'image': 'https://cdn.example.com/a.png', 'arrow': null}]}")
            << 3600
            << QStringList{a + QStringLiteral("||||20|-|-|no arrow"), plain(a), plain(a), plain(a), plain(a)};
        // The markup is neither removed nor escaped while parsing; a title that is not text is
        // left empty.
        QTest::newRow("titles")
            << json("{'ads': [{'image': 'https://cdn.example.com/a.png', 'title': 'Tea & <b>cake</b>'},"
                "{'image': 'https://cdn.example.com/a.png', 'title': 12}]}")
            << 3600 << QStringList{a + QStringLiteral("|||Tea & <b>cake</b>|20|-|-|arrow"), plain(a)};
    }

    void parseFeed()
    {
        QFETCH(QByteArray, document);
        QFETCH(int, refresh);
        QFETCH(QStringList, ads);

        // No row expects -1, so a parseFeed() that left the value unset would fail in every row.
        int seconds = -1;
        const QList<Banner::Ad> parsed = Banner::parseFeed(document, &seconds);
        QCOMPARE(seconds, refresh);
        QCOMPARE(summary(parsed), ads);
    }

    void longTitle()
    {
        // 250 characters, of which the first 200 must survive. The change of letter at 200 shows
        // both where the cut falls and that the end is what goes.
        const QString title = QString(200, QLatin1Char('x')) + QString(50, QLatin1Char('y'));
        const QByteArray document =
            feed({QStringLiteral("https://cdn.example.com/a.png")}, QStringLiteral("\"title\": \"%1\"").arg(title));
        int refresh = 0;
        const QList<Banner::Ad> ads = Banner::parseFeed(document, &refresh);
        QCOMPARE(ads.size(), 1);
        QCOMPARE(ads.at(0).title, QString(200, QLatin1Char('x')));
    }

    void adLimit_data()
    {
        QTest::addColumn<int>("unusable");
        QTest::addColumn<int>("usable");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("lastKept");

        // The limit of 20 counts usable ads only. With 5 unusable and 25 usable entries, numbers 0
        // to 4 are skipped and 5 to 24 kept, which leaves 29 as the last of five dropped ones.
        QTest::newRow("25 usable: the first 20") << 0 << 25 << 0 << 19;
        QTest::newRow("5 without picture, then 20") << 5 << 20 << 5 << 24;
        QTest::newRow("5 without picture, then 25") << 5 << 25 << 5 << 24;
        QTest::newRow("only 3") << 0 << 3 << 0 << 2;
    }

    void adLimit()
    {
        QFETCH(int, unusable);
        QFETCH(int, usable);
        QFETCH(int, first);
        QFETCH(int, lastKept);

        QStringList images;
        // Plain http makes an entry unusable. The number in the address is the entry's index, by
        // which the checks below recognise the first and last ad kept.
        for (int i = 0; i < unusable + usable; ++i)
            images << (i < unusable ? QStringLiteral("http://cdn.example.com/%1.png")
                                    : QStringLiteral("https://cdn.example.com/%1.png"))
                          .arg(i);
        int refresh = 0;
        const QList<Banner::Ad> ads = Banner::parseFeed(feed(images), &refresh);
        // The count is checked first: a mismatch ends the test here, before first() and last()
        // could be called on an empty list.
        QCOMPARE(ads.size(), lastKept - first + 1);
        QCOMPARE(ads.first().image, QUrl(QStringLiteral("https://cdn.example.com/%1.png").arg(first)));
        QCOMPARE(ads.last().image, QUrl(QStringLiteral("https://cdn.example.com/%1.png").arg(lastKept)));
    }

    void cachePath_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("name");

        // The names are written out and not computed, so a change in how they are derived fails
        // here. Such a change would also leave the files already in users' caches without a match.
        QTest::newRow("plain") << "https://example.com/a.png" << "b86dafa63bceefac631caa7d6745c8a343bc0c4a";
        QTest::newRow("space encoded") << "https://example.com/a b.png" << "967da00318a741bcfec324bfb5df1d49503b62aa";
        QTest::newRow("query") << "https://ads.example.org/pic.png?size=60"
                               << "71ef040b98e6028006dc3929859457677e33c31d";
    }

    void cachePath()
    {
        QFETCH(QString, address);
        QFETCH(QString, name);

        Banner banner;
        // The tolerant mode takes the bare space of the second row and encodes it.
        QCOMPARE(banner.cachePath(QUrl(address, QUrl::TolerantMode)),
                 TestEnvironment::home() + QStringLiteral("/.cache/quillor/banner/") + name);
    }

    void applyFeedKeepsOnlyItsPictures()
    {
        const QString a = QStringLiteral("https://cdn.example.com/a.png");
        const QString aDark = QStringLiteral("https://cdn.example.com/a-dark.png");
        const QString b = QStringLiteral("https://cdn.example.com/b.png");
        const QString old = QStringLiteral("https://cdn.example.com/old.png");
        // The banner applies the cached feed when it is made: the files come after.
        Banner banner;
        cachePicture(a, png(QSize(4, 2), Qt::red));
        cachePicture(aDark, png(QSize(4, 2), Qt::blue));
        cachePicture(b, png(QSize(4, 2), Qt::green));
        cachePicture(old, png(QSize(4, 2), Qt::gray));
        writeCache(QStringLiteral("banner.json"), "{}");
        // Neither this file nor the next bears the name of a picture in the feed, so both must go,
        // as must the picture of `old`. The folder is expected to stay.
        writeCache(QStringLiteral("notes.txt"), "x");
        writeCache(QStringLiteral("B86DAFA63BCEEFAC631CAA7D6745C8A343BC0C4A"), "x");
        QDir().mkpath(cacheFolder() + QStringLiteral("/folder"));

        // The quotes are converted before the addresses go in, and the three are substituted in
        // one pass.
        banner.applyFeed(QString::fromUtf8(json("{'ads': [{'image': '%1', 'image_dark': '%2'}, {'image': '%3'}]}"))
                             .arg(a, aDark, b)
                             .toUtf8());
        QStringList files = QDir(cacheFolder()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        QCOMPARE(files, expectedNames({a, aDark, b}));
        QVERIFY(banner.slideLoaded(0));
        QVERIFY(banner.slideLoaded(1));

        // The indexes follow the newest feed: b was ad 1 and is ad 0 from here on, still loaded,
        // while the files of a and its dark picture go.
        banner.applyFeed(feed({b}));
        files = QDir(cacheFolder()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        QCOMPARE(files, expectedNames({b}));
        QVERIFY(banner.slideLoaded(0));

        // A feed without usable ads still keeps banner.json.
        banner.applyFeed("not a feed");
        files = QDir(cacheFolder()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        QCOMPARE(files, expectedNames({}));
        // With no ads left there is no index to show; -1 stands for the classic banner.
        QCOMPARE(banner.current(), -1);
    }

    void rotation()
    {
        const QString a = QStringLiteral("https://cdn.example.com/a.png");
        const QString c = QStringLiteral("https://cdn.example.com/c.png");
        cachePicture(a, png(QSize(4, 2), Qt::red));
        cachePicture(c, png(QSize(4, 2), Qt::blue));
        // b has no picture and no way to get one (port 9 refuses).
        writeCache(QStringLiteral("banner.json"),
                   QString::fromUtf8(json("{'ads': [{'image': '%1', 'seconds': 7, 'title': 'Alpha'},"
                       "{'image': 'https://127.0.0.1:9/b.png', 'seconds': 8},"
                       "{'image': '%2', 'seconds': 9, 'url': 'https://shop.example.net/x'}]}"))
                       .arg(a, c)
                       .toUtf8());

        // Made after the cache is filled, as the constructor is what reads banner.json and the
        // pictures beside it.
        Banner banner;
        QTimer *rotation = timer(banner, "rotation");
        QVERIFY(rotation->isActive());
        // The rotation opens with the classic banner and its own 15 seconds, before any ad has its
        // turn.
        QCOMPARE(rotation->interval(), 15000);
        QCOMPARE(banner.current(), -1);
        QCOMPARE(ShownToolTip::of(banner.toolTip()).text, QStringLiteral("quillor.app"));

        struct Step
        {
            int current;
            int interval;
            QString tip;
        };
        // The classic banner comes after every ad. Ad 1 has no picture and is passed over, so 0 is
        // followed by 2, and then the round begins again at 0. The interval is the shown ad's own
        // time, 7 seconds being 7000 ms. The tip is the title, or the link's host when there is no
        // title, as for ad 2.
        const QList<Step> steps{
            {0, 7000, QStringLiteral("Alpha")},            {-1, 15000, QStringLiteral("quillor.app")},
            {2, 9000, QStringLiteral("shop.example.net")}, {-1, 15000, QStringLiteral("quillor.app")},
            {0, 7000, QStringLiteral("Alpha")},            {-1, 15000, QStringLiteral("quillor.app")},
        };
        for (const Step &step : steps) {
            banner.next();
            QCOMPARE(banner.current(), step.current);
            QVERIFY(rotation->isActive());
            QCOMPARE(rotation->interval(), step.interval);
            QCOMPARE(ShownToolTip::of(banner.toolTip()).text, step.tip);
        }
    }

    // Titles from the feed are tool tips shown as written, markup and all.
    void hostileTitles()
    {
        const QStringList titles = ShownToolTip::hostileTexts();
        QJsonArray ads;
        for (int i = 0; i < titles.size(); ++i) {
            const QString image = QStringLiteral("https://cdn.example.com/%1.png").arg(i);
            cachePicture(image, png(QSize(4, 2), Qt::red));
            ads.append(QJsonObject{{QStringLiteral("image"), image}, {QStringLiteral("title"), titles.at(i)}});
        }
        // Written by QJsonDocument, which escapes what the titles contain; json() would turn an
        // apostrophe in them into a double quote.
        writeCache(QStringLiteral("banner.json"),
                   QJsonDocument(QJsonObject{{QStringLiteral("ads"), ads}}).toJson(QJsonDocument::Compact));
        Banner banner;
        for (int i = 0; i < titles.size(); ++i) {
            banner.next();
            QCOMPARE(banner.current(), i);
            const ShownToolTip shown = ShownToolTip::of(banner.toolTip());
            QCOMPARE(shown.text, titles.at(i));
            QVERIFY(!shown.hasPicture);
            // Steps over the classic banner that stands between two ads, so that the next pass of
            // the loop meets ad i + 1.
            banner.next();
            QCOMPARE(banner.current(), -1);
        }
    }

    void rotationWithOneAd()
    {
        const QString a = QStringLiteral("https://cdn.example.com/a.png");
        cachePicture(a, png(QSize(4, 2), Qt::red));
        writeCache(QStringLiteral("banner.json"), feed({a}));
        Banner banner;
        QList<int> shown;
        for (int i = 0; i < 4; ++i) {
            banner.next();
            shown << banner.current();
        }
        // A single ad does not stay up: it takes turns with the classic banner as several would.
        QCOMPARE(shown, (QList<int>{0, -1, 0, -1}));
    }

    void nothingLoaded()
    {
        // No cached picture: the classic banner stays and the timer rests.
        Banner banner;
        banner.applyFeed(feed({QStringLiteral("https://127.0.0.1:9/a.png")}));
        banner.next();
        QCOMPARE(banner.current(), -1);
        QVERIFY(!timer(banner, "rotation")->isActive());
        QCOMPARE(ShownToolTip::of(banner.toolTip()).text, QStringLiteral("quillor.app"));
    }

    void loadingWhileIdleStartsRotation()
    {
        // With the timer at rest, a picture that loads starts the rotation at once.
        const QString a = QStringLiteral("https://cdn.example.com/a.png");
        Banner banner;
        // The picture is not in the cache yet, so ad 0 exists but is not loaded. The file is added
        // only after next() has found nothing to show, and loadImage(0) then picks it up.
        banner.applyFeed(feed({a}));
        banner.next();
        QVERIFY(!timer(banner, "rotation")->isActive());
        cachePicture(a, png(QSize(4, 2), Qt::red));
        banner.loadImage(0);
        QCOMPARE(banner.current(), 0);
        // The 20 seconds are the ad's default time, as opposed to the classic banner's 15.
        QCOMPARE(timer(banner, "rotation")->interval(), 20000);
    }

    void animations_data()
    {
        QTest::addColumn<bool>("twoFrames");

        QTest::newRow("one frame: a still picture") << false;
        QTest::newRow("two frames: animated") << true;
    }

    void animations()
    {
        QFETCH(bool, twoFrames);

        const QString a = QStringLiteral("https://cdn.example.com/a.gif");
        cachePicture(a, gif(twoFrames));
        writeCache(QStringLiteral("banner.json"), feed({a}));
        Banner banner;
        QVERIFY(banner.slideLoaded(0));
        QMovie *movie = banner.animation(0);
        // Comes before the use of `movie`: a single frame must give no QMovie at all, and the
        // checks that follow apply only to the animated row.
        QCOMPARE(movie != nullptr, twoFrames);
        if (movie) {
            QCOMPARE(movie->frameCount(), 2);
            // The movie runs as soon as it is loaded; next() has not been called here.
            QCOMPARE(movie->state(), QMovie::Running);
        }
    }

    void undecodableCachedPictureIsDeleted()
    {
        // Nothing answers at this address, so no fresh download can put a file back at the path
        // while the test looks at it.
        const QString a = QStringLiteral("https://127.0.0.1:9/a.png");
        cachePicture(a, "not a picture");
        Banner banner;
        const QString path = banner.cachePath(QUrl(a));
        // Still there once the banner is made without a cached feed, so it is applyFeed() that
        // deletes it, on trying to load it for ad 0.
        QVERIFY(QFile::exists(path));
        banner.applyFeed(feed({a}));
        QVERIFY(!QFile::exists(path));
        QVERIFY(!banner.slideLoaded(0));
    }

    void hostileCacheFile_data()
    {
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QString>("kind");

        // Two targets with four kinds each make eight rows; `picture` selects whether the odd
        // entry takes the place of ad 0's picture or of banner.json.
        for (const bool picture : {false, true}) {
            const char *what = picture ? "picture" : "feed";
            QTest::addRow("%s: fifo", what) << picture << QStringLiteral("fifo");
            QTest::addRow("%s: link to /dev/zero", what) << picture << QStringLiteral("zero");
            QTest::addRow("%s: directory", what) << picture << QStringLiteral("directory");
            QTest::addRow("%s: one byte over the limit", what) << picture << QStringLiteral("huge");
        }
    }

    // Something other than a file the banner wrote sits in the cache: a FIFO, a device,
    // a folder or a file larger than a download may be. The start neither blocks nor reads
    // without end; a feed there counts as absent, a picture as one that does not decode.
    void hostileCacheFile()
    {
        // Only the run in which inChild() holds goes on to the body. A read that waits on the FIFO
        // or never ends on /dev/zero would hang the process it happens in.
        if (!GuardedRun::inChild())
            return GuardedRun::verify();
        QFETCH(bool, picture);
        QFETCH(QString, kind);

        // Port 9 refuses: a picture to download again is never there.
        const QString a = QStringLiteral("https://127.0.0.1:9/a.png");
        // Begins as valid content and is padded to exactly one byte over the limit: 100 bytes get
        // limit - 99 more. Spaces after JSON and zero bytes after a PNG leave it readable, so the
        // size alone can be the reason for refusing it.
        QByteArray regular = picture ? png(QSize(4, 2), Qt::red) : feed({a});
        const qint64 limit = picture ? Banner::pictureLimit : Banner::feedLimit;
        if (kind == QLatin1String("huge"))
            regular += QByteArray(limit + 1 - regular.size(), picture ? '\0' : ' ');
        // Serves only to work out the path. It is made before the odd entry exists and so does not
        // meet it, nor use up the warning expected further down.
        Banner probe;
        const QString path = picture ? probe.cachePath(QUrl(a)) : cacheFolder() + QStringLiteral("/banner.json");
        if (picture)
            writeCache(QStringLiteral("banner.json"), feed({a}));
        // mkfifo() and link() do not create missing parent folders, and the cache was cleared
        // before this row.
        QVERIFY(QDir().mkpath(cacheFolder()));
        const QByteArray name = QFile::encodeName(path);
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else if (kind == QLatin1String("zero"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else if (kind == QLatin1String("directory"))
            QVERIFY(QDir().mkpath(path));
        else
            writeCache(QFileInfo(path).fileName(), regular);
        // Has to be registered before the banner is made, since the constructor gives the warning.
        // Qt Test compares the whole text and also fails the test when the message does not come,
        // so this checks the path and the reason too.
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("quillor: se ignora %1: %2")
                                            .arg(path, kind == QLatin1String("huge")
                                                           ? QStringLiteral("ocupa más de %1 bytes").arg(limit)
                                                           : QStringLiteral("no es un archivo normal"))));

        Banner banner;
        if (!picture) {
            QVERIFY(banner.feedAds().isEmpty());
            return;
        }
        // The feed itself is sound here, so its ad is kept even though its picture cannot be used.
        QCOMPARE(banner.feedAds().size(), 1);
        QVERIFY(!banner.slideLoaded(0));
        // Removed like a picture that does not decode; a folder cannot be.
        QCOMPARE(QFileInfo(path).isDir(), kind == QLatin1String("directory"));
        // exists() follows a link and is false for a dangling one, so isSymLink() is needed to see
        // that the link itself is gone.
        if (kind != QLatin1String("directory"))
            QVERIFY(!QFileInfo(path).exists() && !QFileInfo(path).isSymLink());
    }

private:
    // "banner.json", "folder" and the cache names of the addresses, sorted by name.
    static QStringList expectedNames(const QStringList &addresses)
    {
        // "folder" is always included, so the list fits only a test that has made that folder.
        QStringList list{QStringLiteral("banner.json"), QStringLiteral("folder")};
        // The address is hashed exactly as written and should therefore already be in its encoded
        // form.
        for (const QString &address : addresses)
            list << QString::fromLatin1(
                QCryptographicHash::hash(address.toLatin1(), QCryptographicHash::Sha1).toHex());
        // QDir::Name without DirsFirst sorts folders in among the files, so one sorted list of all
        // names matches its order.
        list.sort();
        return list;
    }
};

QUILLOR_TEST_MAIN(TestBannerFeed)
#include "tst_bannerfeed.moc"
