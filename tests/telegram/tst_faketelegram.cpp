/*
 * Drives the FakeTelegram singleton through the td_ functions and checks its answers, updates and
 * call log. Requests go in as JSON through send(), and drain() takes out what is queued in order,
 * so the tests assert on sequences as well as on contents. Signing in is a chain:
 * setTdlibParameters, then the phone number, then the code. A session tied to the database
 * directory lets a later client skip the last two steps. The final two tests check worlds read
 * from JSON instead of the default one.
 */
#include "support/TestMain.h"

#include "faketd/FakeTelegram.h"
#include "telegram/TdJson.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

namespace {

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString typeOf(const QJsonObject &object)
{
    return object.value(QLatin1String("@type")).toString();
}

// A missing key reads as an empty object, so an update of another type gives an empty string here
// and simply matches no state name.
QString stateOf(const QJsonObject &update)
{
    return typeOf(update.value(QLatin1String("authorization_state")).toObject());
}

}

// The fake answers like TDLib, so that code tested on it runs on TDLib unchanged.
class TestFakeTelegram : public QObject
{
    Q_OBJECT

    FakeTelegram &fake = FakeTelegram::instance();

    // Everything queued now, through td_receive.
    static QList<QJsonObject> drain()
    {
        QList<QJsonObject> objects;
        // A timeout of zero makes td_receive return null at once when the queue is empty, which
        // ends the loop. The text is copied and parsed before the next call, because TDLib keeps
        // the returned pointer valid only until then.
        while (const char *text = td_receive(0.0))
            objects.append(QJsonDocument::fromJson(QByteArray(text)).object());
        return objects;
    }

    // The temporary byte array lives until the end of this statement, so the pointer is good for
    // the td_send call but not beyond it.
    static void send(int client, const QJsonObject &request) { td_send(client, json(request).constData()); }

private Q_SLOTS:
    // Qt Test runs this before each test function. The exact comparison of fake.calls() in
    // envelope() depends on a log that starts empty.
    void init() { fake.reset(); }

    void envelope()
    {
        const int client = td_create_client_id();
        QVERIFY(client > 0);
        // The three requests carry a number, an object and no @extra at all. The answers must
        // return the first two unchanged and add none to the third.
        send(client, QJsonObject{{"@type", "getOption"}, {"name", "version"}, {"@extra", 42}});
        send(client, QJsonObject{{"@type", "noSuchRequest"}, {"@extra", QJsonObject{{"mine", true}}}});
        send(client, QJsonObject{{"@type", "setOption"}});
        const QList<QJsonObject> objects = drain();
        // One update for the start plus one answer for each of the three requests.
        QCOMPARE(objects.size(), 4);
        // The first request starts the client.
        QCOMPARE(typeOf(objects.at(0)), QStringLiteral("updateAuthorizationState"));
        QCOMPARE(stateOf(objects.at(0)), QStringLiteral("authorizationStateWaitTdlibParameters"));
        QVERIFY(!objects.at(0).contains(QLatin1String("@extra")));
        // The whole object is compared, so an additional field would fail as surely as a missing
        // one.
        QCOMPARE(objects.at(1), (QJsonObject{{"@type", "optionValueString"}, {"value", "1.8.67"}, {"@extra", 42},
                                             {"@client_id", client}}));
        QCOMPARE(objects.at(2).value(QLatin1String("@extra")), QJsonValue(QJsonObject{{"mine", true}}));
        QCOMPARE(typeOf(objects.at(2)), QStringLiteral("error"));
        QCOMPARE(objects.at(2).value(QLatin1String("code")).toInt(), 400);
        QVERIFY(objects.at(2).value(QLatin1String("message")).isString());
        QCOMPARE(objects.at(3), (QJsonObject{{"@type", "ok"}, {"@client_id", client}}));
        for (const QJsonObject &object : objects)
            QCOMPARE(object.value(QLatin1String("@client_id")).toInt(), client);

        // td_execute answers directly and belongs to no client, so the expected object has @extra
        // but no @client_id.
        const char *executed = td_execute(R"({"@type":"setLogVerbosityLevel","new_verbosity_level":1,"@extra":"x"})");
        QVERIFY(executed);
        QCOMPARE(QJsonDocument::fromJson(executed).object(), (QJsonObject{{"@type", "ok"}, {"@extra", "x"}}));
        // The log keeps the order of the calls and names the client for create and send. The
        // td_receive calls made by drain() leave no entry, or this exact list would not match.
        QCOMPARE(fake.calls(), (QStringList{QStringLiteral("create %1").arg(client),
                                            QStringLiteral("send %1 getOption").arg(client),
                                            QStringLiteral("send %1 noSuchRequest").arg(client),
                                            QStringLiteral("send %1 setOption").arg(client),
                                            QStringLiteral("execute setLogVerbosityLevel")}));
    }

    void receiveWaitsAcrossThreads()
    {
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!td_receive(0.05));
        // The wait is 50 ms; the lower bound of 40 leaves 10 ms for timer rounding.
        QVERIFY(clock.elapsed() >= 40);

        std::atomic<bool> got{false};
        QByteArray text;
        // The push may come before or after this thread begins to wait, and the object has to
        // arrive either way. After five seconds without one, text stays empty and the comparison
        // below fails instead of hanging.
        std::thread receiver([&] {
            if (const char *received = td_receive(5.0))
                text = received;
            got = true;
        });
        // Client 7 was not created in this test. push() still queues the object and adds the
        // @client_id seen in the comparison.
        fake.push(7, QJsonObject{{"@type", "updateOption"}, {"name", "x"}});
        // Joining first makes it valid to read text here without a lock, since the receiver has
        // finished writing it.
        receiver.join();
        QVERIFY(got);
        QCOMPARE(QJsonDocument::fromJson(text).object(),
                 (QJsonObject{{"@type", "updateOption"}, {"name", "x"}, {"@client_id", 7}}));
        // TDLib forbids calling td_receive from two threads at once. The first call here returned
        // before the receiver thread started.
        QCOMPARE(fake.overlappingReceives(), 0);
    }

    void accountSignsInAndOut()
    {
        QTemporaryDir folder;
        // The three clients below share this path, which is what carries the session from one to
        // the next.
        const QString database = folder.path() + QStringLiteral("/db");
        const FakeWorld world = fake.world();
        const QJsonObject parameters{{"@type", "setTdlibParameters"}, {"database_directory", database},
                                     {"api_id", 1}, {"api_hash", "h"}, {"@extra", 2}};

        int client = td_create_client_id();
        // The requests are sent without waiting for the state updates between them. The fake
        // handles them in order, so each finds the state that the one before it left.
        send(client, parameters);
        send(client, QJsonObject{{"@type", "setAuthenticationPhoneNumber"}, {"phone_number", world.phoneNumber}});
        send(client, QJsonObject{{"@type", "checkAuthenticationCode"}, {"code", world.code}});
        QStringList states;
        QJsonObject codeState;
        QList<QJsonObject> updates;
        // One pass splits the queue into authorization states and world updates; plain answers
        // such as ok match neither branch and are dropped.
        for (const QJsonObject &object : drain()) {
            if (typeOf(object) == QLatin1String("updateAuthorizationState")) {
                states.append(stateOf(object));
                if (stateOf(object) == QLatin1String("authorizationStateWaitCode"))
                    codeState = object.value(QLatin1String("authorization_state")).toObject();
            } else if (typeOf(object).startsWith(QLatin1String("updateNew"))
                       || typeOf(object) == QLatin1String("updateUser")) {
                updates.append(object);
            }
        }
        QCOMPARE(states, (QStringList{"authorizationStateWaitTdlibParameters", "authorizationStateWaitPhoneNumber",
                                      "authorizationStateWaitCode", "authorizationStateReady"}));
        QCOMPARE(typeOf(codeState.value(QLatin1String("code_info")).toObject().value(QLatin1String("type")).toObject()),
                 world.codeType);
        // The world arrives once ready; 64-bit orders are strings, as in TDLib.
        QCOMPARE(updates.size(), world.users.size() + world.chats.size());
        // This relies on a chat coming last, after the users.
        const QJsonObject chat = updates.last().value(QLatin1String("chat")).toObject();
        QVERIFY(chat.value(QLatin1String("positions")).toArray().first().toObject().value(QLatin1String("order")).isString());

        // The authorized database lets the next client in at once; logOut ends that.
        client = td_create_client_id();
        send(client, parameters);
        send(client, QJsonObject{{"@type", "logOut"}});
        states.clear();
        for (const QJsonObject &object : drain()) {
            if (typeOf(object) == QLatin1String("updateAuthorizationState"))
                states.append(stateOf(object));
        }
        QCOMPARE(states, (QStringList{"authorizationStateWaitTdlibParameters", "authorizationStateReady",
                                      "authorizationStateLoggingOut", "authorizationStateClosing",
                                      "authorizationStateClosed"}));
        // A closed client still answers, with error 500. value(0) gives an empty object if nothing
        // came, so the code would read 0 and fail the check rather than index past the end.
        send(client, QJsonObject{{"@type", "getMe"}, {"@extra", 9}});
        QCOMPARE(drain().value(0).value(QLatin1String("code")).toInt(), 500);

        client = td_create_client_id();
        send(client, parameters);
        // The state update has to be the last object queued, after whatever else the parameters
        // bring.
        QCOMPARE(stateOf(drain().last()), QStringLiteral("authorizationStateWaitPhoneNumber"));
    }

    // The server ends a session by itself: logging out, then closed, and the database
    // holds no session afterwards.
    void serverEndsSession()
    {
        QTemporaryDir folder;
        const QJsonObject parameters{{"@type", "setTdlibParameters"}, {"database_directory", folder.path()},
                                     {"api_id", 1}, {"api_hash", "h"}};
        int client = td_create_client_id();
        send(client, parameters);
        send(client, QJsonObject{{"@type", "setAuthenticationPhoneNumber"}, {"phone_number", fake.world().phoneNumber}});
        send(client, QJsonObject{{"@type", "checkAuthenticationCode"}, {"code", fake.world().code}});
        // Empties the queue, so that the next drain holds just what endSession() causes.
        drain();
        QCOMPARE(fake.authorizationState(client), QStringLiteral("authorizationStateReady"));

        fake.endSession(client);
        QStringList states;
        for (const QJsonObject &object : drain()) {
            QCOMPARE(object.value(QLatin1String("@client_id")).toInt(), client);
            // There is no filter on the type: an object of another kind would add an empty string
            // and fail the comparison below.
            states.append(stateOf(object));
        }
        // Unlike after logOut, authorizationStateClosing does not appear between these two.
        QCOMPARE(states, (QStringList{"authorizationStateLoggingOut", "authorizationStateClosed"}));
        QVERIFY(fake.calls().filter(QStringLiteral("logOut")).isEmpty());

        // The same folder is used again, and asking for the phone number shows that the session in
        // it is gone.
        client = td_create_client_id();
        send(client, parameters);
        QCOMPARE(stateOf(drain().last()), QStringLiteral("authorizationStateWaitPhoneNumber"));
    }

    void holdReleaseAndFail()
    {
        const int client = td_create_client_id();
        // A held request gets no answer until release(), while later requests are answered ahead
        // of it.
        fake.hold(QStringLiteral("getMe"));
        // The failure is used up by one request: the getUser with @extra 2 gets the error, the one
        // with 3 the real user.
        fake.fail(QStringLiteral("getUser"), 404, QStringLiteral("Gone"));
        send(client, QJsonObject{{"@type", "getMe"}, {"@extra", 1}});
        send(client, QJsonObject{{"@type", "getUser"}, {"user_id", 1001}, {"@extra", 2}});
        send(client, QJsonObject{{"@type", "getUser"}, {"user_id", 1001}, {"@extra", 3}});
        QList<QJsonObject> objects = drain();
        QCOMPARE(objects.size(), 3); // the start, then the two getUser answers
        QCOMPARE(objects.at(1), (QJsonObject{{"@type", "error"}, {"code", 404}, {"message", "Gone"}, {"@extra", 2},
                                             {"@client_id", client}}));
        QCOMPARE(objects.at(2).value(QLatin1String("id")).toInteger(), 1001);
        fake.release(QStringLiteral("getMe"));
        objects = drain();
        QCOMPARE(objects.size(), 1);
        // The late answer still carries its own @extra, which is how a caller matches it to the
        // request.
        QCOMPARE(objects.first().value(QLatin1String("@extra")).toInt(), 1);
        QCOMPARE(objects.first().value(QLatin1String("id")).toInteger(), fake.world().myId);
    }

    void worldFromFile()
    {
        QTemporaryDir folder;
        const QString path = folder.path() + QStringLiteral("/world.json");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"account": {"phone": "+44 20 7946 0000", "code": "24680", "password": "pw",
                                   "user": {"@type": "user", "id": 77, "first_name": "Zed"}},
                       "users": [{"@type": "user", "id": 78, "first_name": "Yan"}],
                       "contacts": [78], "chats": [], "message_text_length_max": 200})");
        // Closing writes out the buffered text before reset() reads the file.
        file.close();
        // reset() picks the world file from this variable, so it is set just around that call.
        // Left set, it would send later resets to a file in a folder that is deleted with this
        // test.
        qputenv("QUILLOR_FAKE_WORLD", path.toUtf8());
        fake.reset();
        qunsetenv("QUILLOR_FAKE_WORLD");
        const FakeWorld world = fake.world();
        QCOMPARE(world.phoneNumber, QStringLiteral("+44 20 7946 0000"));
        QCOMPARE(world.code, QStringLiteral("24680"));
        QCOMPARE(world.password, QStringLiteral("pw"));
        QCOMPARE(world.myId, qint64(77));
        QCOMPARE(world.me().value(QLatin1String("first_name")).toString(), QStringLiteral("Zed"));
        // User 78 comes from the list and user 77 from the account entry.
        QCOMPARE(world.users.keys().size(), 2);
        QCOMPARE(world.contacts, QList<qint64>{78});
        QVERIFY(world.chats.isEmpty());
        // The number matches by its digits, without the plus sign and the spaces of the file.
        QVERIFY(world.isAccount(QStringLiteral("442079460000")));
        QCOMPARE(world.messages.textLengthMax, 200);
        // Unchanged keys keep the default world's values.
        QCOMPARE(world.codeType, FakeWorld::defaultWorld().codeType);
        // With the variable gone, a reset brings back the default world, here seen in the text
        // limit going from 200 to 4096.
        fake.reset();
        QCOMPARE(fake.world().code, FakeWorld::defaultWorld().code);
        QCOMPARE(fake.world().messages.textLengthMax, 4096);
    }

    // The example world kept for running the program on the fake stays consistent.
    void exampleWorldIsConsistent()
    {
        QFile file(TestEnvironment::sourceDir() + QStringLiteral("/tests/faketd/example-world.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        QVERIFY2(document.isObject(), qPrintable(error.errorString()));
        const FakeWorld world = FakeWorld::fromJson(document.object());
        QVERIFY(world.users.contains(world.myId));
        QVERIFY(world.isAccount(world.me().value(QLatin1String("phone_number")).toString()));
        // An id without a user reads as an empty object, so this catches missing users as well as
        // unmarked contacts.
        for (const qint64 contact : world.contacts)
            QVERIFY(world.users.value(contact).value(QLatin1String("is_contact")).toBool());
        QVERIFY(!world.chats.isEmpty());
        for (const QJsonObject &chat : world.chats) {
            // A private chat has the id of its user, so that id must be among the users.
            const QJsonObject type = chat.value(QLatin1String("type")).toObject();
            if (typeOf(type) == QLatin1String("chatTypePrivate"))
                QVERIFY(world.users.contains(chat.value(QLatin1String("id")).toInteger()));
            for (const QJsonValue &position : chat.value(QLatin1String("positions")).toArray())
                QVERIFY(position.toObject().value(QLatin1String("order")).isString());
        }
    }
};

QUILLOR_TEST_MAIN(TestFakeTelegram)
#include "tst_faketelegram.moc"
