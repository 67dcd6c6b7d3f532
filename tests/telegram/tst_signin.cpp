/*
 * Drives TelegramConnection through its sign-in paths against a fake Telegram and checks the
 * requests sent, the dialogs and boxes shown, the connected signal and how each client is ended. A
 * test adjusts the fake's world, queues the prompter's answers, calls start(), notes the id of the
 * new client and then waits for authorization states or signals. Answers are used in the order
 * they were queued, so they are queued before the dialog that needs them can open. The fake, the
 * prompter, the message log and the settings are shared by all tests; init() puts them back to a
 * known state and cleanup() searches the log for secrets.
 */
#include "support/TestMain.h"

#include "MessageLog.h"
#include "ScriptedPrompter.h"
#include "TelegramConnectionProbe.h"
#include "faketd/FakeTelegram.h"
#include "foundation/Settings.h"
#include "foundation/UserPaths.h"
#include "telegram/TelegramConfig.h"
#include "telegram/TelegramConnection.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QSysInfo>

#include <memory>

namespace {

// This pair goes into the configuration file through writeCredentials() and is expected back in
// setTdlibParameters; the hash is also one of the secrets that cleanup() looks for in the log.
const qint64 testApiId = 12345678;
const QString testApiHash = QStringLiteral("0123456789abcdef0123456789abcdef");

// Builds a state that carries its type and no further fields, for tests that push a state to a
// client by hand.
QJsonObject state(const QString &type)
{
    return QJsonObject{{QStringLiteral("@type"), type}};
}

bool ownerOnly(const QString &path)
{
    // Any single group or other bit is enough to fail: mode 0700 passes, while 0750 fails on the
    // group's read and execute bits.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // A missing path or a plain file fails on isDir(), so the check also proves that the folder
    // was made.
    return QFileInfo(path).isDir() && !(QFile::permissions(path) & others);
}

}

class TestSignIn : public QObject
{
    Q_OBJECT

    FakeTelegram &fake = FakeTelegram::instance();
    // Installed by address for the whole run, so it is a member that outlives each test rather
    // than a local.
    ScriptedPrompter prompter;
    std::unique_ptr<MessageLog> messages;

    static QString tdlibDirectory() { return UserPaths::dataDirectory() + QStringLiteral("/tdlib"); }

    // The group is selected first, because writeEntry() is given just the key.
    static void setLogin(const QString &login)
    {
        Settings::setGroup(QStringLiteral("Settings"));
        Settings::writeEntry(QStringLiteral("Login"), login);
    }

    static void setRemember(bool remember)
    {
        Settings::setGroup(QStringLiteral("Settings"));
        Settings::setRememberSession(remember);
    }

    // Leaves exactly one of two situations: no configuration file, or a fresh one with the test
    // pair. The old file is removed first, so passing false is enough to simulate missing
    // credentials.
    static void writeCredentials(bool present)
    {
        QFile::remove(TelegramConfig::configPath());
        if (!present)
            return;
        QVERIFY(QDir().mkpath(UserPaths::configDirectory()));
        QFile file(TelegramConfig::configPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The comment line and the spaces around the equals signs are part of the input that the
        // configuration reader has to cope with.
        file.write(QStringLiteral("# test pair\napi_id = %1\napi_hash = %2\n").arg(testApiId).arg(testApiHash).toUtf8());
    }

    // Requests of one type that one client sent.
    QList<QJsonObject> sentBy(int clientId, const QString &type) const
    {
        // The fake records the requests of all clients together. Tests with two attempts need them
        // apart to show which client sent what.
        QList<QJsonObject> result;
        for (const QJsonObject &request : fake.requests(type)) {
            if (request.value(QLatin1String("@client_id")).toInt() == clientId)
                result.append(request);
        }
        return result;
    }

    // What the client was told when it was given up: "close", "logOut" or nothing.
    QString ending(int clientId) const
    {
        // Each request counts once, so a client told to close twice gives "close,close" and fails
        // a comparison with "close". The list is grouped by type, not by the order of sending.
        QStringList endings;
        for (const QString &type : {QStringLiteral("close"), QStringLiteral("logOut")}) {
            for (int i = 0; i < sentBy(clientId, type).size(); ++i)
                endings.append(type);
        }
        return endings.join(QLatin1Char(','));
    }

    // Signs in with the world's account up to the ready state and the loaded contacts.
    int signInToReady(TelegramConnection &connection)
    {
        // Queues a code and no password, so the fake's world must not have a password when this is
        // called.
        prompter.answer(fake.world().code);
        connection.start(false);
        const int id = fake.lastClientId();
        // The QTRY macros leave the enclosing function with a bare return, which a function
        // returning int does not allow; the lambda gives them a void function. After a failed wait
        // the test is marked as failed, but this function still goes on and returns the id.
        [&] { QTRY_COMPARE(fake.authorizationState(id), QStringLiteral("authorizationStateReady")); }();
        // The fake reaches its ready state before the connection has finished loading, so the
        // connection's own flag is waited for separately.
        [&] { QTRY_VERIFY(TelegramConnectionProbe(&connection).signedIn()); }();
        return id;
    }

    // After the ready state the contacts load and the sign-in completes.
    static void verifySignedIn(QSignalSpy &connectedSpy)
    {
        QTRY_COMPARE(connectedSpy.size(), 1);
        QCOMPARE(connectedSpy.first().first().toBool(), true);
    }

    // Comparing the whole list checks the number and the order of the boxes as well as their
    // texts.
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const ScriptedPrompter::Box &box : prompter.boxes)
            texts.append(box.text);
        return texts;
    }

private Q_SLOTS:
    void initTestCase()
    {
        messages = std::make_unique<MessageLog>();
        Prompter::install(&prompter);
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.16"));
    }

    // The prompter is uninstalled before this object, which owns it, is destroyed.
    void cleanupTestCase()
    {
        Prompter::install(nullptr);
        messages.reset();
    }

    // Runs before each test and each data row. The fake is reset first, because the login written
    // below is taken from its fresh world. The tdlib folder is deleted so that no database of an
    // earlier test can affect the next sign-in, and the version is set again because
    // phoneCodeReady() changes it.
    void init()
    {
        fake.reset();
        fake.setReceiveWaitLimit(50);
        prompter.reset();
        messages->clear();
        writeCredentials(true);
        setLogin(fake.world().phoneNumber);
        setRemember(false);
        QDir(tdlibDirectory()).removeRecursively();
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.16"));
    }

    // No sign-in secret ever reaches the log, whatever the test did.
    void cleanup()
    {
        // Read after the test and before the next init() resets the fake, so it holds the number,
        // code and password that the test itself chose.
        const FakeWorld world = fake.world();
        QStringList secrets{testApiHash, FakeWorld::digitsOf(world.phoneNumber), world.code,
                            QStringLiteral("34600111222"), QStringLiteral("tg://login")};
        // An empty string is contained in every message, so a blank password must not enter the
        // list. Searching for the trimmed form finds " s3cret " in the log with or without its
        // spaces.
        if (!world.password.trimmed().isEmpty())
            secrets.append(world.password.trimmed());
        for (const QString &message : messages->messages()) {
            for (const QString &secret : secrets)
                QVERIFY2(!message.contains(secret), qPrintable(message));
        }
    }

    // Each row pairs a way of delivering the code with the text the dialog must show, and a
    // program version with the one TDLib must be told.
    void phoneCodeReady_data()
    {
        QTest::addColumn<QString>("codeType");
        QTest::addColumn<QString>("explanation");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("sentVersion");

        // The number appears with the spaces the user typed, although the fake's account is stored
        // without them. The three SMS kinds share this text.
        const QString sms = QStringLiteral("Telegram has sent a code by SMS to +34 600 111 222.");
        QTest::newRow("telegram message")
            << "authenticationCodeTypeTelegramMessage"
            << "Telegram has sent a code to the Telegram app on your other devices." << "1.0.16" << "1.0.16";
        QTest::newRow("sms") << "authenticationCodeTypeSms" << sms << "1.0.16" << "1.0.16";
        QTest::newRow("sms word") << "authenticationCodeTypeSmsWord" << sms << "1.0.16" << "1.0.16";
        QTest::newRow("sms phrase") << "authenticationCodeTypeSmsPhrase" << sms << "1.0.16" << "1.0.16";
        QTest::newRow("call") << "authenticationCodeTypeCall"
                              << "Telegram is calling +34 600 111 222 to tell you the code." << "1.0.16" << "1.0.16";
        // Covers two fallbacks in one row: a code type without a text of its own gets the general
        // sentence, and an empty program version is sent as "1.0".
        QTest::newRow("flash call, no version")
            << "authenticationCodeTypeFlashCall" << "Telegram has sent you a sign-in code." << "" << "1.0";
    }

    void phoneCodeReady()
    {
        QFETCH(QString, codeType);
        QFETCH(QString, explanation);
        QFETCH(QString, version);
        QFETCH(QString, sentVersion);

        FakeWorld world = fake.world();
        // The account is known to the fake without spaces, while the login below has them, so the
        // sign-in also shows that the two forms match.
        world.phoneNumber = QStringLiteral("+34600111222");
        world.codeType = codeType;
        fake.setWorld(world);
        // Only the first number counts, exactly as typed but trimmed.
        setLogin(QStringLiteral("  +34 600 111 222 ;+1 555 0100"));
        QCoreApplication::setApplicationVersion(version);
        // The spaces must be removed before sending: the request is expected to carry "12345".
        prompter.answer(QStringLiteral(" 12345 "));

        TelegramConnection connection;
        QSignalSpy connectedSpy(&connection, &TelegramConnection::connected);
        connection.start(false);
        // start() has made its client by the time it returns, so the newest id belongs to this
        // attempt.
        const int id = fake.lastClientId();

        // The session folder is named after the digits of the first number: "  +34 600 111 222 ;+1
        // 555 0100" gives 34600111222.
        const QString session = tdlibDirectory() + QStringLiteral("/34600111222");
        const QJsonObject parameters = fake.waitForRequest(QStringLiteral("setTdlibParameters"));
        QStringList keys = parameters.keys();
        keys.sort();
        // The complete key list is compared, so a parameter added to or dropped from the request
        // has to be reflected here.
        QCOMPARE(keys, (QStringList{"@client_id", "@extra", "@type", "api_hash", "api_id", "application_version",
                                    "database_directory", "device_model", "system_language_code", "system_version",
                                    "use_chat_info_database", "use_file_database", "use_message_database",
                                    "use_secret_chats"}));
        QCOMPARE(parameters.value(QLatin1String("@extra")).toInteger(), 2);
        QCOMPARE(parameters.value(QLatin1String("database_directory")).toString(), session);
        QCOMPARE(parameters.value(QLatin1String("use_file_database")), QJsonValue(true));
        QCOMPARE(parameters.value(QLatin1String("use_chat_info_database")), QJsonValue(true));
        QCOMPARE(parameters.value(QLatin1String("use_message_database")), QJsonValue(true));
        // Compared as a JSON value, not through toBool(): a missing key is undefined and would
        // also convert to false, but it does not equal QJsonValue(false).
        QCOMPARE(parameters.value(QLatin1String("use_secret_chats")), QJsonValue(false));
        QCOMPARE(parameters.value(QLatin1String("api_id")).toInteger(), testApiId);
        QCOMPARE(parameters.value(QLatin1String("api_hash")).toString(), testApiHash);
        // The program runs under the locale es_ES (see the end of this file).
        QCOMPARE(parameters.value(QLatin1String("system_language_code")).toString(), QStringLiteral("es"));
        QCOMPARE(parameters.value(QLatin1String("device_model")).toString(), QStringLiteral("quillor"));
        QCOMPARE(parameters.value(QLatin1String("system_version")).toString(), QSysInfo::prettyProductName());
        QCOMPARE(parameters.value(QLatin1String("application_version")).toString(), sentVersion);
        // The databases are the owner's alone.
        QVERIFY(ownerOnly(tdlibDirectory()));
        // Both levels are checked, since the parent folder and the session folder each have
        // permissions of their own.
        QVERIFY(ownerOnly(session));

        const QJsonObject phone = fake.waitForRequest(QStringLiteral("setAuthenticationPhoneNumber"));
        // The outer spaces and the second entry are gone, but the spaces inside the number stay as
        // typed.
        QCOMPARE(phone.value(QLatin1String("phone_number")).toString(), QStringLiteral("+34 600 111 222"));
        QCOMPARE(phone.keys().size(), 4); // @type, @extra, @client_id, phone_number

        const QJsonObject check = fake.waitForRequest(QStringLiteral("checkAuthenticationCode"));
        QCOMPARE(check.value(QLatin1String("code")).toString(), QStringLiteral("12345"));
        QCOMPARE(prompter.asked.size(), 1);
        QCOMPARE(prompter.asked.first().title, QStringLiteral("Sign in..."));
        QCOMPARE(prompter.asked.first().label, explanation + QStringLiteral("\n\nCode:"));
        // The code is shown while it is typed; passwordWithHint() expects the opposite for
        // passwords.
        QVERIFY(!prompter.asked.first().masked);

        QTRY_COMPARE(fake.authorizationState(id), QStringLiteral("authorizationStateReady"));
        TelegramConnectionProbe probe(&connection);
        // Verified before the next line dereferences the pointer.
        QVERIFY(probe.client());
        QCOMPARE(probe.client()->id(), id);
        QVERIFY(prompter.boxes.isEmpty());
        verifySignedIn(connectedSpy);
    }

    // Two wrong codes lead to two warnings and two further dialogs on the same client; the third
    // answer completes the sign-in.
    void wrongCodeIsAskedAgain()
    {
        prompter.answer(QStringLiteral("11111"));
        prompter.answer(QStringLiteral("22222"));
        prompter.answer(fake.world().code);
        TelegramConnection connection;
        QSignalSpy connectedSpy(&connection, &TelegramConnection::connected);
        connection.start(false);
        const int id = fake.lastClientId();

        QTRY_COMPARE(fake.authorizationState(id), QStringLiteral("authorizationStateReady"));
        QStringList codes;
        for (const QJsonObject &check : sentBy(id, QStringLiteral("checkAuthenticationCode")))
            codes.append(check.value(QLatin1String("code")).toString());
        QCOMPARE(codes, (QStringList{"11111", "22222", fake.world().code}));
        QCOMPARE(prompter.asked.size(), 3);
        // The repeated dialog keeps its original explanation; the error is told in the box and not
        // in the label.
        QCOMPARE(prompter.asked.at(2).label, prompter.asked.at(0).label);
        QCOMPARE(boxTexts(), (QStringList{"The code is not correct. Try again.", "The code is not correct. Try again."}));
        QCOMPARE(prompter.boxes.first().kind, QStringLiteral("warning"));
        QCOMPARE(prompter.boxes.first().title, QStringLiteral("Quillor"));
        verifySignedIn(connectedSpy);
    }

    // The hint takes a line of its own, and an empty hint must leave no "Hint:" line behind.
    void passwordWithHint_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("label");
        const QString ask = QStringLiteral("Your account has two-step verification. Enter your password.");
        QTest::newRow("with hint") << "my first pet" << ask + "\nHint: my first pet";
        QTest::newRow("without hint") << "" << ask;
    }

    void passwordWithHint()
    {
        QFETCH(QString, hint);
        QFETCH(QString, label);

        FakeWorld world = fake.world();
        // The spaces are part of the password. It must be sent exactly as typed, unlike the code,
        // which is trimmed.
        world.password = QStringLiteral(" s3cret ");
        world.passwordHint = hint;
        fake.setWorld(world);
        prompter.answer(world.code);
        prompter.answer(QStringLiteral("s3cret")); // trimmed: not the password
        prompter.answer(QStringLiteral(" s3cret "));

        TelegramConnection connection;
        QSignalSpy connectedSpy(&connection, &TelegramConnection::connected);
        connection.start(false);
        const int id = fake.lastClientId();
        QTRY_COMPARE(fake.authorizationState(id), QStringLiteral("authorizationStateReady"));

        QStringList passwords;
        for (const QJsonObject &check : sentBy(id, QStringLiteral("checkAuthenticationPassword")))
            passwords.append(check.value(QLatin1String("password")).toString());
        // "s3cret" is sent and refused, then " s3cret " is sent and accepted. Had the connection
        // trimmed its input, both entries would read "s3cret".
        QCOMPARE(passwords, (QStringList{"s3cret", " s3cret "}));
        QCOMPARE(prompter.asked.size(), 3);
        // Starts at 1 because the first dialog asked for the code; the two after it asked for the
        // password.
        for (int i = 1; i < 3; ++i) {
            QCOMPARE(prompter.asked.at(i).title, QStringLiteral("Sign in..."));
            QCOMPARE(prompter.asked.at(i).label, label);
            QVERIFY(prompter.asked.at(i).masked);
        }
        QCOMPARE(boxTexts(), QStringList{"The password is not correct. Try again."});
        verifySignedIn(connectedSpy);
    }

    void cancel_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QStringList>("answers"); // "<cancel>" cancels the dialog
        QTest::addColumn<bool>("remember");
        QTest::addColumn<QString>("ending");

        QTest::newRow("code dialog cancelled") << "" << QStringList{"<cancel>"} << false << "logOut";
        QTest::newRow("code dialog cancelled, remembered") << "" << QStringList{"<cancel>"} << true << "close";
        // A code of nothing but spaces is empty after trimming and ends the attempt just as a
        // cancelled dialog does, without a request or a box.
        QTest::newRow("code of spaces") << "" << QStringList{"   "} << false << "logOut";
        QTest::newRow("password dialog cancelled") << "pw" << QStringList{"12345", "<cancel>"} << false << "logOut";
        // An empty password also counts as giving up. The session is remembered in this row, so
        // the client is closed and not logged out.
        QTest::newRow("empty password") << "pw" << QStringList{"12345", ""} << true << "close";
    }

    void cancel()
    {
        QFETCH(QString, password);
        QFETCH(QStringList, answers);
        QFETCH(bool, remember);
        QFETCH(QString, ending);

        FakeWorld world = fake.world();
        // With an empty password the fake goes from the code straight to ready, so the rows that
        // stop at the code dialog leave it empty.
        world.password = password;
        fake.setWorld(world);
        setRemember(remember);
        for (const QString &answer : answers) {
            if (answer == QLatin1String("<cancel>"))
                prompter.cancel();
            else
                prompter.answer(answer);
        }
        TelegramConnection connection;
        TelegramConnectionProbe probe(&connection);
        QSignalSpy connectedSpy(&connection, &TelegramConnection::connected);
        connection.start(false);
        const int id = fake.lastClientId();

        QTRY_COMPARE(connectedSpy.size(), 1);
        QCOMPARE(connectedSpy.first().first().toBool(), false);
        // Every queued answer was used and no further dialog followed the one that ended the
        // attempt.
        QCOMPARE(prompter.asked.size(), answers.size());
        QVERIFY(prompter.boxes.isEmpty());
        // The connection has already let go of the client when it reports the failure, but the
        // client object still exists as the retiring one.
        QVERIFY(!probe.client());
        QVERIFY(sentBy(id, QStringLiteral("checkAuthenticationPassword")).isEmpty());
        // The given-up client goes once control is back in the event loop.
        QTRY_VERIFY(!probe.retiring());
        // The fetched column hides the method of the same name, hence the explicit this.
        QCOMPARE(this->ending(id), ending);
        // Checked again after the client has gone, because its end must not report a second
        // failure.
        QCOMPARE(connectedSpy.size(), 1);
    }

    // A row scripts at most one failure, as an error to a named request or as a state that follows
    // the phone number. The remaining columns say which text the single box shows and whether the
    // attempt got far enough to make a client.
    void failures_data()
    {
        QTest::addColumn<bool>("credentials");
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("qr");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("failRequest");
        QTest::addColumn<QString>("failMessage");
        QTest::addColumn<QString>("stateAfterPhone");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("clientMade");

        const QString account = QStringLiteral("+1 555 0100");
        // The text is a placeholder: failures() replaces it, since it contains the path of the
        // configuration file, which is known only at run time.
        QTest::newRow("credentials missing")
            << false << account << false << "" << "" << "" << "" << QStringList() << "%CREDENTIALS" << false;
        QTest::newRow("no phone number")
            << true << "" << false << "" << "" << "" << "" << QStringList() << "Enter your phone number to sign in."
            << false;
        // Only the first entry counts. The valid number after the semicolon must not be used in
        // place of "abc".
        QTest::newRow("first entry without digits")
            << true << "abc;+1 555 0100" << false << "" << "" << "" << "" << QStringList()
            << "Enter your phone number to sign in." << false;
        // The box shows TDLib's message followed by its error code, here the 400 that failures()
        // passes to the fake.
        QTest::newRow("parameters refused")
            << true << account << false << "" << "setTdlibParameters" << "API_ID_INVALID" << "" << QStringList()
            << "Could not start the Telegram library:\nAPI_ID_INVALID (400)" << true;
        QTest::newRow("phone number refused")
            << true << account << false << "" << "setAuthenticationPhoneNumber" << "PHONE_NUMBER_BANNED" << ""
            << QStringList() << "Telegram did not accept the phone number +1 555 0100:\nPHONE_NUMBER_BANNED (400)"
            << true;
        // No error is scripted here; the number simply differs from the one in the fake's world.
        QTest::newRow("number without an account")
            << true << "+1 555 0199" << false << "" << "" << "" << "" << QStringList()
            << "The number +1 555 0199 does not have a Telegram account. Create it first with the official "
               "Telegram app."
            << true;
        // The state's name is both the row's name and part of the expected text, so the user is
        // told which step was asked for.
        for (const char *step : {"authorizationStateWaitEmailAddress", "authorizationStateWaitEmailCode",
                                 "authorizationStateWaitPremiumPurchase"}) {
            QTest::newRow(step) << true << account << false << "" << "" << "" << step << QStringList()
                                << QStringLiteral("Telegram asks for a sign-in step that quillor does not support "
                                                  "yet (%1).")
                                       .arg(QLatin1String(step))
                                << true;
        }
        // Only a wrong code is asked for again. Another error to the same request ends the
        // attempt, and the one queued answer is all that gets used.
        QTest::newRow("code refused otherwise")
            << true << account << false << "" << "checkAuthenticationCode" << "PHONE_CODE_EXPIRED" << ""
            << QStringList{"12345"} << "Could not sign in:\nPHONE_CODE_EXPIRED (400)" << true;
        QTest::newRow("password refused otherwise")
            << true << account << false << "pw" << "checkAuthenticationPassword" << "PASSWORD_TOO_FRESH_3600" << ""
            << QStringList{"12345", "pw"} << "Could not sign in:\nPASSWORD_TOO_FRESH_3600 (400)" << true;
        // The login is empty on purpose: signing in by QR code needs no phone number and must not
        // stop at that check.
        QTest::newRow("QR code sign-in refused")
            << true << "" << true << "" << "requestQrCodeAuthentication" << "AUTH_TOKEN_EXPIRED" << ""
            << QStringList() << "Could not start the QR code sign-in:\nAUTH_TOKEN_EXPIRED (400)" << true;
    }

    void failures()
    {
        QFETCH(bool, credentials);
        QFETCH(QString, login);
        QFETCH(bool, qr);
        QFETCH(QString, password);
        QFETCH(QString, failRequest);
        QFETCH(QString, failMessage);
        QFETCH(QString, stateAfterPhone);
        QFETCH(QStringList, answers);
        QFETCH(QString, text);
        QFETCH(bool, clientMade);

        if (!credentials) {
            // With credentials built into the program, a missing file is no failure, so this row
            // has nothing to test in such a build.
            const TelegramConfig builtIn = TelegramConfig::builtIn();
            if (builtIn.apiId > 0 && !builtIn.apiHash.isEmpty())
                QSKIP("this build has built-in credentials");
            // This text is expected in Spanish, the language of the locale this program runs
            // under.
            text = QStringLiteral("Faltan las credenciales de Telegram (api_id y api_hash) en %1")
                       .arg(TelegramConfig::configPath());
        }
        writeCredentials(credentials);
        setLogin(login);
        FakeWorld world = fake.world();
        world.password = password;
        fake.setWorld(world);
        if (!failRequest.isEmpty())
            fake.fail(failRequest, 400, failMessage);
        if (!stateAfterPhone.isEmpty()) {
            // Replaces the fake's own reaction to the phone number: the request succeeds, but the
            // next state is the one from the row. The state is captured by value because the
            // handler is kept by the fake.
            fake.setHandler(QStringLiteral("setAuthenticationPhoneNumber"), [stateAfterPhone](FakeRequest &request) {
                request.ok();
                request.setAuthorizationState(state(stateAfterPhone));
            });
        }
        for (const QString &answer : answers)
            prompter.answer(answer);

        TelegramConnection connection;
        TelegramConnectionProbe probe(&connection);
        QSignalSpy connectedSpy(&connection, &TelegramConnection::connected);
        // Taken before start() so that a changed id afterwards proves that a client was made. The
        // rows that fail on missing credentials or a missing number must not get that far.
        const int before = fake.lastClientId();
        connection.start(qr);

        QTRY_COMPARE(connectedSpy.size(), 1);
        QCOMPARE(connectedSpy.first().first().toBool(), false);
        QCOMPARE(prompter.boxes.size(), 1);
        QCOMPARE(prompter.boxes.first().kind, QStringLiteral("warning"));
        QCOMPARE(prompter.boxes.first().title, QStringLiteral("Quillor"));
        QCOMPARE(prompter.boxes.first().text, text);
        QVERIFY(!probe.client());
        QCOMPARE(fake.lastClientId() != before, clientMade);
        if (clientMade) {
            const int id = fake.lastClientId();
            QTRY_VERIFY(!probe.retiring());
            // init() turned remembering off, so each client that was made has to be logged out.
            QCOMPARE(ending(id), QStringLiteral("logOut"));
        }
        QCOMPARE(connectedSpy.size(), 1);
        QCOMPARE(prompter.asked.size(), answers.size());
    }

    // A QR sign-in begins without knowing the account, so it uses the fixed folder "qr" and must
    // not pick up files that an earlier attempt left there.
    void qrStartsFromAnEmptyFolder()
    {
        const QString qrFolder = tdlibDirectory() + QStringLiteral("/qr");
        // The stale file lies one level down, so emptying the folder has to be recursive.
        QVERIFY(QDir().mkpath(qrFolder + QStringLiteral("/old")));
        QFile stale(qrFolder + QStringLiteral("/old/db.sqlite"));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();

        TelegramConnection connection;
        TelegramConnectionProbe probe(&connection);
        connection.start(true);
        // Checked straight after start() returns: the folder is cleared within that call and not
        // later from the event loop.
        QVERIFY(!QFile::exists(stale.fileName()));
        QCOMPARE(fake.waitForRequest(QStringLiteral("setTdlibParameters"))
                     .value(QLatin1String("database_directory")).toString(), qrFolder);
        const QJsonObject request = fake.waitForRequest(QStringLiteral("requestQrCodeAuthentication"));
        // Requires an empty array to be present; a missing key would be undefined and would not
        // compare equal.
        QCOMPARE(request.value(QLatin1String("other_user_ids")), QJsonValue(QJsonArray()));
        QVERIFY(probe.phoneNumber().isEmpty());
        QVERIFY(fake.requests(QStringLiteral("setAuthenticationPhoneNumber")).isEmpty());
        QVERIFY(ownerOnly(qrFolder));
    }

    void rememberDecidesCloseOrLogOut_data()
    {
        QTest::addColumn<bool>("remember");
        QTest::addColumn<QString>("end"); // how the session ends
        QTest::addColumn<QString>("ending");
        // Three ways to end a session, each with and without remembering, make six rows. The way
        // of ending must not influence the choice between close and logOut.
        for (const char *end : {"sign-out", "destruction", "new sign-in"}) {
            QTest::addRow("%s, remembered", end) << true << end << "close";
            QTest::addRow("%s, not remembered", end) << false << end << "logOut";
        }
    }

    void rememberDecidesCloseOrLogOut()
    {
        QFETCH(bool, remember);
        QFETCH(QString, end);
        QFETCH(QString, ending);

        setRemember(remember);
        auto connection = std::make_unique<TelegramConnection>();
        TelegramConnectionProbe probe(connection.get());
        QSignalSpy connectedSpy(connection.get(), &TelegramConnection::connected);
        const int first = signInToReady(*connection);
        // Drops the signal of the successful sign-in, so that what the spy holds from here on
        // comes from the ending.
        connectedSpy.clear();
        QCOMPARE(prompter.asked.size(), 1);

        if (end == QLatin1String("sign-out")) {
            connection->closeSession();
            // Told before returning, without a message.
            QCOMPARE(connectedSpy.size(), 1);
            QCOMPARE(connectedSpy.first().first().toBool(), false);
            QVERIFY(!probe.client());
            QTRY_VERIFY(!probe.retiring());
        } else if (end == QLatin1String("destruction")) {
            // The probe pointed at the destroyed connection and is moved to the new one. The spy
            // stays with the old one, so it shows that destruction emits nothing.
            connection.reset();
            connection = std::make_unique<TelegramConnection>();
            probe = TelegramConnectionProbe(connection.get());
            QVERIFY(connectedSpy.isEmpty());
        }
        // A new sign-in is left out here because its old session is still running until start() is
        // called below. After a destruction the request is expected at once, without waiting.
        if (end != QLatin1String("new sign-in"))
            QCOMPARE(this->ending(first), ending);

        // The next sign-in needs a code again only after a log-out.
        prompter.answer(fake.world().code);
        connection->start(false);
        const int second = fake.lastClientId();
        QVERIFY(second != first);
        if (end == QLatin1String("new sign-in")) {
            // The old session ended before the new client was made, and said nothing.
            const QStringList calls = fake.calls();
            const int ended = calls.indexOf(QStringLiteral("send %1 %2").arg(first).arg(ending));
            // indexOf() gives -1 for a missing entry, which would pass the comparison on the next
            // line, so its presence is checked first.
            QVERIFY(ended >= 0);
            QVERIFY(ended < calls.indexOf(QStringLiteral("create %1").arg(second)));
            QVERIFY(connectedSpy.isEmpty());
        }
        QTRY_COMPARE(fake.authorizationState(second), QStringLiteral("authorizationStateReady"));
        // The count includes the first sign-in. A remembered session leaves it at 1, because the
        // second start() finds the saved session; after a log-out the code is asked again, which
        // makes 2.
        QCOMPARE(prompter.asked.size(), remember ? 1 : 2);
        QVERIFY(prompter.boxes.isEmpty());
        QCOMPARE(fake.overlappingReceives(), 0);
    }

    // The user is told of a closed session only when there was one in use; during a sign-in the
    // failure signal is all that is sent.
    void sessionClosedByTelegram_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("while signed in") << true << QStringList{"Your Telegram session has been closed."};
        QTest::newRow("before the sign-in completed") << false << QStringList();
    }

    void sessionClosedByTelegram()
    {
        QFETCH(bool, signedIn);
        QFETCH(QStringList, boxes);

        TelegramConnection connection;
        TelegramConnectionProbe probe(&connection);
        QSignalSpy connectedSpy(&connection, &TelegramConnection::connected);
        const int id = signInToReady(connection);
        connectedSpy.clear();
        // signInToReady() has already set this flag. Setting it by hand imitates a session that
        // closes before the sign-in completes, without having to catch that short moment.
        probe.setSignedIn(signedIn);

        fake.setAuthorizationState(id, state(QStringLiteral("authorizationStateClosed")));
        QTRY_COMPARE(connectedSpy.size(), 1);
        QCOMPARE(connectedSpy.first().first().toBool(), false);
        QCOMPARE(boxTexts(), boxes);
        // The end of a session is told as information, unlike the warnings of a failed sign-in.
        if (!boxes.isEmpty())
            QCOMPARE(prompter.boxes.first().kind, QStringLiteral("information"));
        QVERIFY(!probe.client());
        QVERIFY(!probe.signedIn());
        // Already closed: giving it up sends nothing more.
        QTRY_VERIFY(!probe.retiring());
        // An empty string means that neither close nor logOut was sent to a client that Telegram
        // had already closed.
        QCOMPARE(ending(id), QString());
        QCOMPARE(connectedSpy.size(), 1);
    }

    void unlistedStatesChangeNothing()
    {
        TelegramConnection connection;
        TelegramConnectionProbe probe(&connection);
        QSignalSpy connectedSpy(&connection, &TelegramConnection::connected);
        const int id = signInToReady(connection);
        connectedSpy.clear();
        // Counts what reaches the client. Without waiting for all three updates, the checks below
        // would pass simply because nothing had arrived yet.
        QSignalSpy updates(probe.client(), &TdClient::update);
        for (const char *type : {"authorizationStateLoggingOut", "authorizationStateClosing", "authorizationStateUnknown"})
            fake.setAuthorizationState(id, state(QLatin1String(type)));
        QTRY_COMPARE(updates.size(), 3);
        QVERIFY(connectedSpy.isEmpty());
        QVERIFY(prompter.boxes.isEmpty());
        // The same client stays in use; a replacement would have a new id.
        QCOMPARE(probe.client()->id(), id);
        QVERIFY(!probe.closing());
    }

    // TDLib repeats the code or password state while its dialog is open: that one dialog
    // answers both, and one check goes out.
    void repeatedStateWhileItsDialogIsOpen_data()
    {
        QTest::addColumn<QString>("stateType");
        QTest::newRow("code") << "authorizationStateWaitCode";
        QTest::newRow("password") << "authorizationStateWaitPassword";
    }

    void repeatedStateWhileItsDialogIsOpen()
    {
        QFETCH(QString, stateType);
        FakeWorld world = fake.world();
        world.password = QStringLiteral("open sesame");
        fake.setWorld(world);
        prompter.answer(world.code);
        prompter.answer(world.password);
        bool repeated = false;
        // A named std::function instead of a plain lambda, because the hook has to install itself
        // again from within its own body.
        std::function<void()> repeat = [&] {
            const int id = fake.lastClientId();
            // In the password row the first dialog asks for the code, so the hook passes it by and
            // installs itself for the second. In the code row it acts on the first dialog.
            if (fake.authorizationState(id) != stateType) {
                prompter.whileAsking = repeat; // the hook serves one dialog
                return;
            }
            repeated = true;
            fake.setAuthorizationState(id, state(stateType));
            // Long enough for the repeated state and the step it would start to run.
            ScriptedPrompter::runNestedLoopUntil([&] { return fake.queued() == 0; });
            // The condition is never true, so this loop runs for its full time and gives a wrongly
            // started second dialog the chance to appear.
            ScriptedPrompter::runNestedLoopUntil([] { return false; }, 50);
        };
        prompter.whileAsking = repeat;
        TelegramConnection connection;
        QSignalSpy connectedSpy(&connection, &TelegramConnection::connected);
        connection.start(false);
        const int id = fake.lastClientId();
        verifySignedIn(connectedSpy);
        // Guards against an empty pass: if the hook never acted, the counts below would be right
        // without testing anything.
        QVERIFY(repeated);
        // One dialog for the code and one for the password. A dialog opened by the repeated state
        // would make it three.
        QCOMPARE(prompter.asked.size(), 2);
        QCOMPARE(sentBy(id, QStringLiteral("checkAuthenticationCode")).size(), 1);
        QCOMPARE(sentBy(id, QStringLiteral("checkAuthenticationPassword")).size(), 1);
        QVERIFY(prompter.boxes.isEmpty());
    }

    // A repeated ready state during the loading after sign-in loads nothing twice.
    void readyTwiceLoadsOnce()
    {
        // Holding the answer to getMe keeps the loading unfinished, so that the second ready state
        // arrives in the middle of it.
        fake.hold(QStringLiteral("getMe"));
        TelegramConnection connection;
        QSignalSpy connectedSpy(&connection, &TelegramConnection::connected);
        prompter.answer(fake.world().code);
        connection.start(false);
        const int id = fake.lastClientId();
        QTRY_COMPARE(sentBy(id, QStringLiteral("getMe")).size(), 1);
        fake.setAuthorizationState(id, state(QStringLiteral("authorizationStateReady")));
        // The repeated state must have been taken before the held answer is released; otherwise
        // the loading could finish first and the overlap would not be tested.
        QVERIFY(fake.waitUntilTaken());
        fake.release(QStringLiteral("getMe"));
        verifySignedIn(connectedSpy);
        // Leaves time for a second round of loading to show itself before the counts are compared.
        QTest::qWait(50);
        QCOMPARE(connectedSpy.size(), 1);
        QCOMPARE(sentBy(id, QStringLiteral("getMe")).size(), 1);
        QCOMPARE(sentBy(id, QStringLiteral("getContacts")).size(), 1);
    }

    // The attempt ends while the code dialog is open: the typed code goes nowhere.
    void codeDialogOutlivesItsAttempt()
    {
        TelegramConnection connection;
        QSignalSpy connectedSpy(&connection, &TelegramConnection::connected);
        bool endedWhileAsking = false;
        // Runs inside the open dialog. It closes the session and lets events run until the failure
        // has been reported; only then does the dialog return its code.
        prompter.whileAsking = [&] {
            fake.setAuthorizationState(fake.lastClientId(), state(QStringLiteral("authorizationStateClosed")));
            endedWhileAsking = ScriptedPrompter::runNestedLoopUntil([&] { return connectedSpy.size() == 1; });
        };
        prompter.answer(fake.world().code);
        connection.start(false);
        const int id = fake.lastClientId();
        QTRY_COMPARE(prompter.asked.size(), 1);
        // Confirms that the attempt really ended before the dialog returned, which is the order
        // this test depends on.
        QVERIFY(endedWhileAsking);
        QVERIFY(connectedSpy.size() == 1 && !connectedSpy.first().first().toBool());
        QVERIFY(sentBy(id, QStringLiteral("checkAuthenticationCode")).isEmpty());
        QVERIFY(prompter.boxes.isEmpty());
    }

    // Telegram ends the session while the wrong-code box is open inside the client's
    // own answer: the client is given up, but it lives until that answer has returned.
    void sessionClosedWhileItsAnswerShowsABox()
    {
        TelegramConnection connection;
        TelegramConnectionProbe probe(&connection);
        QSignalSpy connectedSpy(&connection, &TelegramConnection::connected);
        bool endedInsideTheBox = false;
        // Starts as true, the failing value, so the test cannot pass when the hook does not get as
        // far as setting it.
        bool deletedInsideTheBox = true;
        prompter.whileShowingBox = [&] {
            fake.setAuthorizationState(fake.lastClientId(), state(QStringLiteral("authorizationStateClosed")));
            // Waits inside the box until the connection has reported the end, so the client has
            // been given up while its answer is still on the call stack.
            endedInsideTheBox = ScriptedPrompter::runNestedLoopUntil([&] { return connectedSpy.size() == 1; });
            // The box's event loop goes on for a while; deferred deletions run in it.
            deletedInsideTheBox = ScriptedPrompter::runNestedLoopUntil([&] { return !probe.retiring(); }, 300);
        };
        prompter.answer(QStringLiteral("11111"));
        // This answer must stay unused: after the box closes, the retry finds its attempt over, so
        // only one dialog is counted.
        prompter.answer(fake.world().code);
        connection.start(false);
        const int id = fake.lastClientId();

        QTRY_VERIFY(endedInsideTheBox);
        // The nested loop had to run into its time limit with the client still retiring. Deleting
        // it there would return into a destroyed object once the box closed.
        QVERIFY(!deletedInsideTheBox);
        // Once the answer has returned, the client must still be deleted; keeping it alive for
        // good would be wrong too.
        QTRY_VERIFY(!probe.retiring());
        QCOMPARE(connectedSpy.size(), 1);
        QCOMPARE(connectedSpy.first().first().toBool(), false);
        QCOMPARE(boxTexts(), QStringList{"The code is not correct. Try again."});
        QCOMPARE(prompter.asked.size(), 1);
        QCOMPARE(sentBy(id, QStringLiteral("checkAuthenticationCode")).size(), 1);
        QVERIFY(!probe.client());
    }

    // A step of an attempt that was replaced before it ran asks nothing of the new one:
    // the code dialog deferred behind its update, and the retry after a wrong code.
    void signInStepOfAReplacedAttempt_data()
    {
        QTest::addColumn<bool>("afterWrongCode");
        QTest::newRow("code dialog deferred behind its update") << false;
        QTest::newRow("code asked again after the warning box") << true;
    }

    void signInStepOfAReplacedAttempt()
    {
        QFETCH(bool, afterWrongCode);
        TelegramConnection connection;
        TelegramConnectionProbe probe(&connection);
        QSignalSpy connectedSpy(&connection, &TelegramConnection::connected);
        // Zero means that the QR attempt has not been started; the update handler below also uses
        // it to start that attempt just once.
        int qrClient = 0;
        auto startQr = [&] {
            connection.start(true);
            qrClient = fake.lastClientId();
        };
        // Here the replacement happens in the warning box, between the refused code and the dialog
        // that would normally follow it.
        if (afterWrongCode) {
            prompter.answer(QStringLiteral("11111"));
            prompter.whileShowingBox = startQr;
        }
        connection.start(false);
        const int first = fake.lastClientId();
        if (!afterWrongCode) {
            // Runs right after the connection's own handling of the same update.
            connect(probe.client(), &TdClient::update, this, [&](const QJsonObject &update) {
                // At this point the connection has seen the update and put off its dialog, but the
                // dialog has not opened. Starting the QR attempt now leaves that deferred step
                // without its attempt.
                if (update.value(QLatin1String("authorization_state")).toObject().value(QLatin1String("@type"))
                        == QLatin1String("authorizationStateWaitCode")
                    && qrClient == 0)
                    startQr();
            });
        }
        QTRY_VERIFY(qrClient != 0);
        QTRY_COMPARE(fake.authorizationState(qrClient),
                     QStringLiteral("authorizationStateWaitOtherDeviceConfirmation"));
        // Runs what is still queued, so that a leftover step of the first attempt would act before
        // the counts are checked.
        QCoreApplication::processEvents();

        // The wrong code was asked for once, before the replacement. In the other row the dialog
        // must not open at all.
        QCOMPARE(prompter.asked.size(), afterWrongCode ? 1 : 0);
        QVERIFY(sentBy(qrClient, QStringLiteral("checkAuthenticationCode")).isEmpty());
        QCOMPARE(sentBy(first, QStringLiteral("checkAuthenticationCode")).size(), afterWrongCode ? 1 : 0);
        // Replacing an attempt is not a failure, so the first one ends without a signal.
        QVERIFY(connectedSpy.isEmpty());
        QVERIFY(probe.client());
        QCOMPARE(probe.client()->id(), qrClient);
    }

    // Answers still queued for a failed attempt act on nothing, and the next attempt
    // runs on its own client.
    void noStaleCallbackAfterAFailure()
    {
        // Two requests of the first attempt fail; the first error is held back until
        // the failure box of the second is open, as a real box's event loop would meet it.
        fake.fail(QStringLiteral("setTdlibParameters"), 400, QStringLiteral("FIRST"));
        // The error scripted above is the answer, but it is kept back until release() is called.
        fake.hold(QStringLiteral("setTdlibParameters"));
        fake.fail(QStringLiteral("setAuthenticationPhoneNumber"), 400, QStringLiteral("SECOND"));

        TelegramConnection connection;
        TelegramConnectionProbe probe(&connection);
        QSignalSpy connectedSpy(&connection, &TelegramConnection::connected);
        connection.start(false);
        const int first = fake.lastClientId();
        // The request must have reached the fake before the state is moved on, or there would be
        // no held answer to release later.
        QVERIFY(!fake.waitForRequest(QStringLiteral("setTdlibParameters")).isEmpty());
        bool staleAnswerHandled = false;
        // The order matters: the held error is released first and the closed state follows it, so
        // seeing the retiring client closed proves that the stale error has already been
        // delivered.
        prompter.whileShowingBox = [&] {
            fake.release(QStringLiteral("setTdlibParameters"));
            fake.setAuthorizationState(first, state(QStringLiteral("authorizationStateClosed")));
            // Everything queued before the closed state has been handled once it is seen.
            staleAnswerHandled = ScriptedPrompter::runNestedLoopUntil(
                [&] { return probe.retiring() && probe.retiring()->isClosed(); });
        };
        // Pushed by hand, so that the phone number is sent and refused while the answer to
        // setTdlibParameters is still held.
        fake.setAuthorizationState(first, state(QStringLiteral("authorizationStateWaitPhoneNumber")));

        QTRY_COMPARE(connectedSpy.size(), 1);
        QVERIFY(staleAnswerHandled);
        // Only the second error is shown. A box with FIRST would mean that an answer of the
        // given-up client was still acted on.
        QCOMPARE(boxTexts(), QStringList{"Telegram did not accept the phone number +1 555 0100:\nSECOND (400)"});

        // A second attempt at once, while the first client still awaits its deletion.
        prompter.answer(fake.world().code);
        connection.start(false);
        const int second = fake.lastClientId();
        QVERIFY(second != first);
        QTRY_COMPARE(fake.authorizationState(second), QStringLiteral("authorizationStateReady"));
        // Still the one box from the first attempt, after the second has reached its ready state.
        QCOMPARE(prompter.boxes.size(), 1);
        // Only the second attempt completes.
        QTRY_COMPARE(connectedSpy.size(), 2);
        // The two signals are the failure of the first attempt and the success of the second.
        QCOMPARE(connectedSpy.last().first().toBool(), true);
        QCOMPARE(fake.overlappingReceives(), 0);
    }

    // A new attempt started from the failure signal itself never runs beside the old
    // client, also when the failure came inside one of that client's answers.
    void neverTwoClients_data()
    {
        QTest::addColumn<bool>("refuseNumber");
        QTest::addColumn<QString>("ending");
        // In the first row the failure comes from the code dialog; in the second it comes while
        // the client is still delivering the answer to its request.
        QTest::newRow("code dialog cancelled") << false << "logOut";
        QTest::newRow("number refused inside its answer") << true << "logOut";
    }

    void neverTwoClients()
    {
        QFETCH(bool, refuseNumber);
        QFETCH(QString, ending);

        if (refuseNumber)
            fake.fail(QStringLiteral("setAuthenticationPhoneNumber"), 400, QStringLiteral("PHONE_NUMBER_FLOOD"));
        else
            prompter.cancel();
        // Meant for the second attempt: the first one uses up the cancellation, or is refused
        // before it opens a dialog.
        prompter.answer(fake.world().code);

        TelegramConnection connection;
        TelegramConnectionProbe probe(&connection);
        int restarts = 0;
        connect(&connection, &TelegramConnection::connected, this, [&](bool ok) {
            // The counter grows with each failure, but only the first one starts a new attempt. A
            // further failure would raise it to 2 and show up in the check at the end.
            if (!ok && restarts++ == 0)
                connection.start(false);
        });
        connection.start(false);
        const int first = fake.lastClientId();
        // The id changes as soon as the restart from within the signal has made its client.
        QTRY_VERIFY(fake.lastClientId() != first);
        const int second = fake.lastClientId();
        QTRY_COMPARE(fake.authorizationState(second), QStringLiteral("authorizationStateReady"));

        const QStringList calls = fake.calls();
        const int ended = calls.indexOf(QStringLiteral("send %1 %2").arg(first).arg(ending));
        QVERIFY(ended >= 0);
        // The old client must be told to log out before the new one is created, even though
        // start() was called from inside the report of the failure.
        QVERIFY(ended < calls.indexOf(QStringLiteral("create %1").arg(second)));
        QCOMPARE(this->ending(first), ending);
        QCOMPARE(fake.overlappingReceives(), 0);
        QCOMPARE(restarts, 1);
        // A cancelled dialog is the user's own choice and shows no box; a refused number is
        // explained in one.
        QCOMPARE(prompter.boxes.size(), refuseNumber ? 1 : 0);
        // Checked without waiting: by the time the second attempt is ready, the first client has
        // to be gone.
        QVERIFY(!probe.retiring());
        QCOMPARE(probe.client()->id(), second);
    }
};

// A known system locale: TDLib is told its language, "es".
QUILLOR_TEST_MAIN_WITH_LOCALE(TestSignIn, "es_ES.UTF-8")
#include "tst_signin.moc"
