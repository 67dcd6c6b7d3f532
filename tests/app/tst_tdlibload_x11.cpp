#include "support/TestMain.h"

#include "QuillorProcess.h"
#include "X11Windows.h"
#include "contacts/HttpsServer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <unistd.h>

// TDLib in the built program: not in the process while the sign-in window shows; opened
// without its symbols reaching the system's libssl, so a feed fetched over TLS beside it
// draws its ad; and when it cannot be opened, a sign-in fails with a box and the program
// goes on. Runs on the X server of scripts/test.
namespace {

const QRgb adColour = qRgb(0x22, 0xc8, 0x12);

QByteArray picture()
{
    QImage image(120, 60, QImage::Format_RGB32);
    image.fill(adColour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

int pixelsOf(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += (line[x] & 0xffffff) == (colour & 0xffffff);
    }
    return count;
}

// The name OpenSSL looks a trusted certificate up by in a certificate folder.
QString hashName(const QString &certificate)
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), {QStringLiteral("x509"), QStringLiteral("-hash"), QStringLiteral("-noout"),
                                              QStringLiteral("-in"), certificate});
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        return QString();
    return QString::fromLatin1(openssl.readAllStandardOutput().trimmed()) + QStringLiteral(".0");
}

// The options of unshare for a mount namespace whose mounts reach no other namespace.
// A user who is not root gets a user namespace too (whose mounts never reach out). In a
// chroot, whose root is no mount point, the propagation cannot be changed from inside:
// mounts there follow the chroot's own, which tools/clean-debian-check keeps private.
QStringList ownMountNamespace()
{
    if (::geteuid() != 0)
        return {QStringLiteral("--mount"), QStringLiteral("--map-root-user")};
    QProcess probe;
    probe.start(QStringLiteral("unshare"), {QStringLiteral("--mount"), QStringLiteral("true")});
    if (probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
        return {QStringLiteral("--mount")};
    return {QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("unchanged")};
}

}

class TestTdLibLoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(QuillorProcess::program()).isExecutable(), qPrintable(QuillorProcess::program()));
        QVERIFY2(QFileInfo::exists(QuillorProcess::fakeLibrary()), qPrintable(QuillorProcess::fakeLibrary()));
    }

    void signInWindowWithoutTdLib()
    {
        X11Windows x11;
        QVERIFY(x11.ok());
        QuillorProcess quillor;
        QVERIFY(quillor.isValid());
        QVERIFY(quillor.signedOut());
        QVERIFY(quillor.start());

        xcb_window_t window = 0;
        const bool shown = QTest::qWaitFor([&]() { return (window = x11.mainWindowOf(quillor.pid())) != 0; }, 20000);
        QVERIFY2(shown, qPrintable(QStringLiteral("no window:\n") + quillor.output()));
        // The sign-in form: wider than the signed-in window's minimum.
        QTRY_VERIFY(x11.minimumSize(window).isValid());
        QVERIFY(x11.minimumSize(window) != QSize(300, 560));
        QTest::qWait(500);
        QVERIFY(quillor.isRunning());
        const QStringList tdlib = quillor.mapped(QStringLiteral("libtdjson"));
        QVERIFY2(tdlib.isEmpty(), qPrintable(tdlib.join(QLatin1Char('\n'))));

        x11.close(window);
        QVERIFY2(quillor.waitForEnd(20000), qPrintable(quillor.output()));
        QVERIFY2(quillor.endedCleanly(), qPrintable(quillor.exitText() + QLatin1Char('\n') + quillor.output()));
    }

    // The banner's first request after sign-in, with TDLib in the process as it is at
    // every real sign-in: TDLib is opened at start the way the program opens it, and its
    // synchronous interface sets its log level; the fake Telegram signs in. The feed
    // server has a certificate of this run, which only the program's view of the system's
    // certificate folder trusts (a mount namespace of its own).
    void bannerOverTlsBesideTdLib()
    {
        QTemporaryDir certificates;
        QVERIFY(certificates.isValid());
        QSslCertificate certificate;
        QSslKey key;
        QVERIFY(HttpsServer::makeCertificate(certificates.path(), &certificate, &key));
        const QString trusted = certificates.filePath(QStringLiteral("trusted"));
        QVERIFY(QDir().mkpath(trusted));
        const QString name = hashName(certificates.filePath(QStringLiteral("cert.pem")));
        QVERIFY(!name.isEmpty());
        QVERIFY(QFile::copy(certificates.filePath(QStringLiteral("cert.pem")), trusted + QLatin1Char('/') + name));

        HttpsServer server(certificate, key);
        QVERIFY(server.start());
        const QByteArray feed = QJsonDocument(QJsonObject{
            {QStringLiteral("refresh"), 3600},
            {QStringLiteral("ads"), QJsonArray{QJsonObject{{QStringLiteral("image"), server.url(QStringLiteral("/ad.png")).toString()},
                                                           {QStringLiteral("seconds"), 300},
                                                           {QStringLiteral("arrow"), false}}}}}).toJson();
        server.serve("/feed.json", feed);
        server.serve("/ad.png", picture());

        X11Windows x11;
        QVERIFY(x11.ok());
        QuillorProcess quillor;
        QVERIFY(quillor.isValid());
        QVERIFY(quillor.rememberFakeLogin("BannerUrl=" + server.url(QStringLiteral("/feed.json")).toEncoded() + '\n'));
        quillor.environment.insert(QStringLiteral("QUILLOR_TDJSON"), QuillorProcess::fakeLibrary());
        quillor.environment.insert(QStringLiteral("QUILLOR_TDLIB_AT_START"), QStringLiteral("1"));
        quillor.environment.insert(QStringLiteral("QUILLOR_CERTIFICATES"), trusted);
        quillor.environment.insert(QStringLiteral("QUILLOR_PROGRAM"), QuillorProcess::program());
        QVERIFY(quillor.start(QStringLiteral("unshare"),
                              ownMountNamespace() + QStringList{QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                                                    QStringLiteral("mount --bind \"$QUILLOR_CERTIFICATES\" /etc/ssl/certs "
                                                                   "&& exec \"$QUILLOR_PROGRAM\"")}));

        xcb_window_t window = 0;
        const bool shown = QTest::qWaitFor([&]() { return (window = x11.mainWindowOf(quillor.pid())) != 0; }, 20000);
        QVERIFY2(shown, qPrintable(QStringLiteral("no window:\n") + quillor.output()));
        const QStringList tdlib = quillor.mapped(QStringLiteral("libtdjson"));
        QVERIFY2(!tdlib.isEmpty(), qPrintable(quillor.output()));

        auto requested = [&server](const QByteArray &path) {
            for (const HttpsServer::Request &request : server.requests) {
                if (request.path == path)
                    return true;
            }
            return false;
        };
        const bool fetched = QTest::qWaitFor(
            [&]() { return !quillor.isRunning() || (requested("/feed.json") && requested("/ad.png")); }, 30000);
        QVERIFY2(fetched && quillor.isRunning(), qPrintable(quillor.exitText() + QLatin1Char('\n') + quillor.output()));
        // The ad follows the classic banner's first 15 seconds.
        int drawn = 0;
        const bool shownAd = QTest::qWaitFor([&]() {
            return !quillor.isRunning() || (drawn = pixelsOf(x11.image(window), adColour)) > 2000;
        }, 40000);
        QVERIFY2(shownAd && quillor.isRunning(),
                 qPrintable(QStringLiteral("%1 pixels of the ad; %2\n").arg(drawn).arg(quillor.exitText()) + quillor.output()));
        QTest::qWait(1000);
        QVERIFY2(quillor.isRunning(), qPrintable(quillor.exitText() + QLatin1Char('\n') + quillor.output()));
        QVERIFY2(!quillor.mapped(QStringLiteral("libssl")).isEmpty(), qPrintable(quillor.output()));

        x11.close(window);
        QVERIFY2(quillor.waitForEnd(20000), qPrintable(quillor.output()));
        QVERIFY2(quillor.endedCleanly(), qPrintable(quillor.exitText() + QLatin1Char('\n') + quillor.output()));
    }

    // The program without the library beside it or in its library folder, started in a
    // folder that holds a library of that name (the fake, which would sign in), with that
    // folder on the loader's search path: nothing is opened, the automatic sign-in fails
    // with a box, and the program goes on with its sign-in form.
    void withoutTdLibSignInFailsAndTheProgramGoesOn()
    {
        QTemporaryDir install;
        QVERIFY(install.isValid());
        const QString program = install.filePath(QStringLiteral("bin/quillor"));
        QVERIFY(QDir().mkpath(install.filePath(QStringLiteral("bin"))));
        QVERIFY(QDir().mkpath(install.filePath(QStringLiteral("share"))));
        QVERIFY(QFile::copy(QuillorProcess::program(), program));
        QVERIFY(QFile::link(QuillorProcess::build() + QStringLiteral("/share/quillor"),
                            install.filePath(QStringLiteral("share/quillor"))));
        const QString here = install.filePath(QStringLiteral("here"));
        QVERIFY(QDir().mkpath(here));
        QVERIFY(QFile::copy(QuillorProcess::fakeLibrary(), here + QStringLiteral("/libtdjson.so.1.8.67")));

        X11Windows x11;
        QVERIFY(x11.ok());
        QuillorProcess quillor;
        QVERIFY(quillor.isValid());
        QVERIFY(quillor.rememberFakeLogin());
        quillor.environment.insert(QStringLiteral("LD_LIBRARY_PATH"), here);
        QVERIFY(quillor.start(program, {}, here));

        xcb_window_t box = 0;
        const bool failed = QTest::qWaitFor([&]() { return (box = x11.dialogOf(quillor.pid())) != 0; }, 20000);
        QVERIFY2(failed, qPrintable(QStringLiteral("no box:\n") + quillor.output()));
        QVERIFY(x11.mainWindowOf(quillor.pid()));
        QVERIFY2(quillor.mapped(QStringLiteral("tdjson")).isEmpty(),
                 qPrintable(quillor.mapped(QStringLiteral("tdjson")).join(QLatin1Char('\n'))));

        x11.close(box);
        QTRY_VERIFY(!x11.dialogOf(quillor.pid()));
        const xcb_window_t window = x11.mainWindowOf(quillor.pid());
        QVERIFY(window);
        QTest::qWait(500);
        QVERIFY2(quillor.isRunning(), qPrintable(quillor.exitText() + QLatin1Char('\n') + quillor.output()));
        // Back at the sign-in form, with no second attempt of its own.
        QVERIFY(x11.minimumSize(window).isValid());
        QVERIFY(x11.minimumSize(window) != QSize(300, 560));
        QVERIFY(!x11.dialogOf(quillor.pid()));

        x11.close(window);
        QVERIFY2(quillor.waitForEnd(20000), qPrintable(quillor.output()));
        QVERIFY2(quillor.endedCleanly(), qPrintable(quillor.exitText() + QLatin1Char('\n') + quillor.output()));
    }
};

QUILLOR_TEST_MAIN(TestTdLibLoad)
#include "tst_tdlibload_x11.moc"
