#include "support/ProcessMemory.h"
#include "support/TestMain.h"
#include "telegram/TdLibrary.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <dlfcn.h>

// The program opens the real TDLib itself, only when asked, from the build tree here,
// with its symbols kept out of the process's global scope; its synchronous interface
// answers.
class TestTdJsonLoad : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Nothing links the library: it is not in the process until it is loaded.
        QVERIFY(!TdLibrary::isLoaded());
        QCOMPARE(ProcessMemory::mappings(QStringLiteral("/libtdjson")), QStringList());
    }

    void looksOnlyBesideTheProgramAndInLibraryFolders()
    {
        // A current folder that holds a library of that name is never looked at.
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const QString saved = QDir::currentPath();
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        const QStringList candidates = TdLibrary::candidates();
        QVERIFY(QDir::setCurrent(saved));

        const QString program = QCoreApplication::applicationDirPath();
        QCOMPARE(candidates.size(), 3);
        QCOMPARE(candidates.at(0), program + QStringLiteral("/libtdjson.so.1.8.67"));
        // The installed library folder, ../lib/quillor as seen from the program.
        QVERIFY2(candidates.at(1).endsWith(QStringLiteral("/quillor/libtdjson.so.1.8.67")), qPrintable(candidates.at(1)));
        QVERIFY2(!candidates.at(1).startsWith(program + QLatin1Char('/')), qPrintable(candidates.at(1)));
        // This test runs inside the build tree, which holds the library fetched at configure time.
        QVERIFY2(QFileInfo(candidates.at(2)).isFile(), qPrintable(candidates.at(2)));
        for (const QString &candidate : candidates) {
            QVERIFY2(QDir::isAbsolutePath(candidate), qPrintable(candidate));
            QVERIFY2(!candidate.startsWith(elsewhere.path()), qPrintable(candidate));
        }
    }

    void namedLibraryThatCannotBeLoaded_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QStringLiteral("missing/libtdjson.so.1.8.67")
                                 << QStringLiteral("cannot open shared object file");
        QTest::newRow("not a library") << QStringLiteral("notes.txt") << QStringLiteral("");
        QTest::newRow("without TDLib's functions") << QStringLiteral("libtdjson-empty.so")
                                                   << QStringLiteral(": no td_create_client_id");
    }
    void namedLibraryThatCannotBeLoaded()
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile notes(folder.filePath(QStringLiteral("notes.txt")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("not a shared object\n");
        notes.close();
        // A real shared object, but no TDLib: the C library's maths.
        QVERIFY(QFile::link(QStringLiteral("/lib/x86_64-linux-gnu/libm.so.6"),
                            folder.filePath(QStringLiteral("libtdjson-empty.so"))));
        const QString path = folder.filePath(file);
        qputenv("QUILLOR_TDJSON", QFile::encodeName(path));
        QString error;
        const bool loaded = TdLibrary::load(&error);
        qunsetenv("QUILLOR_TDJSON");
        QVERIFY(!loaded);
        QVERIFY(!TdLibrary::isLoaded());
        // The reason names the file.
        QVERIFY2(error.startsWith(path), qPrintable(error));
        QVERIFY2(error.contains(reason), qPrintable(error));
    }

    void loadsTheBuildTreesLibraryLocally()
    {
        QString error;
        QVERIFY2(TdLibrary::load(&error), qPrintable(error));
        QVERIFY(TdLibrary::isLoaded());
        const QStringList mapped = ProcessMemory::mappings(QStringLiteral("/libtdjson"));
        QVERIFY(!mapped.isEmpty());
        const QString built = QFileInfo(TdLibrary::candidates().at(2)).canonicalFilePath();
        for (const QString &line : mapped)
            QVERIFY2(line.endsWith(built), qPrintable(line));
        // Neither TDLib's functions nor its OpenSSL reach the global scope, where the
        // system's libssl, opened later by Qt, would bind to them.
        QVERIFY(!dlsym(RTLD_DEFAULT, "td_execute"));
        QVERIFY(!dlsym(RTLD_DEFAULT, "SSL_CTX_new_ex"));
        QVERIFY(!dlsym(RTLD_DEFAULT, "OPENSSL_init_crypto"));
        TdLibrary::functions().execute(R"({"@type":"setLogVerbosityLevel","new_verbosity_level":1})");
    }

    void versionIsPinned()
    {
        const char *answer = TdLibrary::functions().execute(R"({"@type":"getOption","name":"version","@extra":7})");
        QVERIFY(answer);
        const QJsonObject object = QJsonDocument::fromJson(answer).object();
        QCOMPARE(object.value(QStringLiteral("@type")).toString(), QStringLiteral("optionValueString"));
        QCOMPARE(object.value(QStringLiteral("value")).toString(), QStringLiteral("1.8.67"));
        QCOMPARE(object.value(QStringLiteral("@extra")).toInt(), 7);
    }

    void clientIdsAreDistinct()
    {
        const int a = TdLibrary::functions().createClientId();
        const int b = TdLibrary::functions().createClientId();
        QVERIFY(a > 0);
        QVERIFY(b != a);
    }
};

QUILLOR_TEST_MAIN(TestTdJsonLoad)
#include "tst_tdjson_realtd.moc"
