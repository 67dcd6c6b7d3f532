/*
 * Runs a Banner widget against HTTPS servers inside the test process and checks what it requests,
 * caches and shows, and when it plans to ask again. A test sets up the cache, the settings and the
 * server's answers first, because a new Banner reads its cache at once, and then calls fetch() or
 * hands a feed to applyFeed(). The end of a fetch is seen by the "refresh" timer becoming active;
 * its interval is the feed's own refresh time in milliseconds, or 3600000 after a failure. The end
 * of downloads is seen by idle(). The servers and their certificates are shared by the test
 * functions, while init() resets the cache, the settings and the main server's log before each
 * data row.
 */
#include "support/TestMain.h"

#include "BannerFixture.h"
#include "FileSizeLimit.h"
#include "GuardedRun.h"
#include "HttpsServer.h"
#include "ProcessMemory.h"
#include "TestSettings.h"
#include "TestSkin.h"
#include "contacts/Banner.h"
#include "support/ShownToolTip.h"
#include "foundation/Settings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <unistd.h>

using namespace BannerFixture;

namespace {
const QByteArray feedPath = "/v1/featured.json";

// A valid feed document of exactly `size` bytes: no ads, refresh 500 s.
QByteArray paddedFeed(int size)
{
    QByteArray text = "{\"ads\": [], \"refresh\": 500}";
    // JSON allows white space after the closing brace, so the padding changes the size and nothing
    // else. The text itself is 27 bytes, so a size of 262144 adds 262117 spaces; `size` must not
    // be below 27.
    return text + QByteArray(size - text.size(), ' ');
}

// A picture of exactly `size` bytes: a PNG followed by bytes that decoders ignore.
QByteArray paddedPicture(qint64 size)
{
    QByteArray bytes = png(QSize(8, 4), Qt::red);
    // `size` has to be at least the length of the encoded PNG, or there is nothing left to pad.
    return bytes + QByteArray(size - bytes.size(), '\0');
}

// Compares the path alone. The query string is kept in a field of its own, so a feed request
// counts whatever items the banner appended.
int requestsFor(const HttpsServer &server, const QByteArray &path)
{
    int n = 0;
    for (const HttpsServer::Request &r : server.requests)
        n += r.path == path ? 1 : 0;
    return n;
}

// True once the banner has no network reply left alive.
bool idle(const Banner &banner)
{
    // The search is recursive, so replies parented to the access manager below the banner are
    // found too. A finished reply counts until it is deleted. The result is also true before a
    // download has begun, so a wait on it needs a request count or an elapsed time beside it.
    return banner.findChildren<QNetworkReply *>().isEmpty();
}
}

// init() does not touch what the servers have been told to serve. Several tests count on a picture
// not being found, such as /later.png or /missing.png, so these paths must stay unserved in the
// other tests.
class TestBannerNet : public QObject
{
    Q_OBJECT

private:
    // The folder and what is in it are removed when the test object is destroyed.
    QTemporaryDir certificates;
    HttpsServer *server = nullptr;
    // Its certificate is not passed to HttpsServer::trust(), so the banner must refuse it. init()
    // leaves its log and counters alone; the test that uses it resets them.
    HttpsServer *stranger = nullptr;
    // Kept with its key beyond initTestCase() because endlessFeed() starts a further server with
    // the same pair.
    QSslCertificate trusted;
    QSslKey trustedKey;

    QString url(const QByteArray &path) const { return server->url(QString::fromLatin1(path)).toString(); }

    // Serves the feed that `prepare` sets up, which must bring no ads and a retry in an
    // hour, and returns how far the peak of resident memory rose while the banner
    // fetched it; -1 when the feed did otherwise.
    qint64 growthWhileRefused(const std::function<void()> &prepare)
    {
        // A first exchange sets up TLS and the certificate store, which stay.
        server->serve(feedPath, feed({}));
        TestSettings::put(QStringLiteral("BannerUrl"), url(feedPath));
        {
            // The inner block destroys this banner before the measurement, so that its memory is
            // not held while the second one is measured. It also leaves a feed without ads in the
            // cache, from which the second banner starts.
            Banner warm;
            warm.fetch();
            if (!QTest::qWaitFor([&]() { return timer(warm, "refresh")->isActive(); }))
                return -1;
        }
        // Runs before the peak is reset, so memory taken by the preparation belongs to the
        // starting level and not to the growth.
        prepare();
        Banner banner;
        if (!ProcessMemory::resetPeak())
            return -1;
        // After the reset the peak can only rise from the present level. The difference therefore
        // includes memory that was taken during the fetch and freed again before it ended.
        const qint64 before = ProcessMemory::peak();
        banner.fetch();
        // Allows 20 seconds, as the answer may be one that the server keeps sending without end.
        if (!QTest::qWaitFor([&]() { return timer(banner, "refresh")->isActive(); }, 20000))
            return -1;
        const qint64 growth = ProcessMemory::peak() - before;
        // 3600000 ms is the hour that follows a failed fetch. The banner began with no ads, so an
        // ad here would have to come from the body that was to be refused.
        if (timer(banner, "refresh")->interval() != 3600000 || !banner.feedAds().isEmpty())
            return -1;
        return growth;
    }

    // A failed QVERIFY2 leaves this helper only and not the test that called it, so callers make
    // it their last statement. Growth is negative when growthWhileRefused() could not measure or
    // saw another outcome; otherwise up to 2 MiB is allowed for buffers and other small needs.
    static void checkGrowth(qint64 growth)
    {
        QVERIFY2(growth >= 0, "the feed was taken, or the peak memory cannot be read");
#if !defined(__SANITIZE_ADDRESS__)
        // The sanitizer keeps freed blocks in quarantine, so its resident size says nothing.
        QVERIFY2(growth <= 2 * 1024 * 1024, qPrintable(QStringLiteral("grew by %1 bytes").arg(growth)));
#endif
    }

private Q_SLOTS:
    void initTestCase()
    {
        Settings::load();
        // The banner sends this version in its query; the rows of query_data() spell out the same
        // number and must change with it.
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.16"));
        // Keeps a proxy configured on the machine from standing between the banner and the local
        // servers.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        // A failure in initTestCase() skips the test functions, so a missing TLS backend is
        // reported once instead of as a series of time-outs.
        QVERIFY2(QSslSocket::supportsSsl(), "no TLS backend");

        QSslCertificate untrusted;
        QSslKey untrustedKey;
        QVERIFY(QDir().mkpath(certificates.path() + QStringLiteral("/trusted")));
        QVERIFY(QDir().mkpath(certificates.path() + QStringLiteral("/untrusted")));
        QVERIFY(HttpsServer::makeCertificate(certificates.path() + QStringLiteral("/trusted"), &trusted, &trustedKey));
        QVERIFY(HttpsServer::makeCertificate(certificates.path() + QStringLiteral("/untrusted"), &untrusted,
                                             &untrustedKey));
        // Only the first certificate is made known. Passing the second one as well would let the
        // "certificate nobody trusts" row succeed.
        HttpsServer::trust(trusted);
        server = new HttpsServer(trusted, trustedKey, this);
        stranger = new HttpsServer(untrusted, untrustedKey, this);
        QVERIFY(server->start());
        QVERIFY(stranger->start());
    }

    // Qt Test calls this before each test function and again before each row of its data. Counters
    // start from zero, so tests can compare them with absolute numbers, and the address, language
    // and skin that single tests change are put back.
    void init()
    {
        clearCache();
        server->requests.clear();
        server->connections = 0;
        TestSettings::put(QStringLiteral("BannerUrl"), url(feedPath));
        TestSettings::put(QStringLiteral("Language"), QStringLiteral("en"));
        TestSkin::use(QStringLiteral("day"), {{QStringLiteral("BannerBackGroundColor"), QStringLiteral("255,255,255")}});
    }

    void goodFeed()
    {
        // The two times have different uses: 600 is the feed's refresh in seconds and becomes
        // 600000 ms on the refresh timer, while the ad's own 7 seconds become 7000 ms on the
        // rotation timer once it is on show.
        const QByteArray document = feed({url("/spring.png")},
                                         QStringLiteral("\"title\": \"Spring sale\", \"url\": "
                                                        "\"https://example.org/spring\", \"seconds\": 7"),
                                         600);
        const QByteArray picture = png(QSize(120, 30), Qt::blue);
        server->serve(feedPath, document);
        server->serve("/spring.png", picture);

        Banner banner;
        banner.fetch();
        QTRY_VERIFY(timer(banner, "refresh")->isActive());
        QCOMPARE(timer(banner, "refresh")->interval(), 600000);
        // The cache must hold the bytes as they were received, not a document written anew from
        // the parsed feed.
        QCOMPARE(readFile(cacheFolder() + QStringLiteral("/banner.json")), document);
        QCOMPARE(banner.feedAds().size(), 1);

        // The picture is a second download that starts once the feed has been applied, so it needs
        // a wait of its own.
        QTRY_VERIFY(banner.slideLoaded(0));
        QCOMPARE(readFile(banner.cachePath(QUrl(url("/spring.png")))), picture);
        QCOMPARE(requestsFor(*server, feedPath), 1);
        QCOMPARE(requestsFor(*server, "/spring.png"), 1);

        // The start-up pause is still running; the ad comes with the next step.
        QCOMPARE(banner.current(), -1);
        banner.next();
        QCOMPARE(banner.current(), 0);
        QCOMPARE(timer(banner, "rotation")->interval(), 7000);
        QCOMPARE(ShownToolTip::of(banner.toolTip()).text, QStringLiteral("Spring sale"));

        // A second banner starts from the cache without asking the network.
        server->requests.clear();
        // The checks that follow run without a turn of the event loop: the constructor itself has
        // to read the feed and its picture from the cache.
        Banner next;
        QCOMPARE(next.feedAds().size(), 1);
        QVERIFY(next.slideLoaded(0));
        QVERIFY(server->requests.isEmpty());
    }

    // The limit is 262144 bytes, which is 256 KiB, and a body of exactly that size still passes.
    // Without a length header the banner learns the size only by counting what arrives, so both
    // ways of sending are tried on each side of the limit.
    void feedSize_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("sendLength");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("limit, with length") << 262144 << true << true;
        QTest::newRow("limit, to the end of the connection") << 262144 << false << true;
        QTest::newRow("one byte over, with length") << 262145 << true << false;
        QTest::newRow("one byte over, to the end of the connection") << 262145 << false << false;
        QTest::newRow("three megabytes, to the end of the connection") << 3 * 1024 * 1024 << false << false;
    }

    void feedSize()
    {
        QFETCH(int, size);
        QFETCH(bool, sendLength);
        QFETCH(bool, accepted);

        const QByteArray earlier = feed({url("/earlier.png")});
        // Must be written before the banner is built. The banner then starts with one ad, which
        // makes the outcomes differ: an accepted feed has no ads and leaves 0, a refused one
        // leaves the 1 from the cache.
        writeCache(QStringLiteral("banner.json"), earlier);
        const QByteArray document = paddedFeed(size);
        server->serve(feedPath, document, sendLength);

        Banner banner;
        QCOMPARE(banner.feedAds().size(), 1);
        banner.fetch();
        QTRY_VERIFY(timer(banner, "refresh")->isActive());
        // The padded feed names a refresh of 500 seconds, hence 500000 ms; a refused feed's own
        // time is not used and the hour applies.
        QCOMPARE(timer(banner, "refresh")->interval(), accepted ? 500000 : 3600000);
        QCOMPARE(banner.feedAds().size(), accepted ? 0 : 1);
        QCOMPARE(readFile(cacheFolder() + QStringLiteral("/banner.json")), accepted ? document : earlier);
    }

    void feedErrors_data()
    {
        QTest::addColumn<QString>("address");

        QTest::newRow("not found") << QStringLiteral("/v1/missing.json");
        // The word is a marker and not a path. feedErrors() replaces it with the address of the
        // server whose certificate is not known.
        QTest::newRow("certificate nobody trusts") << QStringLiteral("stranger");
    }

    void feedErrors()
    {
        QFETCH(QString, address);

        const bool strange = address == QLatin1String("stranger");
        stranger->requests.clear();
        stranger->connections = 0;
        // The answer is a valid feed with an ad, so if the certificate were accepted, the empty ad
        // list and the absent cache file checked below would both fail.
        stranger->serve(feedPath, feed({url("/a.png")}));
        TestSettings::put(QStringLiteral("BannerUrl"),
                          strange ? stranger->url(QString::fromLatin1(feedPath)).toString() : url(address.toLatin1()));

        Banner banner;
        banner.fetch();
        QTRY_VERIFY(timer(banner, "refresh")->isActive());
        QCOMPARE(timer(banner, "refresh")->interval(), 3600000);
        QVERIFY(banner.feedAds().isEmpty());
        // init() emptied the cache, so a file here could only have been written by the failed
        // fetch.
        QVERIFY(!QFile::exists(cacheFolder() + QStringLiteral("/banner.json")));
        if (strange) {
            // The handshake was tried and refused: no request went over it.
            QVERIFY(stranger->connections >= 1);
            QVERIFY(stranger->requests.isEmpty());
        }
    }

    // The bodies are all below the size limit, so a refusal comes from their content. In the
    // packed row, mid(6) cuts off the four length bytes that qCompress puts in front and the two
    // bytes of zlib header, so that the deflate data follows directly on the bytes given in hex.
    void notAFeed_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("headers");
        QTest::addColumn<bool>("taken");

        QTest::newRow("a captive portal's page")
            << QByteArray("<!DOCTYPE html>\n<html><head><title>Sign in to the network</title></head>"
                          "<body><form action=\"/login\"></form></body></html>\n")
            << QByteArray("Content-Type: text/html\r\n") << false;
        QTest::newRow("a JSON array") << QByteArray("[{\"image\": \"https://example.org/a.png\"}]") << QByteArray()
                                      << false;
        QTest::newRow("a bare value") << QByteArray("42") << QByteArray() << false;
        QTest::newRow("an object cut short") << QByteArray("{\"ads\": [], \"refresh\": 50") << QByteArray() << false;
        // Sent packed although the banner asks for bodies as they are.
        QTest::newRow("a packed body")
            << QByteArray::fromHex("1f8b0800000000000003") + qCompress(QByteArray("{\"ads\": []}"), 9).mid(6)
            << QByteArray("Content-Encoding: gzip\r\n") << false;
        // The body is 8 + 200000 + 1 = 200009 bytes, under the limit of 262144, so it reaches the
        // parser and is refused there.
        QTest::newRow("nesting deeper than the parser takes")
            << QByteArray("{\"ads\": ") + QByteArray(100000, '[') + QByteArray(100000, ']') + "}" << QByteArray()
            << false;
        // Any object is the server's word: without usable ads it clears them.
        QTest::newRow("an object without ads") << QByteArray("{\"ads\": []}") << QByteArray() << true;
    }

    // A good feed and its picture are cached and the ad is on show when the server
    // answers with success but with something that is no JSON object: that counts as a
    // failed fetch. The cache stays as it was, the ad goes on showing, and the next try
    // comes in an hour. An object is taken, even one without ads.
    void notAFeed()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, headers);
        QFETCH(bool, taken);

        const QByteArray good = feed({url("/good.png")}, QString(), 600);
        const QByteArray picture = png(QSize(40, 10), Qt::blue);
        // Feed and picture are both in the cache before the banner is built, so next() can show
        // the ad without a download.
        writeCache(QStringLiteral("banner.json"), good);
        cachePicture(url("/good.png"), picture);
        server->serve(feedPath, body, true, headers);

        Banner banner;
        // Fixes the size of the strip at 300 by 60, which puts its centre at (150, 30), the pixel
        // that is sampled before and after the fetch.
        banner.resize(300, 60);
        banner.next();
        QCOMPARE(banner.current(), 0);
        const QString picturePath = banner.cachePath(QUrl(url("/good.png")));
        // The picture fills the strip's height in the middle: blue at its centre.
        QCOMPARE(banner.grab().toImage().pixelColor(150, 30), QColor(Qt::blue));

        banner.fetch();
        QTRY_VERIFY(timer(banner, "refresh")->isActive());
        QCOMPARE(requestsFor(*server, feedPath), 1);
        // The interval is an hour in either case: a refused body counts as a failure, and the
        // accepted object names no refresh time. What tells the two apart is the cache file and
        // the ads below.
        QCOMPARE(timer(banner, "refresh")->interval(), 3600000);
        QCOMPARE(readFile(cacheFolder() + QStringLiteral("/banner.json")), taken ? body : good);
        if (taken) {
            QVERIFY(banner.feedAds().isEmpty());
            QCOMPARE(banner.current(), -1);
            // Taking a feed that no longer names the picture also removes its file from the cache.
            QVERIFY(!QFile::exists(picturePath));
            QVERIFY(banner.grab().toImage().pixelColor(150, 30) != QColor(Qt::blue));
        } else {
            QCOMPARE(banner.feedAds().size(), 1);
            QCOMPARE(banner.current(), 0);
            QCOMPARE(readFile(picturePath), picture);
            QCOMPARE(banner.grab().toImage().pixelColor(150, 30), QColor(Qt::blue));
        }
    }

    void endlessFeed()
    {
        // The endless server runs in a thread of its own, so that it writes as fast as
        // the connection takes it, whatever this thread does.
        QThread thread;
        thread.start();
        // Created without a parent because Qt does not move an object that has one to another
        // thread. For the same reason it has to be deleted by hand below.
        auto *endless = new HttpsServer(trusted, trustedKey);
        endless->serveEndless(feedPath);
        endless->moveToThread(&thread);
        bool started = false;
        // The listening socket has to be opened in the thread that will serve it. The blocking
        // call returns after start() has run, so `started` is set by then; it needs the thread's
        // event loop running and would otherwise wait forever.
        QMetaObject::invokeMethod(endless, [&]() { started = endless->start(); }, Qt::BlockingQueuedConnection);
        QVERIFY(started);
        const QString address = endless->url(QString::fromLatin1(feedPath)).toString();

        const qint64 growth = growthWhileRefused(
            [&]() { TestSettings::put(QStringLiteral("BannerUrl"), address); });
        // One closed connection shows that the banner broke off the transfer itself, since this
        // server does not end it.
        QTRY_COMPARE(endless->endlessClosed.load(), 1);
        // Shows that the size limit had been passed when the transfer ended, and that it was not
        // cut short for another reason.
        QVERIFY2(endless->endlessBytes > Banner::feedLimit, "the server never sent more than the limit");
        // The server is deleted in its own thread, while that thread still handles events. Only
        // then may the thread quit, and it must have finished before the QThread object goes out
        // of scope, as destroying a running one aborts the program.
        QMetaObject::invokeMethod(endless, [endless]() { delete endless; }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
        // Judged after the thread has ended, so that too much growth does not skip the clean-up.
        checkGrowth(growth);
    }

    void tricklingServer_data()
    {
        QTest::addColumn<QByteArray>("path");

        QTest::newRow("feed") << feedPath;
        QTest::newRow("picture") << QByteArray("/trickle.png");
    }

    // A server that sends a byte now and then never lets the time-out of silence end
    // the download: the deadline of the whole transfer does, and it fails like any
    // failed download.
    void tricklingServer()
    {
        QFETCH(QByteArray, path);

        const bool picture = path != feedPath;
        server->serveEndless(path, 100);
        // init() does not reset these two counters, so without this the second row would start
        // with the values of the first.
        server->endlessBytes = 0;
        server->endlessClosed = 0;
        // The feed on show names the trickling picture, or one that is not found.
        const QByteArray shown = feed({url(picture ? "/trickle.png" : "/missing.png")});

        Banner banner;
        // Set before applyFeed(), which starts the picture's download at once.
        banner.setTransferDeadline(1500);
        QElapsedTimer clock;
        clock.start();
        banner.applyFeed(shown);
        // In the picture row applyFeed() alone starts the slow download. In the feed row it only
        // puts an ad on the list, whose picture is not found, and fetch() starts the slow one.
        if (!picture) {
            writeCache(QStringLiteral("banner.json"), shown);
            banner.fetch();
        }
        QTRY_VERIFY_WITH_TIMEOUT(idle(banner), 15000);
        // The clock was started before the download, so a shorter time means that something other
        // than the deadline ended it.
        QVERIFY2(clock.elapsed() >= 1500, "ended before the deadline");
        QVERIFY2(server->endlessBytes >= 5, "the server did not keep sending");
        QTRY_COMPARE(server->endlessClosed.load(), 1);

        // A transfer stopped by the deadline is not tried again at once, unlike a picture that
        // arrives but does not decode.
        QCOMPARE(requestsFor(*server, path), 1);
        QVERIFY(!banner.slideLoaded(0));
        QVERIFY(!QFile::exists(banner.cachePath(QUrl(url("/trickle.png")))));
        // The ad stays listed in both rows: a failed feed does not replace the current one, and a
        // failed picture does not remove its ad.
        QCOMPARE(banner.feedAds().size(), 1);
        if (!picture) {
            QCOMPARE(timer(banner, "refresh")->interval(), 3600000);
            QCOMPARE(readFile(cacheFolder() + QStringLiteral("/banner.json")), shown);
        }
    }

    void diskFull_data()
    {
        QTest::addColumn<bool>("picture");

        QTest::newRow("feed") << false;
        QTest::newRow("picture") << true;
    }

    // The disk fills up while the feed or a picture is saved: what could not be written
    // in full is not kept. The feed still counts for this run; the picture is not shown.
    void diskFull()
    {
        // The rest of the test runs only in the child, which keeps the lowered file size limit out
        // of this process and the tests that follow.
        if (!GuardedRun::inChild())
            return GuardedRun::verify();
        QFETCH(bool, picture);

        const QByteArray earlier = feed({url("/earlier.png")});
        writeCache(QStringLiteral("banner.json"), earlier);
        QByteArray document = feed({url("/spring.png")}, QString(), 600);
        // Pads the feed to 8192 bytes, twice the limit set below, so that saving it must fail. The
        // earlier feed is written while no limit applies.
        document += QByteArray(8192 - document.size(), ' ');
        server->serve(feedPath, document);
        server->serve("/earlier.png", paddedPicture(8192));
        Banner banner;
        // The banner already exists, but its downloads need the event loop to get on, so the limit
        // is in force before a received file is saved.
        FileSizeLimit::set(4096);
        if (picture) {
            // No fetch() is needed here: the cached feed names a picture that is not in the cache,
            // and the banner asks for it by itself.
            QTRY_VERIFY(requestsFor(*server, "/earlier.png") == 1 && idle(banner));
            QVERIFY(!banner.slideLoaded(0));
            QVERIFY(!QFile::exists(banner.cachePath(QUrl(url("/earlier.png")))));
        } else {
            banner.fetch();
            QTRY_VERIFY(timer(banner, "refresh")->isActive());
            // The feed's own 600 seconds are used, not the hour of a failure: a feed that could
            // not be saved has still been received.
            QCOMPARE(timer(banner, "refresh")->interval(), 600000);
            QCOMPARE(banner.feedAds().size(), 1);
            QCOMPARE(banner.feedAds().at(0).image, QUrl(url("/spring.png")));
            // The old file must survive whole. Had it been opened and overwritten in place, the
            // failed write would have destroyed it.
            QCOMPARE(readFile(cacheFolder() + QStringLiteral("/banner.json")), earlier);
            // The new feed's picture is still being asked for; the folder is listed only when no
            // download can add to it.
            QTRY_VERIFY(idle(banner));
        }
        FileSizeLimit::lift();
        // Nothing half written stays in the cache folder.
        QDir folder(cacheFolder());
        // Hidden files are listed too, so that a temporary file whose name starts with a dot is
        // also noticed.
        for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
            QVERIFY2(name == QLatin1String("banner.json"), qPrintable(name));
    }

    void compressedFeed()
    {
        // 8 MiB of spaces packed into about 8 KiB, sent packed although the banner
        // asks for bodies as they are: never unpacked, so it costs its 8 KiB at most.
        const QByteArray packed = qCompress(QByteArray(8 * 1024 * 1024, ' '), 9).mid(4);
        // mid(4) above removed only the length that qCompress puts in front, leaving the zlib
        // stream that the deflate encoding stands for. The packed body is far below the feed's
        // size limit, so it is refused for not being JSON; unpacked, its 8 MiB would exceed the 2
        // MiB that checkGrowth() allows.
        const qint64 growth = growthWhileRefused(
            [&]() { server->serve(feedPath, packed, true, "Content-Encoding: deflate\r\n"); });
        checkGrowth(growth);
    }

    // The limit for a picture is 2097152 bytes, which is 2 MiB, and includes that size itself. The
    // rows without a length check that the bytes are counted as they arrive.
    void pictureSize_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("sendLength");
        QTest::addColumn<bool>("loaded");

        QTest::newRow("limit, with length") << qint64(2097152) << true << true;
        QTest::newRow("limit, to the end of the connection") << qint64(2097152) << false << true;
        QTest::newRow("one byte over, with length") << qint64(2097153) << true << false;
        QTest::newRow("one byte over, to the end of the connection") << qint64(2097153) << false << false;
        QTest::newRow("eight megabytes") << qint64(8 * 1024 * 1024) << false << false;
    }

    void pictureSize()
    {
        QFETCH(qint64, size);
        QFETCH(bool, sendLength);
        QFETCH(bool, loaded);

        server->serve("/big.png", paddedPicture(size), sendLength);
        Banner banner;
        banner.applyFeed(feed({url("/big.png")}));
        // The request count comes first because idle() is also true while nothing has been asked
        // for yet.
        QTRY_VERIFY(requestsFor(*server, "/big.png") == 1 && idle(banner));
        QCOMPARE(banner.slideLoaded(0), loaded);
        // The file in the cache and the loaded slide go together: a picture over the limit leaves
        // neither.
        QCOMPARE(QFile::exists(banner.cachePath(QUrl(url("/big.png")))), loaded);
        QCOMPARE(requestsFor(*server, "/big.png"), 1);
    }

    void undecodablePicture_data()
    {
        QTest::addColumn<bool>("cached");
        QTest::addColumn<int>("downloads");

        // Downloaded, fails, downloaded once more, fails again: given up.
        QTest::newRow("not cached") << false << 2;
        // The bad cached file counts as the first failure.
        QTest::newRow("cached") << true << 1;
    }

    void undecodablePicture()
    {
        QFETCH(bool, cached);
        QFETCH(int, downloads);

        server->serve("/bad.png", "<html><body>Not here</body></html>");
        const QByteArray document = feed({url("/bad.png")});
        Banner banner;
        // Written after the banner was built and before the feed is applied, so it is applyFeed()
        // that finds the file. The text starts like a GIF but holds no picture, so decoding it
        // fails.
        if (cached)
            cachePicture(url("/bad.png"), "GIF89a broken");
        banner.applyFeed(document);
        QTRY_VERIFY(requestsFor(*server, "/bad.png") == downloads && idle(banner));
        // Gives a further download the chance to start, which the count on the next line would
        // then show.
        QCoreApplication::processEvents();
        QCOMPARE(requestsFor(*server, "/bad.png"), downloads);
        QVERIFY(!banner.slideLoaded(0));
        QVERIFY(!QFile::exists(banner.cachePath(QUrl(url("/bad.png")))));

        // A newly applied feed may try again, once more.
        banner.applyFeed(document);
        // Two more downloads are due in both rows, making 4 without the cached file and 3 with it.
        // The bad file was deleted in the first round, so the second round starts with a download
        // in either case.
        QTRY_VERIFY(requestsFor(*server, "/bad.png") == downloads + 2 && idle(banner));
    }

    // A picture of a few kilobytes whose decoding would take more than 64 MB is taken as
    // one that does not decode: downloaded twice at most, never kept, never shown.
    void hugePicture()
    {
        // At four bytes a pixel, 4200 by 4200 needs 70560000 bytes, just over the 67108864 of 64
        // MiB, while a single colour packs into a small file that passes the limit on downloads.
        server->serve("/huge.png", png(QSize(4200, 4200), Qt::red));
        Banner banner;
        banner.applyFeed(feed({url("/huge.png")}));
        QTRY_VERIFY(requestsFor(*server, "/huge.png") == 2 && idle(banner));
        QCoreApplication::processEvents();
        QCOMPARE(requestsFor(*server, "/huge.png"), 2);
        QVERIFY(!banner.slideLoaded(0));
        QVERIFY(!QFile::exists(banner.cachePath(QUrl(url("/huge.png")))));
        banner.next();
        // An ad whose picture did not load is passed over, so with no other ad there is none on
        // show.
        QCOMPARE(banner.current(), -1);
    }

    void pictureOfOlderFeed()
    {
        // The server keeps this answer back until release(), which lets the test change the feed
        // while the download is under way.
        server->hold("/slow.png", png(QSize(40, 10), Qt::green));
        Banner banner;
        banner.applyFeed(feed({url("/slow.png")}));
        // The request must have arrived before the feed is replaced, or the late answer being
        // tested would not exist.
        QTRY_COMPARE(requestsFor(*server, "/slow.png"), 1);

        banner.applyFeed(feed({url("/later.png")}));
        server->release("/slow.png");
        QTRY_VERIFY(idle(banner));
        QCOMPARE(requestsFor(*server, "/later.png"), 1);

        QVERIFY(!QFile::exists(banner.cachePath(QUrl(url("/slow.png")))));
        // Slide 0 now belongs to /later.png, which is not found. It would count as loaded if the
        // late picture were matched to its slide by position alone.
        QVERIFY(!banner.slideLoaded(0));
        banner.next();
        QCOMPARE(banner.current(), -1);
    }

    // The banner's own items come in a fixed order after those of the address, and the query is
    // compared as a whole. The expected text names linux, so the rows hold on that system only.
    void query_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QByteArray>("query");

        QTest::newRow("english") << QString() << QStringLiteral("en") << false
                                  << QByteArray("lang=en&version=1.0.16&os=linux&dark=0");
        QTest::newRow("language") << QString() << QStringLiteral("es_419") << false
                                  << QByteArray("lang=es_419&version=1.0.16&os=linux&dark=0");
        QTest::newRow("dark skin") << QString() << QStringLiteral("de") << true
                                   << QByteArray("lang=de&version=1.0.16&os=linux&dark=1");
        QTest::newRow("items of the address stay first")
            << QStringLiteral("?channel=beta&x=1") << QStringLiteral("en") << false
            << QByteArray("channel=beta&x=1&lang=en&version=1.0.16&os=linux&dark=0");
    }

    void query()
    {
        QFETCH(QString, address);
        QFETCH(QString, language);
        QFETCH(bool, dark);
        QFETCH(QByteArray, query);

        server->serve(feedPath, feed({}));
        TestSettings::put(QStringLiteral("BannerUrl"), url(feedPath) + address);
        TestSettings::put(QStringLiteral("Language"), language);
        TestSkin::use(dark ? QStringLiteral("night") : QStringLiteral("day"),
                      {{QStringLiteral("BannerBackGroundColor"),
                        dark ? QStringLiteral("30,30,30") : QStringLiteral("255,255,255")}});

        Banner banner;
        // Checked before the fetch, so that a skin judged wrongly is told apart from a query built
        // wrongly.
        QCOMPARE(banner.isDark(), dark);
        banner.fetch();
        QTRY_COMPARE(server->requests.size(), 1);
        QCOMPARE(server->requests.at(0).path, feedPath);
        QCOMPARE(server->requests.at(0).query, query);
    }

    // %1 stands for the port of the running server. A request sent by mistake would reach a real
    // listener and be counted, instead of failing unseen.
    void noRequest_data()
    {
        QTest::addColumn<QString>("address");

        QTest::newRow("empty") << QString();
        QTest::newRow("plain http") << QStringLiteral("http://127.0.0.1:%1/v1/featured.json");
        QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1:%1/v1/featured.json");
        QTest::newRow("no scheme") << QStringLiteral("127.0.0.1:%1/v1/featured.json");
        QTest::newRow("spaces only") << QStringLiteral("   ");
    }

    void noRequest()
    {
        QFETCH(QString, address);

        server->serve(feedPath, feed({url("/a.png")}));
        // Only rows with a %1 go through arg(); the others are used as they are.
        TestSettings::put(QStringLiteral("BannerUrl"),
                          address.contains(QLatin1String("%1")) ? address.arg(server->url(QString()).port()) : address);
        Banner banner;
        banner.show();
        // Showing, fetching and refreshing are the three ways to start a request, and none of them
        // may do so with these addresses.
        banner.fetch();
        banner.refresh();
        QTest::qWait(50);
        QCOMPARE(server->connections, 0);
        // The access manager is created only when a request is to be made, so its absence shows
        // that the banner did not get that far.
        QVERIFY(banner.findChild<QNetworkAccessManager *>() == nullptr);
        // No retry is planned either: an address that cannot be used is not treated as a failed
        // fetch.
        QVERIFY(!timer(banner, "refresh")->isActive());
        QCOMPARE(banner.current(), -1);
    }

    void defaultAddress()
    {
        // Without a BannerUrl in any settings file nothing is ever asked for.
        Settings::setGroup(QStringLiteral("Settings"));
        TestSettings::put(QStringLiteral("BannerUrl"), QString());
        QCOMPARE(Settings::readEntry(QStringLiteral("BannerUrl"), QStringLiteral("<absent>")), QString());
        Banner banner;
        banner.show();
        QVERIFY(banner.findChild<QNetworkAccessManager *>() == nullptr);
        // With no ad on show the tool tip holds this fixed text instead of a title.
        QCOMPARE(ShownToolTip::of(banner.toolTip()).text, QStringLiteral("quillor.app"));
    }

    void showAndRefresh()
    {
        server->serve(feedPath, feed({}, QString(), 300));
        QWidget window;
        auto *banner = new Banner(&window);
        // Hidden explicitly, so that showing the window does not show the banner with it and the
        // first request can be tied to the banner's own show().
        banner->hide();
        window.show();
        QTest::qWait(20);
        QCOMPARE(requestsFor(*server, feedPath), 0);

        banner->show();
        QTRY_COMPARE(requestsFor(*server, feedPath), 1);
        QTRY_VERIFY(timer(*banner, "refresh")->isActive());
        QCOMPARE(timer(*banner, "refresh")->interval(), 300000);

        // Due while shown: asked at once.
        timer(*banner, "refresh")->stop();
        // Stopping the timer and calling refresh() by hand takes the place of waiting out the 300
        // seconds.
        banner->refresh();
        QTRY_COMPARE(requestsFor(*server, feedPath), 2);
        QTRY_VERIFY(timer(*banner, "refresh")->isActive());

        // Due while hidden: asked on the next show, not before.
        banner->hide();
        timer(*banner, "refresh")->stop();
        // The banner has to remember that a fetch is due, since the timer is stopped and only the
        // next show() can start it.
        banner->refresh();
        QTest::qWait(20);
        QCOMPARE(requestsFor(*server, feedPath), 2);
        banner->show();
        QTRY_COMPARE(requestsFor(*server, feedPath), 3);

        // Showing again with a fetch made does not ask again.
        QTRY_VERIFY(timer(*banner, "refresh")->isActive());
        // The timer is running at this point, so the feed is not due, and being shown is no reason
        // to ask.
        banner->hide();
        banner->show();
        QTest::qWait(20);
        QCOMPARE(requestsFor(*server, feedPath), 3);
    }

    void escapedTitle()
    {
        // The title is valid JSON text that looks like markup; a tool tip would take it as rich
        // text if it were passed on unescaped.
        const QByteArray document =
            feed({url("/title.png")}, QStringLiteral("\"title\": \"<img src=x onerror=alert(1)> & <b>more</b>\""));
        server->serve(feedPath, document);
        server->serve("/title.png", png(QSize(20, 10), Qt::yellow));
        Banner banner;
        banner.fetch();
        QTRY_VERIFY(banner.slideLoaded(0));
        banner.next();
        QCOMPARE(banner.current(), 0);
        const ShownToolTip shown = ShownToolTip::of(banner.toolTip());
        // The reader must see the title letter by letter, tags and ampersand included. Had the
        // markup been interpreted, the tags would be missing from the shown text.
        QCOMPARE(shown.text, QStringLiteral("<img src=x onerror=alert(1)> & <b>more</b>"));
        QVERIFY(!shown.hasPicture);
    }
};

// The moc file included below is needed because a class with Q_OBJECT is defined in this source
// file and not in a header.
QUILLOR_TEST_MAIN(TestBannerNet)
#include "tst_bannernet.moc"
