/*
 * Checks how Telegram JSON becomes error text and integers, which value the archived-chats switch
 * starts with, and what signing out does before a client exists. The first four tests are table
 * driven: Qt Test runs a slot once per row that its "_data" partner added. The last two tests
 * build a real TelegramConnection and look at its inner state through TelegramConnectionProbe.
 * Settings, ArchiveLock and the FakeTelegram instance outlive a single test, so a test puts the
 * state it depends on in place before it creates the connection.
 */
#include "support/TestMain.h"

#include "TelegramConnectionProbe.h"
#include "faketd/FakeTelegram.h"
#include "foundation/ArchiveLock.h"
#include "foundation/Settings.h"
#include "telegram/TelegramConnection.h"

#include <QJsonDocument>
#include <QSignalSpy>

#include <limits>

class TestTelegramConnection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void errorText_data()
    {
        QTest::addColumn<QByteArray>("error");
        QTest::addColumn<QString>("text");
        QTest::newRow("message and code") << QByteArray(R"({"@type":"error","code":400,"message":"PHONE_CODE_INVALID"})")
                                          << "PHONE_CODE_INVALID (400)";
        QTest::newRow("no code") << QByteArray(R"({"@type":"error","message":"Boom"})") << "Boom (0)";
        // Missing fields read as an empty message and code 0, and the space before the bracket
        // stays.
        QTest::newRow("nothing") << QByteArray(R"({"@type":"error"})") << " (0)";
        QTest::newRow("negative code") << QByteArray(R"({"@type":"error","code":-1,"message":"Closed"})")
                                       << "Closed (-1)";
        // The message must come through literally. Filling "%1 (%2)" with two chained arg() calls
        // would turn this row into "FLOOD 420 (%2)", because the second call replaces the lowest
        // marker it finds.
        QTest::newRow("percent sign in the message")
            << QByteArray(R"({"@type":"error","code":420,"message":"FLOOD %1"})") << "FLOOD %1 (420)";
    }

    void errorText()
    {
        QFETCH(QByteArray, error);
        QFETCH(QString, text);
        QCOMPARE(TelegramConnection::errorText(QJsonDocument::fromJson(error).object()), text);
    }

    void jsonIdReadsStringsAndNumbers_data()
    {
        QTest::addColumn<QByteArray>("json"); // the value under "v"
        QTest::addColumn<qint64>("id");
        QTest::newRow("string") << QByteArray(R"({"v":"123"})") << qint64(123);
        QTest::newRow("number") << QByteArray(R"({"v":123})") << qint64(123);
        QTest::newRow("negative string") << QByteArray(R"({"v":"-1001234567890"})") << qint64(-1001234567890LL);
        // 2^53 + 1 has no exact double; a detour through one would give 9007199254740992.
        QTest::newRow("beyond a double's precision") << QByteArray(R"({"v":"9007199254740993"})")
                                                     << qint64(9007199254740993LL);
        QTest::newRow("number beyond a double's precision") << QByteArray(R"({"v":9007199254740993})")
                                                            << qint64(9007199254740993LL);
        QTest::newRow("not a number") << QByteArray(R"({"v":"abc"})") << qint64(0);
        QTest::newRow("null") << QByteArray(R"({"v":null})") << qint64(0);
        QTest::newRow("missing") << QByteArray(R"({})") << qint64(0);
        // Fractions are cut towards zero, not rounded down, so the next row expects -12 and not
        // -13.
        QTest::newRow("fraction") << QByteArray(R"({"v":12.9})") << qint64(12);
        QTest::newRow("negative fraction") << QByteArray(R"({"v":-12.9})") << qint64(-12);
        QTest::newRow("boolean") << QByteArray(R"({"v":true})") << qint64(0);
        // Converting a double outside the 64-bit range to an integer is undefined in C++, so 0 is
        // expected instead.
        QTest::newRow("number beyond 64 bits") << QByteArray(R"({"v":1e30})") << qint64(0);
        QTest::newRow("string beyond 64 bits") << QByteArray(R"({"v":"99999999999999999999"})") << qint64(0);
    }

    void jsonIdReadsStringsAndNumbers()
    {
        QFETCH(QByteArray, json);
        QFETCH(qint64, id);
        QCOMPARE(jsonId(QJsonDocument::fromJson(json).object().value(QLatin1String("v"))), id);
    }

    // Numbers that no 64-bit integer holds read as 0 instead of being converted.
    void jsonIntegerIsChecked_data()
    {
        QTest::addColumn<QByteArray>("json"); // the value under "v"
        QTest::addColumn<qint64>("value");
        QTest::newRow("whole number") << QByteArray(R"({"v":1700000000})") << qint64(1700000000);
        QTest::newRow("fraction") << QByteArray(R"({"v":12.9})") << qint64(12);
        QTest::newRow("negative fraction") << QByteArray(R"({"v":-12.9})") << qint64(-12);
        // Doubles just below 2^63 are 1024 apart, which makes this 2^63 - 1024.
        QTest::newRow("largest double below 2^63") << QByteArray(R"({"v":9223372036854774784})")
                                                    << qint64(9223372036854774784LL);
        // As a double this would round up to 2^63 and be out of range, so the row passes only if
        // the number is read as an integer.
        QTest::newRow("largest 64-bit integer") << QByteArray(R"({"v":9223372036854775807})")
                                                << std::numeric_limits<qint64>::max();
        // -2^63 is itself a valid value: the lower bound is inclusive, while +2^63 below must give
        // 0.
        QTest::newRow("smallest 64-bit integer") << QByteArray(R"({"v":-9223372036854775808})")
                                                 << std::numeric_limits<qint64>::min();
        QTest::newRow("beyond a double's precision") << QByteArray(R"({"v":9007199254740993})")
                                                     << qint64(9007199254740993LL);
        QTest::newRow("2^63") << QByteArray(R"({"v":9223372036854775808})") << qint64(0);
        QTest::newRow("far above") << QByteArray(R"({"v":1e300})") << qint64(0);
        QTest::newRow("far below") << QByteArray(R"({"v":-9.3e18})") << qint64(0);
        // Unlike jsonId(), text is not parsed here, even when it holds digits.
        QTest::newRow("text") << QByteArray(R"({"v":"5"})") << qint64(0);
        QTest::newRow("boolean") << QByteArray(R"({"v":true})") << qint64(0);
        QTest::newRow("missing") << QByteArray(R"({})") << qint64(0);
    }

    void jsonIntegerIsChecked()
    {
        QFETCH(QByteArray, json);
        QFETCH(qint64, value);
        QCOMPARE(jsonInteger(QJsonDocument::fromJson(json).object().value(QLatin1String("v"))), value);
    }

    void showArchivedAtStart_data()
    {
        QTest::addColumn<QString>("setting"); // empty: not written
        QTest::addColumn<bool>("password");
        QTest::addColumn<bool>("shown");
        QTest::newRow("yes") << "yes" << false << true;
        QTest::newRow("yes, archive protected") << "yes" << true << false;
        // The comparison is case sensitive; "Yes" does not count as "yes".
        QTest::newRow("capital Yes") << "Yes" << false << false;
        QTest::newRow("no") << "no" << false << false;
        QTest::newRow("not set") << "" << false << false;
    }

    void showArchivedAtStart()
    {
        QFETCH(QString, setting);
        QFETCH(bool, password);
        QFETCH(bool, shown);

        Settings::setGroup(QStringLiteral("Settings"));
        Settings::writeEntry(QStringLiteral("ShowArchived"), setting);
        if (setting.isEmpty())
            Settings::writeEntry(QStringLiteral("ShowArchived"), QStringLiteral("no"));
        // The lock is shared by the rows, so it is cleared explicitly; otherwise the password of
        // an earlier row would hide the archive in later ones.
        if (password)
            ArchiveLock::setPassword(QStringLiteral("pw"));
        else
            ArchiveLock::clear();

        // Created after the settings and the lock are in place, since the start value is what is
        // being tested.
        TelegramConnection connection;
        QCOMPARE(TelegramConnectionProbe(&connection).showArchived(), shown);
        // Reading it writes nothing.
        Settings::setGroup(QStringLiteral("Settings"));
        QCOMPARE(Settings::readEntry(QStringLiteral("ShowArchived"), QString()),
                 setting.isEmpty() ? QStringLiteral("no") : setting);
    }

    void signingOutWithoutSessionMakesNoClient()
    {
        FakeTelegram::instance().reset();
        // Read after reset(), so that an equal id at the end shows that no client was created in
        // between.
        const int before = FakeTelegram::instance().lastClientId();
        TelegramConnection connection;
        TelegramConnectionProbe probe(&connection);
        // The spy has to exist before closeSession(): the signal is expected by the time that call
        // returns, with no event loop run in between.
        QSignalSpy connectedSpy(&connection, &TelegramConnection::connected);
        connection.closeSession();
        QCOMPARE(connectedSpy.size(), 1);
        QCOMPARE(connectedSpy.first().first().toBool(), false);
        QVERIFY(!probe.client());
        // The closing state is set even though there was no client to close.
        QVERIFY(probe.closing());
        QCOMPARE(FakeTelegram::instance().lastClientId(), before);
        QVERIFY(FakeTelegram::instance().calls().isEmpty());
    }
};

QUILLOR_TEST_MAIN(TestTelegramConnection)
#include "tst_telegramconnection.moc"
