#include "support/GuardedRun.h"
#include "support/ProcessMemory.h"
#include "support/TestMain.h"
#include "telegram/TdLibrary.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <dlfcn.h>

// As in the loader: the sanitizer build opens TDLib without RTLD_DEEPBIND.
#if defined(__SANITIZE_ADDRESS__)
#define QUILLOR_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLOR_ADDRESS_SANITIZER 1
#endif
#endif

namespace {
// The system's OpenSSL, as a library linked to it would bring it into the process.
const char *const systemOpenSsl[] = {"/usr/lib/x86_64-linux-gnu/libcrypto.so.3",
                                     "/usr/lib/x86_64-linux-gnu/libssl.so.3"};
#if !defined(QUILLOR_ADDRESS_SANITIZER)
// Functions of libcrypto and libssl that TDLib's own OpenSSL defines and calls.
const char *const openSslFunctions[] = {"EVP_PKEY_new", "EVP_EncryptInit_ex", "SSL_CTX_new", "SSL_SESSION_free"};

// Takes what TDLib hands back for the client until its authorization state is `last` or
// 30 seconds have passed. Returns the states in order; errors go to *errors.
QStringList authorizationStates(int client, const QString &last, QStringList *errors)
{
    QStringList states;
    const QDeadlineTimer deadline(30000);
    while (!states.contains(last) && !deadline.hasExpired()) {
        const char *text = TdLibrary::functions().receive(0.5);
        if (!text)
            continue;
        const QJsonObject object = QJsonDocument::fromJson(text).object();
        if (object.value(QLatin1String("@client_id")).toInt() != client)
            continue;
        const QString type = object.value(QLatin1String("@type")).toString();
        if (type == QLatin1String("error"))
            errors->append(QString::fromUtf8(text));
        else if (type == QLatin1String("updateAuthorizationState"))
            states.append(object.value(QLatin1String("authorization_state")).toObject()
                              .value(QLatin1String("@type")).toString());
    }
    return states;
}
#endif
}

// TDLib carries its own OpenSSL. A system OpenSSL already in the process's global scope
// (brought by a library linked to it) does not take its place: TDLib's references still
// bind to its own copies and its requests work. In the sanitizer build, where they could
// not, TDLib is not opened at all.
class TestTdJsonOpenSsl : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void systemOpenSslAlreadyGlobal()
    {
        if (!GuardedRun::inChild())
            return checkChild();
        for (const char *file : systemOpenSsl) {
            if (!dlopen(file, RTLD_NOW | RTLD_GLOBAL))
                QFAIL(dlerror());
        }
        QVERIFY(dlsym(RTLD_DEFAULT, "OPENSSL_init_crypto"));
        QVERIFY(dlsym(RTLD_DEFAULT, "OPENSSL_init_ssl"));
        QString error;
#if defined(QUILLOR_ADDRESS_SANITIZER)
        QVERIFY(!TdLibrary::load(&error));
        QVERIFY(!TdLibrary::isLoaded());
        const QString built = TdLibrary::candidates().at(2);
        QVERIFY2(error.contains(built + QStringLiteral(": not opened: another OpenSSL is in the global scope")),
                 qPrintable(error));
        QCOMPARE(ProcessMemory::mappings(QStringLiteral("/libtdjson")), QStringList());
#else
        QVERIFY2(TdLibrary::load(&error), qPrintable(error));
        const TdLibrary::Functions &td = TdLibrary::functions();
        td.execute(R"({"@type":"setLogVerbosityLevel","new_verbosity_level":1})");
        const QJsonObject version =
            QJsonDocument::fromJson(td.execute(R"({"@type":"getOption","name":"version"})")).object();
        QCOMPARE(version.value(QLatin1String("value")).toString(), QStringLiteral("1.8.67"));

        // A client up to the phone number, offline: its database is encrypted by TDLib's OpenSSL.
        QTemporaryDir database;
        QVERIFY(database.isValid());
        const QJsonObject parameters{
            {QStringLiteral("@type"), QStringLiteral("setTdlibParameters")},
            {QStringLiteral("use_test_dc"), true},
            {QStringLiteral("database_directory"), database.path()},
            {QStringLiteral("database_encryption_key"), QString::fromLatin1(QByteArray("a key").toBase64())},
            {QStringLiteral("use_file_database"), true},
            {QStringLiteral("use_chat_info_database"), true},
            {QStringLiteral("use_message_database"), true},
            {QStringLiteral("api_id"), 12345},
            {QStringLiteral("api_hash"), QStringLiteral("0123456789abcdef0123456789abcdef")},
            {QStringLiteral("system_language_code"), QStringLiteral("en")},
            {QStringLiteral("device_model"), QStringLiteral("quillor")},
            {QStringLiteral("application_version"), QStringLiteral("1.0")},
        };
        const int client = td.createClientId();
        td.send(client, QJsonDocument(parameters).toJson(QJsonDocument::Compact).constData());
        QStringList errors;
        QCOMPARE(authorizationStates(client, QStringLiteral("authorizationStateWaitPhoneNumber"), &errors),
                 QStringList({"authorizationStateWaitTdlibParameters", "authorizationStateWaitPhoneNumber"}));
        QCOMPARE(errors, QStringList());
        QVERIFY(QFileInfo::exists(database.filePath(QStringLiteral("td_test.binlog"))));
        td.send(client, R"({"@type":"close"})");
        QCOMPARE(authorizationStates(client, QStringLiteral("authorizationStateClosed"), &errors),
                 QStringList({"authorizationStateClosing", "authorizationStateClosed"}));
        QCOMPARE(errors, QStringList());
#endif
    }

private:
    void checkChild()
    {
#if defined(QUILLOR_ADDRESS_SANITIZER)
        GuardedRun::verify(60);
#else
        // The dynamic loader tells every binding it makes in the child.
        QTemporaryDir log;
        QVERIFY(log.isValid());
        GuardedRun::verify(60, {{QStringLiteral("LD_DEBUG"), QStringLiteral("bindings")},
                                {QStringLiteral("LD_DEBUG_OUTPUT"), log.filePath(QStringLiteral("bindings"))}});
        if (QTest::currentTestFailed())
            return;
        // "binding file <from> [0] to <to> [0]: normal symbol `<name>' [<version>]"
        static const QRegularExpression binding(QStringLiteral(R"(binding file (\S+) \[\d+\] to (\S+) \[\d+\]: )"
                                                               R"(\S+ symbol `([^']+)')"));
        QMap<QString, QSet<QString>> targets;
        QStringList toSystem;
        QString tdjson;
        const QStringList files = QDir(log.path()).entryList({QStringLiteral("bindings.*")}, QDir::Files);
        QVERIFY(!files.isEmpty());
        for (const QString &name : files) {
            QFile file(log.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            for (const QByteArray &line : file.readAll().split('\n')) {
                if (!line.contains("/libtdjson"))
                    continue;
                const QRegularExpressionMatch match = binding.match(QString::fromLocal8Bit(line));
                if (!match.hasMatch() || !match.captured(1).contains(QLatin1String("/libtdjson")))
                    continue;
                tdjson = match.captured(1);
                const QString to = QFileInfo(match.captured(2)).fileName();
                if (to == QLatin1String("libcrypto.so.3") || to == QLatin1String("libssl.so.3"))
                    toSystem.append(QString::fromLocal8Bit(line.trimmed()));
                targets[match.captured(3)].insert(match.captured(2));
            }
        }
        QVERIFY2(!tdjson.isEmpty(), "no binding of libtdjson");
        QVERIFY2(toSystem.isEmpty(), qPrintable(QStringLiteral("%1 bindings of TDLib to the system's OpenSSL:\n%2")
                                                    .arg(toSystem.size())
                                                    .arg(toSystem.mid(0, 5).join(QLatin1Char('\n')))));
        for (const char *function : openSslFunctions) {
            QStringList to = targets.value(QLatin1String(function)).values();
            to.sort();
            QVERIFY2(to == QStringList({tdjson}),
                     qPrintable(QLatin1String(function) + QStringLiteral(" bound to: ") + to.join(QLatin1Char(' '))));
        }
#endif
    }
};

QUILLOR_TEST_MAIN(TestTdJsonOpenSsl)
#include "tst_tdjsonopenssl_realtd.moc"
