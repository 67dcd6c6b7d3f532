/*
 * Tests TdClient against an in-process fake of the Telegram library that records requests and
 * queues answers. The cases cover request numbering, the routing of received objects to callbacks,
 * the update signal or the log, the shutdown done by the destructor, and the two functions that
 * classify objects. The fake is one shared instance, so its state and the message log are cleared
 * before each case. Many cases hold back an answer, queue further objects behind it and rely on
 * the queue being handled in order.
 */
#include "support/TestMain.h"

#include "MessageLog.h"
#include "faketd/FakeTelegram.h"
#include "telegram/TdClient.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QSignalSpy>

#include <memory>

namespace {

// Text that does not parse gives an empty object rather than an error, so a typo in a literal
// shows up as a request or update without a type.
QJsonObject object(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// Reduces objects to their "@type" so that whole sequences compare as string lists; an object
// without a type contributes an empty string, keeping the count right.
QStringList typesOf(const QList<QJsonObject> &objects)
{
    QStringList types;
    for (const QJsonObject &o : objects)
        types.append(o.value(QLatin1String("@type")).toString());
    return types;
}

// Narrows the fake's record to one client. The fake is shared, so counting by type alone could
// include requests of a different client.
QList<QJsonObject> requestsOf(FakeTelegram &fake, const QString &type, int clientId)
{
    QList<QJsonObject> result;
    for (const QJsonObject &request : fake.requests(type)) {
        if (request.value(QLatin1String("@client_id")).toInt() == clientId)
            result.append(request);
    }
    return result;
}

}

class TestTdClient : public QObject
{
    Q_OBJECT

    FakeTelegram &fake = FakeTelegram::instance();
    // Exists from initTestCase() to cleanupTestCase(); log() dereferences it without a check, so
    // it must not be called outside that span.
    std::unique_ptr<MessageLog> messages;

    MessageLog &log() { return *messages; }

private Q_SLOTS:
    void initTestCase()
    {
        messages = std::make_unique<MessageLog>();
    }

    void cleanupTestCase()
    {
        messages.reset();
    }

    void init()
    {
        // Holds, handlers and recorded calls set by one case would otherwise reach the next,
        // because each case uses the same fake instance.
        fake.reset();
        // Shortens the waits for received objects. clientThatNeverClosesIsGivenUp() sets 0 instead
        // to get the real ones, since it measures time.
        fake.setReceiveWaitLimit(50);
        log().clear();
    }

    void constructionOrderAndNumbering()
    {
        TdClient client;
        const int id = client.id();
        QVERIFY(id > 0);
        const QStringList calls = fake.calls();
        // The verbosity must be set before the client is created, and getOption is the client's
        // first request. Just the first three calls are compared, so later ones do not matter
        // here.
        QCOMPARE(calls.mid(0, 3),
                 (QStringList{QStringLiteral("execute setLogVerbosityLevel"), QStringLiteral("create %1").arg(id),
                              QStringLiteral("send %1 getOption").arg(id)}));
        const QJsonObject level = fake.requests(QStringLiteral("setLogVerbosityLevel")).value(0);
        // Qt reports JSON numbers as doubles, so this rules out a level sent as a quoted string.
        QVERIFY(level.value(QLatin1String("new_verbosity_level")).isDouble());
        QCOMPARE(level.value(QLatin1String("new_verbosity_level")).toInteger(), 1);

        const QJsonObject version = fake.waitForRequest(QStringLiteral("getOption"));
        QCOMPARE(version.value(QLatin1String("name")).toString(), QStringLiteral("version"));
        // The constructor's own getOption takes number 1, which is why the requests below start at
        // 2.
        QCOMPARE(version.value(QLatin1String("@extra")).toInteger(), 1);

        // The owner's requests continue at 2, replacing any "@extra" of their own.
        client.send(object(R"({"@type":"getMe","@extra":77})"));
        client.send(object(R"({"@type":"getContacts"})"), [](const QJsonObject &) {});
        QCOMPARE(fake.waitForRequest(QStringLiteral("getMe")).value(QLatin1String("@extra")).toInteger(), 2);
        QCOMPARE(fake.waitForRequest(QStringLiteral("getContacts")).value(QLatin1String("@extra")).toInteger(), 3);
        // The answer to getOption (no callback) leaves no trace.
        QVERIFY(fake.waitUntilTaken());
        QVERIFY(log().warnings(QStringLiteral("TdClient")).isEmpty());
    }

    // Each row holds raw texts to receive, the types the callback should get, the types that
    // should be emitted, the beginnings of the expected warnings, and the final closed flag. SELF
    // and OTHER stand unquoted, so the texts become valid JSON only after routing() has put
    // numbers in their place.
    void routing_data()
    {
        QTest::addColumn<QByteArrayList>("received");
        QTest::addColumn<QStringList>("callbackGot");
        QTest::addColumn<QStringList>("updates");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<bool>("closed");

        // SELF is this client's id, OTHER another one. The request with a callback has
        // number 2, the one without a callback number 3.
        QTest::newRow("answer reaches its callback")
            << QByteArrayList{R"({"@type":"ok","@extra":2,"@client_id":SELF})"} << QStringList{"ok"} << QStringList()
            << QStringList() << false;
        // The first answer uses up the callback registered for number 2. The second then counts as
        // an answer without a callback and is dropped, so "user" is expected once and no warning.
        QTest::newRow("duplicated answer finds no callback")
            << QByteArrayList{R"({"@type":"user","id":5,"@extra":2,"@client_id":SELF})",
                              R"({"@type":"user","id":5,"@extra":2,"@client_id":SELF})"}
            << QStringList{"user"} << QStringList() << QStringList() << false;
        QTest::newRow("error answer goes to its callback, not to the log")
            << QByteArrayList{R"({"@type":"error","code":400,"message":"BAD","@extra":2,"@client_id":SELF})"}
            << QStringList{"error"} << QStringList() << QStringList() << false;
        QTest::newRow("error without number is logged, not emitted")
            << QByteArrayList{R"({"@type":"error","code":500,"message":"Boom","@client_id":SELF})"} << QStringList()
            << QStringList() << QStringList{"TdClient: error 500: Boom"} << false;
        QTest::newRow("answer without callback is dropped silently")
            << QByteArrayList{R"({"@type":"ok","@extra":3,"@client_id":SELF})"} << QStringList() << QStringList()
            << QStringList() << false;
        QTest::newRow("error answer without callback is logged")
            << QByteArrayList{R"({"@type":"error","code":404,"message":"Not Found","@extra":3,"@client_id":SELF})"}
            << QStringList() << QStringList() << QStringList{"TdClient: error 404: Not Found"} << false;
        QTest::newRow("update is emitted")
            << QByteArrayList{R"({"@type":"updateOption","name":"x","@client_id":SELF})"} << QStringList()
            << QStringList{"updateOption"} << QStringList() << false;
        // The middle object carries number 2, the same as this client's pending callback. Matching
        // on "@extra" without looking at "@client_id" first would run that callback with a foreign
        // answer.
        QTest::newRow("another client's objects are ignored")
            << QByteArrayList{R"({"@type":"updateOption","name":"x","@client_id":OTHER})",
                              R"({"@type":"ok","@extra":2,"@client_id":OTHER})",
                              R"({"@type":"error","code":1,"message":"x","@client_id":OTHER})"}
            << QStringList() << QStringList() << QStringList() << false;
        QTest::newRow("object without client id is ignored")
            << QByteArrayList{R"({"@type":"updateOption","name":"x"})"} << QStringList() << QStringList()
            << QStringList() << false;
        // The text breaks off inside a string, so it cannot be parsed. The expected warning stops
        // after the colon because routing() compares beginnings only.
        QTest::newRow("invalid JSON is warned once")
            << QByteArrayList{"{\"@type\":\"upd"} << QStringList() << QStringList()
            << QStringList{"TdClient: respuesta JSON no válida: "} << false;
        // Valid JSON, but not an object, so it has no type or client id to route by and is treated
        // like unreadable text.
        QTest::newRow("JSON array is warned once")
            << QByteArrayList{"[1,2,3]"} << QStringList() << QStringList()
            << QStringList{"TdClient: respuesta JSON no válida: "} << false;
        // Both effects are required: the client remembers that it is closed, and its owner still
        // receives the update.
        QTest::newRow("closed state is kept and still emitted")
            << QByteArrayList{R"({"@type":"updateAuthorizationState","authorization_state":{"@type":"authorizationStateClosed"},"@client_id":SELF})"}
            << QStringList() << QStringList{"updateAuthorizationState"} << QStringList() << true;
        QTest::newRow("another client's closed state changes nothing")
            << QByteArrayList{R"({"@type":"updateAuthorizationState","authorization_state":{"@type":"authorizationStateClosed"},"@client_id":OTHER})"}
            << QStringList() << QStringList() << QStringList() << false;
    }

    void routing()
    {
        QFETCH(QByteArrayList, received);
        QFETCH(QStringList, callbackGot);
        QFETCH(QStringList, updates);
        QFETCH(QStringList, warnings);
        QFETCH(bool, closed);

        // The fake's own answers to these two requests never come.
        fake.hold(QStringLiteral("testWithCallback"));
        fake.hold(QStringLiteral("testWithoutCallback"));
        TdClient client;
        QSignalSpy updateSpy(&client, &TdClient::update);
        QList<QJsonObject> got;
        client.send(object(R"({"@type":"testWithCallback"})"), [&got](const QJsonObject &answer) { got.append(answer); });
        client.send(object(R"({"@type":"testWithoutCallback"})"));
        QVERIFY(fake.waitUntilTaken());
        // The start-up update has to arrive before the spy is cleared; coming later, it would be
        // counted among the updates of the row.
        QTRY_VERIFY(!updateSpy.isEmpty()); // updateAuthorizationState of the start
        updateSpy.clear();
        log().clear();

        // The loop copies each text because the placeholders are replaced in place. With a client
        // id of 4, SELF becomes 4 and OTHER becomes 1004, which cannot be this client.
        for (QByteArray text : received) {
            text.replace("SELF", QByteArray::number(client.id()));
            text.replace("OTHER", QByteArray::number(client.id() + 1000));
            fake.pushRaw(text);
        }
        // Objects are handled in order: once the marker is out, the rest was handled.
        fake.push(client.id(), object(R"({"@type":"updateMarker"})"));
        // The emptiness test goes first because last() must not be called on an empty spy. Waiting
        // for the marker also gives rows that expect nothing a definite end, without a fixed
        // delay.
        QTRY_VERIFY(!updateSpy.isEmpty()
                    && updateSpy.last().at(0).toJsonObject().value(QLatin1String("@type")) == QLatin1String("updateMarker"));
        // The marker is the test's own object and must not appear in the comparison with the row.
        updateSpy.removeLast();

        QCOMPARE(typesOf(got), callbackGot);
        QList<QJsonObject> emitted;
        for (const QList<QVariant> &arguments : updateSpy)
            emitted.append(arguments.at(0).toJsonObject());
        QCOMPARE(typesOf(emitted), updates);
        const QStringList logged = log().warnings(QStringLiteral("TdClient"));
        // Comparing the counts first keeps at(i) in range below and catches extra warnings, which
        // the loop would not see.
        QCOMPARE(logged.size(), warnings.size());
        for (int i = 0; i < warnings.size(); ++i)
            QVERIFY2(logged.at(i).startsWith(warnings.at(i)), qPrintable(logged.at(i)));
        QCOMPARE(client.isClosed(), closed);
    }

    // A callback may call send() while its own answer is still being handled. The inner request
    // must get its own number and callback: getOption is 1, getMe 2 and getContacts 3, and the
    // types arrive as "user", then "users".
    void callbackMaySendAgain()
    {
        TdClient client;
        QStringList order;
        client.send(object(R"({"@type":"getMe"})"), [&](const QJsonObject &me) {
            order.append(me.value(QLatin1String("@type")).toString());
            client.send(object(R"({"@type":"getContacts"})"), [&](const QJsonObject &contacts) {
                order.append(contacts.value(QLatin1String("@type")).toString());
            });
        });
        QTRY_COMPARE(order, (QStringList{QStringLiteral("user"), QStringLiteral("users")}));
        QCOMPARE(fake.waitForRequest(QStringLiteral("getContacts")).value(QLatin1String("@extra")).toInteger(), 3);
    }

    // Each row names the request the destructor must send and the other one, which must not be
    // sent at all.
    void destroyingAnOpenClient_data()
    {
        QTest::addColumn<bool>("logOutOnDestroy");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("other");
        QTest::newRow("close") << false << QStringLiteral("close") << QStringLiteral("logOut");
        QTest::newRow("log out") << true << QStringLiteral("logOut") << QStringLiteral("close");
    }

    void destroyingAnOpenClient()
    {
        QFETCH(bool, logOutOnDestroy);
        QFETCH(QString, expected);
        QFETCH(QString, other);

        // The pending answer comes while the destructor waits for the closed state.
        fake.hold(QStringLiteral("getMe"));
        // Runs when the destructor's request reaches the fake. The held getMe answer is released
        // first, so it is queued ahead of the closed state and the destructor has to take it while
        // it waits.
        fake.setHandler(expected, [this](FakeRequest &request) {
            fake.release(QStringLiteral("getMe"));
            request.ok();
            request.setAuthorizationState(object(R"({"@type":"authorizationStateClosing"})"));
            request.setAuthorizationState(object(R"({"@type":"authorizationStateClosed"})"));
        });
        auto client = std::make_unique<TdClient>();
        const int id = client->id();
        bool called = false;
        client->send(object(R"({"@type":"getMe"})"), [&called](const QJsonObject &) { called = true; });
        // The destructor may start only once getMe has reached the fake; otherwise there would be
        // no held answer for the handler to release.
        QVERIFY(!fake.waitForRequest(QStringLiteral("getMe")).isEmpty());
        // Read at destruction, so setting it any time before reset() is enough to choose between
        // close and logOut.
        client->logOutOnDestroy = logOutOnDestroy;

        QElapsedTimer clock;
        clock.start();
        client.reset();
        // The limit lies well below the roughly five seconds after which the destructor gives up,
        // so passing means that the closed state ended the wait.
        QVERIFY2(clock.elapsed() < 3000, "the closed state came at once");

        const QList<QJsonObject> sent = requestsOf(fake, expected, id);
        QCOMPARE(sent.size(), 1);
        // Unlike requests made through send(), the closing request carries no number, so its
        // answer cannot be matched to a callback.
        QVERIFY(!sent.first().contains(QLatin1String("@extra")));
        QVERIFY(requestsOf(fake, other, id).isEmpty());
        // The destructor must have taken what was queued up to the closed state, leaving nothing
        // behind for a later client to receive.
        QCOMPARE(fake.queued(), 0);
        // The getMe answer was taken during destruction, but its callback must not run, since the
        // owner may already be partly destroyed by then.
        QVERIFY(!called);
        QVERIFY(log().warnings(QStringLiteral("TdClient")).isEmpty());
    }

    void destroyingAClosedClientSendsNothing()
    {
        auto client = std::make_unique<TdClient>();
        const int id = client->id();
        fake.setAuthorizationState(id, object(R"({"@type":"authorizationStateClosed"})"));
        // The client has to handle the closed state before it is destroyed. Without this wait the
        // destructor could still see an open client and send a close request.
        QTRY_VERIFY(client->isClosed());
        QElapsedTimer clock;
        clock.start();
        client.reset();
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY(requestsOf(fake, QStringLiteral("close"), id).isEmpty());
        QVERIFY(requestsOf(fake, QStringLiteral("logOut"), id).isEmpty());
    }

    void clientThatNeverClosesIsGivenUp()
    {
        // The real half-second waits of the destructor, and a closed state of another
        // client arriving during them, which must not end the wait.
        fake.setReceiveWaitLimit(0);
        fake.setClosesOnRequest(false);
        fake.hold(QStringLiteral("getMe"));
        auto client = std::make_unique<TdClient>();
        const int id = client->id();
        // The handler answers the request but sends no closed state for this client, so the
        // destructor's own time limit has to end the wait. The pushed closed state belongs to id +
        // 1.
        fake.setHandler(QStringLiteral("close"), [this, id](FakeRequest &request) {
            fake.release(QStringLiteral("getMe"));
            request.ok();
            fake.push(id + 1, object(R"({"@type":"updateAuthorizationState","authorization_state":{"@type":"authorizationStateClosed"}})"));
        });
        bool called = false;
        client->send(object(R"({"@type":"getMe"})"), [&called](const QJsonObject &) { called = true; });
        QVERIFY(!fake.waitForRequest(QStringLiteral("getMe")).isEmpty());

        QElapsedTimer clock;
        clock.start();
        client.reset();
        const qint64 elapsed = clock.elapsed();
        // Giving up takes about 5000 ms; the lower bound leaves 100 ms for timer inaccuracy and
        // the upper one leaves room for a slow machine. Had the other client's closed state ended
        // the wait, the time would be far below 4900.
        QVERIFY2(elapsed >= 4900 && elapsed < 7600, qPrintable(QString::number(elapsed)));
        QCOMPARE(requestsOf(fake, QStringLiteral("close"), id).size(), 1);
        // The released getMe answer and the other client's update must both have been taken during
        // the wait.
        QCOMPARE(fake.queued(), 0);
        QVERIFY(!called);
    }

    // After abandon() the client still takes its objects and notices the closed state, but runs no
    // callback, emits no update and logs no error.
    void abandonedClientRunsNothing()
    {
        fake.hold(QStringLiteral("getMe"));
        TdClient client;
        QSignalSpy updateSpy(&client, &TdClient::update);
        bool called = false;
        client.send(object(R"({"@type":"getMe"})"), [&called](const QJsonObject &) { called = true; });
        QVERIFY(!fake.waitForRequest(QStringLiteral("getMe")).isEmpty());
        // Lets the start-up update through before clearing, so that any later entry in the spy
        // must have been emitted after abandon().
        QTRY_VERIFY(!updateSpy.isEmpty());
        updateSpy.clear();

        client.abandon();
        // One object for each path that has to stay quiet: a callback's answer, an update and an
        // error without a number. The closed state goes last, so seeing it proves that the three
        // were handled.
        fake.release(QStringLiteral("getMe"));
        fake.push(client.id(), object(R"({"@type":"updateOption","name":"x"})"));
        fake.push(client.id(), object(R"({"@type":"error","code":500,"message":"late"})"));
        fake.setAuthorizationState(client.id(), object(R"({"@type":"authorizationStateClosed"})"));
        // The closed state is still noticed, after everything before it was handled.
        QTRY_VERIFY(client.isClosed());
        QVERIFY(!called);
        QVERIFY(updateSpy.isEmpty());
        QVERIFY(log().warnings(QStringLiteral("TdClient")).isEmpty());
    }

    // Rows for the two classifying functions, which work on a plain object and need no client.
    void typeTests_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("closed");
        QTest::newRow("error") << QByteArray(R"({"@type":"error","code":1})") << true << false;
        QTest::newRow("ok") << QByteArray(R"({"@type":"ok"})") << false << false;
        // A "code" field alone does not make an error; the type decides.
        QTest::newRow("no type") << QByteArray(R"({"code":1})") << false << false;
        QTest::newRow("closed")
            << QByteArray(R"({"@type":"updateAuthorizationState","authorization_state":{"@type":"authorizationStateClosed"}})")
            << false << true;
        // Closing is an intermediate state. Taking it for closed would end the destructor's wait
        // before the real closed state had come.
        QTest::newRow("closing")
            << QByteArray(R"({"@type":"updateAuthorizationState","authorization_state":{"@type":"authorizationStateClosing"}})")
            << false << false;
        // The nested state matches, but the outer type does not, so both levels have to be
        // checked.
        QTest::newRow("closed state outside an update")
            << QByteArray(R"({"@type":"updateOption","authorization_state":{"@type":"authorizationStateClosed"}})")
            << false << false;
    }

    void typeTests()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, error);
        QFETCH(bool, closed);
        const QJsonObject o = QJsonDocument::fromJson(json).object();
        // Both functions are checked on each row, which also shows that a closed state is not
        // taken for an error, nor an error for a closed state.
        QCOMPARE(isTdError(o), error);
        QCOMPARE(isAuthorizationClosed(o), closed);
    }
};

QUILLOR_TEST_MAIN(TestTdClient)
#include "tst_tdclient.moc"
