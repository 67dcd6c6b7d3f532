/*
 * Checks how a sign-in loads and starts the real TDLib without a network. The first case points
 * the loader at a path that does not exist and expects one failed result and one warning box; the
 * second lets the library load and follows the authorization states up to the phone number
 * question. Both depend on the folder, credentials and settings that the setup writes beforehand,
 * and on a scripted prompter that records boxes. The process memory map tells whether the library
 * is loaded, so the failing case has to run before the working one.
 */
#include "support/TestMain.h"

#include "ScriptedPrompter.h"
#include "TelegramConnectionProbe.h"
#include "foundation/Settings.h"
#include "foundation/UserPaths.h"
#include "telegram/TelegramConfig.h"
#include "telegram/TelegramConnection.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
// Looks for the library's name in the memory map of this process. A map that cannot be opened
// counts as mapped, so the checks for an absent library fail instead of passing unnoticed.
bool tdjsonMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return !maps.open(QIODevice::ReadOnly) || maps.readAll().contains("/libtdjson");
}
}

// The connection on the real TDLib, offline, with a temporary data folder and a dummy
// credentials file: TDLib accepts the parameters and asks for the phone number. The
// library is opened by the first sign-in, and a sign-in without it fails with a box.
class TestSignInRealTd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Comes before any write: the credentials file and settings must land under the temporary
        // home, not in a real user's folders.
        QVERIFY(UserPaths::dataDirectory().startsWith(TestEnvironment::home()));
        QVERIFY(QDir().mkpath(UserPaths::configDirectory()));
        QFile conf(TelegramConfig::configPath());
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("api_id=12345678\napi_hash=0123456789abcdef0123456789abcdef\n");
        conf.close();
        Settings::setGroup(QStringLiteral("Settings"));
        Settings::writeEntry(QStringLiteral("Login"), QStringLiteral("+1 555 0100"));
        // Closing, not logging out, when the connection goes.
        Settings::setRememberSession(true);
    }

    void libraryThatCannotBeLoadedFailsTheSignIn()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString missing = folder.filePath(QStringLiteral("libtdjson.so.1.8.67"));
        // Has to be set before start(), which is where the library gets opened. The file name lies
        // in a fresh empty folder, so loading is certain to fail, and the full path can be
        // compared in the box text.
        qputenv("QUILLOR_TDJSON", QFile::encodeName(missing));
        ScriptedPrompter prompter;
        Prompter::install(&prompter);
        {
            TelegramConnection connection;
            TelegramConnectionProbe probe(&connection);
            QSignalSpy connected(&connection, &TelegramConnection::connected);
            connection.start(false);
            QVERIFY(!probe.client());
            // Checked without waiting, so the failure must be reported before start() returns.
            QCOMPARE(connected.size(), 1);
            QCOMPARE(connected.at(0).at(0).toBool(), false);
            QCOMPARE(prompter.boxes.size(), 1);
            QCOMPARE(prompter.boxes.at(0).kind, QStringLiteral("warning"));
            QCOMPARE(prompter.boxes.at(0).title, QStringLiteral("Quillor"));
            QCOMPARE(prompter.boxes.at(0).text,
                     QStringLiteral("Could not start the Telegram library:\n%1: cannot open shared object file: "
                                    "No such file or directory")
                         .arg(missing));
        }
        // Done after the inner scope has destroyed the connection, so the prompter stays installed
        // for the connection's whole life.
        Prompter::install(nullptr);
        qunsetenv("QUILLOR_TDJSON");
        QVERIFY(!tdjsonMapped());
    }

    void reachesWaitPhoneNumberOffline()
    {
        ScriptedPrompter prompter;
        Prompter::install(&prompter);
        {
            TelegramConnection connection;
            TelegramConnectionProbe probe(&connection);
            // The library comes with the first client of a sign-in, not before.
            QVERIFY(!tdjsonMapped());
            connection.start(false);
            QVERIFY(probe.client());
            QVERIFY(tdjsonMapped());
            // Filled through the connection below, which is made after start(). The later check on
            // the first state therefore also shows that no authorization update was delivered
            // before the listener was attached.
            QStringList states;
            connect(probe.client(), &TdClient::update, this, [&states](const QJsonObject &update) {
                if (update.value(QLatin1String("@type")) == QLatin1String("updateAuthorizationState"))
                    states.append(update.value(QLatin1String("authorization_state")).toObject()
                                      .value(QLatin1String("@type")).toString());
            });
            QTRY_VERIFY_WITH_TIMEOUT(states.contains(QLatin1String("authorizationStateWaitPhoneNumber")), 60000);
            QCOMPARE(states.first(), QStringLiteral("authorizationStateWaitTdlibParameters"));
            // The folder name is the login reduced to its digits: "+1 555 0100" becomes 15550100.
            const QString session = UserPaths::dataDirectory() + QStringLiteral("/tdlib/15550100");
            QCOMPARE(probe.sessionDirectory(), session);
            QVERIFY(QFileInfo(session).isDir());
            // The session folder must be readable neither by the group nor by others.
            QVERIFY(!(QFile::permissions(session) & (QFileDevice::ReadOther | QFileDevice::ReadGroup)));
            // The parameters were accepted: no failure box about the library.
            for (const ScriptedPrompter::Box &box : prompter.boxes)
                QVERIFY2(!box.text.startsWith(QLatin1String("Could not start the Telegram library")),
                         qPrintable(box.text));
        }
        Prompter::install(nullptr);
    }
};

QUILLOR_TEST_MAIN(TestSignInRealTd)
#include "tst_signin_realtd.moc"
