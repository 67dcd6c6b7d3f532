/*
 * Checks how TelegramConfig::load() turns the key=value text at configPath() into an id, a hash
 * and a database directory, and when it reports missing credentials. A file that can be read is
 * taken as it stands, even when incomplete, while an absent or refused one gives way to the pair
 * from builtIn(). The tests share that one path, so each puts the file into the state it needs
 * before loading.
 */
#include "support/GuardedRun.h"
#include "support/TestMain.h"

#include "foundation/UserPaths.h"
#include "telegram/TelegramConfig.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <sys/stat.h>

class TestTelegramConfig : public QObject
{
    Q_OBJECT

    static QString missingText()
    {
        // Compared in full with the text load() writes, so wording and path must both match
        // exactly.
        return QStringLiteral("Faltan las credenciales de Telegram (api_id y api_hash) en %1")
            .arg(TelegramConfig::configPath());
    }

private Q_SLOTS:
    void paths()
    {
        QCOMPARE(TelegramConfig::configPath(), UserPaths::configDirectory() + QStringLiteral("/telegram.conf"));
        // The tests below write and delete at this path, so it has to lie inside the test home.
        QVERIFY(TelegramConfig::configPath().startsWith(TestEnvironment::home()));
    }

    void file_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("apiId");
        QTest::addColumn<QString>("apiHash");
        // True when load() must set the error text. The id and hash columns still hold what was
        // parsed, since a partial result is returned along with the error.
        QTest::addColumn<bool>("missing");

        QTest::newRow("both keys")
            << QByteArray("api_id=12345678\napi_hash=0123456789abcdef0123456789abcdef\n") << qint64(12345678)
            << QStringLiteral("0123456789abcdef0123456789abcdef") << false;
        QTest::newRow("spaces around the equals sign")
            << QByteArray("  api_id   =   12345  \n\tapi_hash =\tabc \n") << qint64(12345) << QStringLiteral("abc")
            << false;
        // The whole value must be a number: "12x" gives 0, not 12, and the hash is still read.
        QTest::newRow("id with a letter") << QByteArray("api_id=12x\napi_hash=abc\n") << qint64(0)
                                          << QStringLiteral("abc") << true;
        QTest::newRow("key in capitals") << QByteArray("API_ID=5\napi_hash=abc\n") << qint64(0)
                                         << QStringLiteral("abc") << true;
        QTest::newRow("indented comment") << QByteArray("   # api_id=7\napi_id=8\napi_hash=h\n") << qint64(8)
                                          << QStringLiteral("h") << false;
        // The file exists, so the built-in id does not fill the gap and the id stays 0.
        QTest::newRow("only the hash, no fallback") << QByteArray("api_hash=abc\n") << qint64(0)
                                                    << QStringLiteral("abc") << true;
        QTest::newRow("only the id") << QByteArray("api_id=9\n") << qint64(9) << QString() << true;
        QTest::newRow("empty file, no fallback") << QByteArray() << qint64(0) << QString() << true;
        QTest::newRow("last occurrence wins") << QByteArray("api_id=1\napi_hash=a\napi_id=2\napi_hash=b\n")
                                              << qint64(2) << QStringLiteral("b") << false;
        QTest::newRow("number sign inside a value") << QByteArray("api_id=3\napi_hash=ab#cd\n") << qint64(3)
                                                    << QStringLiteral("ab#cd") << false;
        // Only the first equals sign separates key from value, so "api_hash=a=b" yields "a=b". The
        // keys may also come in either order.
        QTest::newRow("equals sign inside a value") << QByteArray("api_hash=a=b\napi_id=4\n") << qint64(4)
                                                    << QStringLiteral("a=b") << false;
        QTest::newRow("line without equals sign") << QByteArray("api_id 4\napi_id=5\napi_hash=x\n") << qint64(5)
                                                  << QStringLiteral("x") << false;
        QTest::newRow("unknown keys") << QByteArray("id=1\nhash=2\napi_id=6\napi_hash=y\n") << qint64(6)
                                      << QStringLiteral("y") << false;
        QTest::newRow("carriage returns") << QByteArray("api_id=6\r\napi_hash=y\r\n") << qint64(6)
                                          << QStringLiteral("y") << false;
        QTest::newRow("empty hash") << QByteArray("api_id=6\napi_hash=\n") << qint64(6) << QString() << true;
        // The number parses and is returned as -5, but an id has to be above zero to count as
        // present.
        QTest::newRow("negative id") << QByteArray("api_id=-5\napi_hash=z\n") << qint64(-5) << QStringLiteral("z")
                                     << true;
        // 9000000000 is beyond the 32-bit range, so a narrower parse would lose it.
        QTest::newRow("64-bit id") << QByteArray("api_id=9000000000\napi_hash=z\n") << qint64(9000000000LL)
                                   << QStringLiteral("z") << false;
        // The literal is split after \xb1 because a hex escape takes every hex digit that follows
        // and would swallow the "a" of "and".
        QTest::newRow("UTF-8 value") << QByteArray("api_id=1\napi_hash=\xc3\xb1" "and\xc3\xba\n") << qint64(1)
                                     << QStringLiteral("\u00f1and\u00fa") << false;
    }

    void file()
    {
        QFETCH(QByteArray, content);
        QFETCH(qint64, apiId);
        QFETCH(QString, apiHash);
        QFETCH(bool, missing);

        QVERIFY(QDir().mkpath(UserPaths::configDirectory()));
        QFile file(TelegramConfig::configPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        // Closing flushes QFile's buffer; without it load() could read an empty file.
        file.close();

        // A marker rather than an empty string, so that clearing the error on success would also
        // be noticed.
        QString error = QStringLiteral("untouched");
        const TelegramConfig config = TelegramConfig::load(&error);
        QCOMPARE(config.apiId, apiId);
        QCOMPARE(config.apiHash, apiHash);
        QCOMPARE(config.databaseDirectory, UserPaths::dataDirectory() + QStringLiteral("/tdlib"));
        QCOMPARE(error, missing ? missingText() : QStringLiteral("untouched"));

        // The error pointer is optional, and leaving it out must not change the values.
        const TelegramConfig again = TelegramConfig::load();
        QCOMPARE(again.apiId, apiId);
        QCOMPARE(again.apiHash, apiHash);
    }

    void missingFileTakesTheBuiltInPair()
    {
        // A row of file() may have left a file here. The result is ignored because there may be
        // nothing to remove.
        QFile::remove(TelegramConfig::configPath());
        const TelegramConfig builtIn = TelegramConfig::builtIn();
        QString error = QStringLiteral("untouched");
        const TelegramConfig config = TelegramConfig::load(&error);
        QCOMPARE(config.apiId, builtIn.apiId);
        QCOMPARE(config.apiHash, builtIn.apiHash);
        QCOMPARE(config.databaseDirectory, UserPaths::dataDirectory() + QStringLiteral("/tdlib"));
        // The built-in pair may be incomplete, so the expected error is worked out from it: an id
        // above zero and a non-empty hash mean no error.
        const bool complete = builtIn.apiId > 0 && !builtIn.apiHash.isEmpty();
        QCOMPARE(error, complete ? QStringLiteral("untouched") : missingText());
    }

    void hostileFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("link to /dev/zero") << "zero";
        QTest::newRow("2 MB") << "huge";
    }

    // A FIFO blocked sign-in for ever, a link to /dev/zero grew without end: each
    // counts as no file, with a warning. Run in a guarded child process.
    void hostileFile()
    {
        // Outside the child this hands over to verify() and returns, so a load that hangs cannot
        // block the main test process.
        if (!GuardedRun::inChild())
            return GuardedRun::verify();
        QFETCH(QString, kind);
        QVERIFY(QDir().mkpath(UserPaths::configDirectory()));
        const QString path = TelegramConfig::configPath();
        // mkfifo() and QFile::link() both fail if something already exists at the path, so these
        // two kinds need it to be free.
        if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("zero")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The text starts with a valid pair, so reading just the beginning would give id 7 and
            // fail the comparison below. The file must be refused as a whole.
            file.write("api_id=7\napi_hash=abc\n" + QByteArray(2 * 1024 * 1024, '#'));
        }
        // Has to be registered before load(). It also makes the test fail if the warning never
        // comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^quillor: se ignora .*telegram.conf: ")));
        const TelegramConfig config = TelegramConfig::load();
        QCOMPARE(config.apiId, TelegramConfig::builtIn().apiId);
        QCOMPARE(config.apiHash, TelegramConfig::builtIn().apiHash);
    }
};

QUILLOR_TEST_MAIN(TestTelegramConfig)
#include "tst_telegramconfig.moc"
