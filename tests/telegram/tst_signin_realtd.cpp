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

// The connection on the real TDLib, offline, with a temporary data folder and a dummy
// credentials file: TDLib accepts the parameters and asks for the phone number.
class TestSignInRealTd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reachesWaitPhoneNumberOffline()
    {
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

        ScriptedPrompter prompter;
        Prompter::install(&prompter);
        {
            TelegramConnection connection;
            TelegramConnectionProbe probe(&connection);
            connection.start(false);
            QVERIFY(probe.client());
            QStringList states;
            connect(probe.client(), &TdClient::update, this, [&states](const QJsonObject &update) {
                if (update.value(QLatin1String("@type")) == QLatin1String("updateAuthorizationState"))
                    states.append(update.value(QLatin1String("authorization_state")).toObject()
                                      .value(QLatin1String("@type")).toString());
            });
            QTRY_VERIFY_WITH_TIMEOUT(states.contains(QLatin1String("authorizationStateWaitPhoneNumber")), 60000);
            QCOMPARE(states.first(), QStringLiteral("authorizationStateWaitTdlibParameters"));
            const QString session = UserPaths::dataDirectory() + QStringLiteral("/tdlib/15550100");
            QCOMPARE(probe.sessionDirectory(), session);
            QVERIFY(QFileInfo(session).isDir());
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
