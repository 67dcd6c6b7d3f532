/*
 * Checks how TelegramConnection turns getChatHistory pages into the records delivered by its
 * history and olderHistory signals. A test fills a FakeWorld with messages, start() signs a
 * session in on it, and a load is then requested and its signal awaited. Pages run from newest to
 * oldest and begin with the message they are asked from, so neighbouring pages overlap by one,
 * while the records come out oldest first. A message number fixes the id, date, sender and text
 * together, which lets the expected results be written as ranges of numbers.
 */
#include "support/TestMain.h"

#include "MessageSession.h"
#include "TestJson.h"
#include "faketd/FakeMessages.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <memory>

namespace {

using S = MessageSession;

// Message ids from Telegram's servers are multiples of 2^20 in TDLib. The ids written out in JSON
// below follow this too: 1048576, 3145728 and 7340032 are messages 1, 3 and 7.
const qint64 step = 1 << 20;

// Message number n of a chat: id n * 2^20, dated 1700000000 + n; even numbers are the
// account's own, odd ones Cleo's.
QJsonObject numbered(qint64 chat, int n, const QJsonObject &content)
{
    const bool mine = n % 2 == 0;
    return FakeMessages::message(chat, n * step, FakeMessages::userSender(mine ? S::me : S::cleo), content,
                                 1700000000 + n, mine);
}

// checkRecords() rebuilds this text from the id, so the two have to change together.
QJsonObject text(qint64 chat, int n)
{
    return numbered(chat, n, FakeMessages::textContent(QStringLiteral("message %1").arg(n)));
}

// A service message takes up a place in a page but yields no record, which is how the tests make
// pages that are full yet bring little.
QJsonObject service(qint64 chat, int n)
{
    return numbered(chat, n, FakeMessages::serviceContent("messageChatAddMembers"));
}

QList<qint64> idsOf(const QJsonArray &records)
{
    QList<qint64> ids;
    for (const QJsonValue &record : records)
        ids.append(record.toObject().value("id").toInteger());
    return ids;
}

// Both ends of a range are included: {{12, 30}, {46, 50}} gives 19 + 5 = 24 ids. A range that ends
// before it starts, such as {1, 0}, gives none, and the empty chat row relies on that.
QList<qint64> numbers(std::initializer_list<std::pair<int, int>> ranges)
{
    QList<qint64> ids;
    for (const auto &range : ranges) {
        for (int n = range.first; n <= range.second; ++n)
            ids.append(n * step);
    }
    return ids;
}

}

class TestHistory : public QObject
{
    Q_OBJECT

    std::unique_ptr<MessageSession> session;

    // The session keeps ownership, so the pointer is good from start() until cleanup().
    TelegramConnection *connection() const { return session->connection.get(); }

    void start(const FakeWorld &world)
    {
        session = std::make_unique<MessageSession>(world);
        QVERIFY(session->signIn());
    }

    // The starting points of the pages in the order they were asked. Zero stands for the newest
    // message, and a later value shows where paging went on.
    QList<qint64> requestedFrom() const
    {
        QList<qint64> from;
        for (const QJsonObject &request : session->fake.requests("getChatHistory"))
            from.append(request.value("from_message_id").toInteger());
        return from;
    }

    // Each record against the message it was made from.
    static void checkRecords(const QJsonArray &records)
    {
        for (const QJsonValue &value : records) {
            const QJsonObject record = value.toObject();
            // The number comes back out of the id, as 7340032 / 1048576 = 7, and the other
            // expected values follow from it.
            const qint64 n = record.value("id").toInteger() / step;
            const bool mine = n % 2 == 0;
            QCOMPARE(record.value("nombre").toString(), mine ? QStringLiteral("Ada Test") : QStringLiteral("Cleo Sample"));
            QCOMPARE(record.value("texto").toString(), QStringLiteral("message %1").arg(n));
            QCOMPARE(record.value("saliente").toBool(), mine);
            QCOMPARE(record.value("editado").toBool(), false);
            QCOMPARE(record.value("fecha").toDouble(), 1700000000.0 + n);
            // A plain text message has an empty media object rather than no media key.
            QCOMPARE(TestJson::compact(record.value("media")), QByteArray("{}"));
        }
    }

private Q_SLOTS:
    // Qt Test runs this after each test function, also after a failed one, so no session outlives
    // its test.
    void cleanup() { session.reset(); }

    // Pages are asked while at most 19 records are gathered; service messages make none.
    void pagesUntilEnoughRecords()
    {
        FakeWorld world = MessageSession::world();
        // From the newest down, the chat holds 5 texts, 15 service messages and 30 texts.
        for (int n = 1; n <= 30; ++n)
            world.messages.add(text(S::group, n));
        for (int n = 31; n <= 45; ++n)
            world.messages.add(service(S::group, n));
        for (int n = 46; n <= 50; ++n)
            world.messages.add(text(S::group, n));
        start(world);

        QSignalSpy history(connection(), &TelegramConnection::history);
        QSignalSpy failed(connection(), &TelegramConnection::historyFailed);
        connection()->loadHistory(QString::number(S::group));
        QTRY_COMPARE(history.size(), 1);

        // The first page brings 5 records among 15 service messages, the second 19 more.
        QCOMPARE(requestedFrom(), (QList<qint64>{0, 31 * step}));
        for (const QJsonObject &request : session->fake.requests("getChatHistory")) {
            QCOMPARE(request.value("chat_id").toInteger(), S::group);
            QCOMPARE(request.value("offset").toInt(), 0);
            QCOMPARE(request.value("limit").toInt(), 20);
            QCOMPARE(request.value("only_local").toBool(), false);
        }
        QCOMPARE(history.first().at(0).toString(), QString::number(S::group));
        const QJsonArray records = history.first().at(1).toJsonArray();
        // The second page runs from 31 down to 12 and repeats message 31, so 30 to 12 give its 19
        // records. With 5 + 19 = 24 gathered, no third page is asked.
        QCOMPARE(idsOf(records), numbers({{12, 30}, {46, 50}}));
        checkRecords(records);
        // The newest id is kept apart from the records and is what markRead() reports later.
        QCOMPARE(session->probe->lastMessageIds().value(S::group), 50 * step);
        QCOMPARE(failed.size(), 0);
    }

    // Short pages, gaps in the ids and deleted messages: paging goes on from the oldest seen.
    void gapsAndDeletedMessages()
    {
        FakeWorld world = MessageSession::world();
        for (int n = 1; n <= 40; ++n)
            world.messages.add(text(S::group, n));
        // The fake now returns at most 7 messages a page although 20 are asked for, so a short
        // page must not be taken for the end of the history.
        world.messages.historyPageLimit = 7;
        start(world);
        QList<qint64> gone = numbers({{20, 22}, {35, 39}});
        FakeMessages::remove(session->fake, session->clientId, S::group, gone);
        QSignalSpy deleted(connection(), &TelegramConnection::messagesDeleted);
        // The deletion has to reach the connection before the load begins, or the two would mix.
        QTRY_COMPARE(deleted.size(), 1);

        QSignalSpy history(connection(), &TelegramConnection::history);
        connection()->loadHistory(QString::number(S::group));
        QTRY_COMPARE(history.size(), 1);
        // Page one holds 40 and 34 to 29, seven records. The next two repeat their first message
        // and add six each: 28 to 23, then 19 to 14. That makes 19, just low enough for one more
        // page, which adds 13 to 8 and ends at 25.
        QCOMPARE(requestedFrom(), (QList<qint64>{0, 29 * step, 23 * step, 14 * step}));
        const QJsonArray records = history.first().at(1).toJsonArray();
        QCOMPARE(idsOf(records), numbers({{8, 19}, {23, 34}, {40, 40}}));
        checkRecords(records);
    }

    // A chat of service messages only: six pages at most, no records, yet read up to the newest.
    void serviceMessagesOnly()
    {
        FakeWorld world = MessageSession::world();
        for (int n = 1; n <= 200; ++n)
            world.messages.add(service(S::group, n));
        start(world);

        QSignalSpy history(connection(), &TelegramConnection::history);
        connection()->loadHistory(QString::number(S::group));
        QTRY_COMPARE(history.size(), 1);
        QCOMPARE(history.first().at(1).toJsonArray(), QJsonArray());
        // Each page of 20 repeats one message, so the start moves by 19: 200 to 181, then 181 to
        // 162, and so on. The sixth page ends at 86, and the older messages are not asked for.
        QCOMPARE(requestedFrom(), (QList<qint64>{0, 181 * step, 162 * step, 143 * step, 124 * step, 105 * step}));
        QCOMPARE(session->probe->lastMessageIds().value(S::group), 200 * step);
        // Nothing was shown, yet the chat can be marked read, because the newest id was noted from
        // the service messages.
        connection()->markRead(QString::number(S::group));
        QCOMPARE(TestJson::compact(session->fake.waitForRequest("viewMessages").value("message_ids")),
                 TestJson::compact(QJsonArray{200 * step}));
    }

    void shortChats_data()
    {
        // The newest record expected is number count, so a row gives just the oldest one and the
        // number of page requests.
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("oldestShown");
        // One empty page ends the load. The expected range of 1 to 0 holds no ids.
        QTest::newRow("empty chat") << 0 << 1 << 1;
        // The second page holds only the message it starts from.
        QTest::newRow("three messages") << 3 << 2 << 1;
        // Twenty records are enough.
        QTest::newRow("a full first page") << 45 << 1 << 26;
    }

    void shortChats()
    {
        QFETCH(int, count);
        QFETCH(int, requests);
        QFETCH(int, oldestShown);
        FakeWorld world = MessageSession::world();
        for (int n = 1; n <= count; ++n)
            world.messages.add(text(S::channel, n));
        start(world);

        QSignalSpy history(connection(), &TelegramConnection::history);
        connection()->loadHistory(QString::number(S::channel));
        QTRY_COMPARE(history.size(), 1);
        // For the row of 45 messages the page covers 45 down to 26, exactly 20 records, so the
        // single request suffices.
        QCOMPARE(idsOf(history.first().at(1).toJsonArray()), numbers({{oldestShown, count}}));
        QCOMPARE(session->fake.requests("getChatHistory").size(), requests);
    }

    // In a private chat only what users sent is shown; the chat is made first.
    void privateChat()
    {
        FakeWorld world = MessageSession::world();
        // Four messages, one for each case: sent by the other user, sent in the name of a chat,
        // sent by the account, and a service message. The first and third become records.
        world.messages.add(FakeMessages::message(S::ben, 1 * step, FakeMessages::userSender(S::ben),
                                                 FakeMessages::textContent("hi"), 1700000001, false));
        world.messages.add(FakeMessages::message(S::ben, 2 * step, FakeMessages::chatSender(S::channel),
                                                 FakeMessages::textContent("forwarded as a chat"), 1700000002, false));
        world.messages.add(FakeMessages::message(S::ben, 3 * step, FakeMessages::userSender(S::me),
                                                 FakeMessages::textContent("hello"), 1700000003, true));
        world.messages.add(FakeMessages::message(S::ben, 4 * step, FakeMessages::userSender(S::ben),
                                                 FakeMessages::serviceContent("messageScreenshotTaken"), 1700000004,
                                                 false));
        start(world);

        QSignalSpy history(connection(), &TelegramConnection::history);
        connection()->loadHistory(QString::number(S::ben));
        QTRY_COMPARE(history.size(), 1);
        // One request makes the chat, and the history is then asked with the user's id as the chat
        // id.
        QCOMPARE(session->fake.requests("createPrivateChat").size(), 1);
        QCOMPARE(session->fake.requests("createPrivateChat").first().value("user_id").toInteger(), S::ben);
        QCOMPARE(session->fake.requests("createPrivateChat").first().value("force").toBool(), false);
        QCOMPARE(session->fake.requests("getChatHistory").first().value("chat_id").toInteger(), S::ben);
        QCOMPARE(history.first().at(0).toString(), QStringLiteral("1001"));
        // The expected text is parsed and written again before the comparison, so its line breaks
        // and spacing do not count.
        QCOMPARE(TestJson::compact(history.first().at(1).toJsonArray()),
                 TestJson::compact(QJsonDocument::fromJson(R"j([
                     {"id":1048576,"nombre":"Ben Example","texto":"hi","saliente":false,"editado":false,
                      "fecha":1700000001,"media":{}},
                     {"id":3145728,"nombre":"Ada Test","texto":"hello","saliente":true,"editado":false,
                      "fecha":1700000003,"media":{}}])j")
                             .array()));
        // The newest id is that of message 4, although it yields no record.
        QCOMPARE(session->probe->lastMessageIds().value(S::ben), 4 * step);
    }

    void privateChatRefused()
    {
        start(MessageSession::world());
        QSignalSpy history(connection(), &TelegramConnection::history);
        QSignalSpy failed(connection(), &TelegramConnection::historyFailed);
        connection()->loadHistory("4242");
        // Waiting here makes sure the refused request was sent before the second load starts.
        QVERIFY(!session->fake.waitForRequest("createPrivateChat").isEmpty());
        // A later load of another chat comes through, the refused one never.
        connection()->loadHistory(QString::number(S::group));
        QTRY_COMPARE(history.size(), 1);
        QCOMPARE(history.first().at(0).toString(), QString::number(S::group));
        // The single page request belongs to the group. The refused load ended before asking for a
        // page, and it sends no historyFailed either.
        QCOMPARE(session->fake.requests("getChatHistory").size(), 1);
        QCOMPARE(failed.size(), 0);
    }

    // A photo sent as part of an album and edited later.
    void mediaRecord()
    {
        FakeWorld world = MessageSession::world();
        QJsonObject message = FakeMessages::message(
            S::group, 7 * step, FakeMessages::userSender(S::me),
            FakeMessages::photoContent(FakeMessages::remoteFile(31, 100), 1280, 960, "trip"), 1700000500, true);
        // The album id is a string because it is above 2^53, where a double no longer holds every
        // integer: this odd number would be rounded to an even one.
        message.insert("media_album_id", "13837096301437891");
        // An edit date makes the record's editado true, while fecha stays the sending date.
        message.insert("edit_date", 1700000600);
        world.messages.add(message);
        start(world);

        QSignalSpy history(connection(), &TelegramConnection::history);
        connection()->loadHistory(QString::number(S::group));
        QTRY_COMPARE(history.size(), 1);
        // The photo is given a single size, so the preview and the full picture name the same
        // file, 31, with the same dimensions. The caption appears twice, alone in media and after
        // the [Photo] label in texto.
        QCOMPARE(TestJson::compact(history.first().at(1).toJsonArray()),
                 TestJson::compact(QJsonDocument::fromJson(R"j([
                     {"id":7340032,"nombre":"Ada Test","texto":"[Photo] trip","saliente":true,"editado":true,
                      "fecha":1700000500,
                      "media":{"caption":"trip","kind":"photo","width":1280,"height":960,"fileId":31,"fullFileId":31,
                               "fullWidth":1280,"fullHeight":960,"mini":"","album":"13837096301437891"}}])j")
                             .array()));
    }

    // Older pages never hold the message they start from, and end empty.
    void olderPages()
    {
        FakeWorld world = MessageSession::world();
        for (int n = 1; n <= 30; ++n)
            world.messages.add(text(S::group, n));
        start(world);

        QSignalSpy older(connection(), &TelegramConnection::olderHistory);
        QSignalSpy history(connection(), &TelegramConnection::history);
        QSignalSpy failed(connection(), &TelegramConnection::historyFailed);
        connection()->loadOlderHistory(QString::number(S::group), 25 * step);
        QTRY_COMPARE(older.size(), 1);
        QCOMPARE(older.first().at(0).toString(), QString::number(S::group));
        QCOMPARE(idsOf(older.first().at(1).toJsonArray()), numbers({{1, 24}}));
        checkRecords(older.first().at(1).toJsonArray());
        // The first page, 25 down to 6, loses message 25 and leaves 19 records, one too few to
        // stop. The second starts at 6 and adds 5 to 1, which makes 24.
        QCOMPARE(requestedFrom(), (QList<qint64>{25 * step, 6 * step}));

        // Nothing is older than message 1. The page holds just that message, it is dropped, and
        // the signal still comes with an empty array.
        connection()->loadOlderHistory(QString::number(S::group), 1 * step);
        QTRY_COMPARE(older.size(), 2);
        QCOMPARE(older.at(1).at(1).toJsonArray(), QJsonArray());
        // Older pages arrive through their own signal and leave history silent.
        QCOMPARE(history.size(), 0);
        // The end of the history is not a failure.
        QCOMPARE(failed.size(), 0);
    }

    // Histories and files written in a world file, as used to run the program on the fake.
    void worldFile()
    {
        // Histories are keyed by the chat id written as a string. The photo refers to file 5 by
        // its id, and the files list describes that file.
        const QJsonObject json = QJsonDocument::fromJson(R"j({
            "histories": {"-1001234567890": [
                {"@type": "message", "id": 1048576, "sender_id": {"@type": "messageSenderUser", "user_id": 1002},
                 "date": 1700000001, "content": {"@type": "messageText", "text": {"text": "first"}}},
                {"@type": "message", "id": 2097152, "sender_id": {"@type": "messageSenderUser", "user_id": 1002},
                 "date": 1700000002, "content": {"@type": "messagePhoto", "caption": {"text": ""},
                    "photo": {"sizes": [{"width": 64, "height": 48, "photo": {"id": 5}}]}}}]},
            "files": [{"@type": "file", "id": 5, "size": 10, "local": {"path": "", "is_downloading_completed": false}}]
        })j").object();
        FakeWorld world = FakeWorld::fromJson(json);
        const FakeWorld extra = MessageSession::world();
        // The JSON has neither chats nor users, so these come from the session's world, which
        // knows the group and the people signed in. The histories and files stay as parsed.
        world.chats = extra.chats;
        world.users = extra.users;
        start(world);

        QSignalSpy history(connection(), &TelegramConnection::history);
        QSignalSpy ready(connection(), &TelegramConnection::fileReady);
        connection()->loadHistory(QString::number(S::group));
        QTRY_COMPARE(history.size(), 1);
        const QJsonArray records = history.first().at(1).toJsonArray();
        QCOMPARE(idsOf(records), numbers({{1, 2}}));
        QCOMPARE(records.at(0).toObject().value("texto").toString(), QStringLiteral("first"));
        // With an empty caption the label stands alone, with no space after it.
        QCOMPARE(records.at(1).toObject().value("texto").toString(), QStringLiteral("[Photo]"));
        const int fileId = records.at(1).toObject().value("media").toObject().value("fileId").toInt();
        QCOMPARE(fileId, 5);
        // The file is listed as not downloaded and without a path, so the path reported by
        // fileReady must come from the download, and the file must exist by then.
        connection()->downloadFile(fileId);
        QTRY_COMPARE(ready.size(), 1);
        QCOMPARE(ready.first().at(0).toInt(), 5);
        QVERIFY(QFile::exists(ready.first().at(1).toString()));
    }

    // An error answer ends the load with what was gathered, followed by the failure notice.
    void pageFails_data()
    {
        // failingPage counts from 1, and delivered holds the ids gathered before the failure: none
        // when the first page fails, the five of page one when the second does.
        QTest::addColumn<bool>("older");
        QTest::addColumn<int>("failingPage");
        QTest::addColumn<QList<qint64>>("delivered");
        QTest::newRow("newest history, second page fails") << false << 2 << numbers({{36, 40}});
        QTest::newRow("newest history, first page fails") << false << 1 << QList<qint64>();
        QTest::newRow("older page, first page fails") << true << 1 << QList<qint64>();
        QTest::newRow("older page, second page fails") << true << 2 << numbers({{36, 40}});
    }

    void pageFails()
    {
        QFETCH(bool, older);
        QFETCH(int, failingPage);
        QFETCH(QList<qint64>, delivered);

        // Numbers 36 to 40 and 16 to 20 are texts, the rest service messages. Five records are too
        // few to stop, which is what makes the connection ask for a second page.
        FakeWorld world = MessageSession::world();
        // The first page, 40 down to 21, brings five records; the second would bring more.
        for (int n = 1; n <= 40; ++n)
            world.messages.add(n > 35 || (n > 15 && n <= 20) ? text(S::group, n) : service(S::group, n));
        start(world);

        // A single list takes the events of all three signals, because their order matters: the
        // records must come before the failure notice.
        QStringList events;
        QJsonArray records;
        connect(connection(), &TelegramConnection::history, this, [&](const QString &id, const QJsonArray &messages) {
            events.append("history " + id);
            records = messages;
        });
        connect(connection(), &TelegramConnection::olderHistory, this,
                [&](const QString &id, const QJsonArray &messages) {
                    events.append("olderHistory " + id);
                    records = messages;
                });
        connect(connection(), &TelegramConnection::historyFailed, this,
                [&](const QString &id, bool isOlder, const QString &error) {
                    events.append(QStringLiteral("historyFailed %1 %2 %3").arg(id).arg(isOlder).arg(error));
                });

        const QString group = QString::number(S::group);
        // The failure is set before the load, so that it meets the first request.
        if (failingPage == 1)
            session->fake.fail("getChatHistory", 500, "Request aborted");
        // Message 41 does not exist, so the older load also begins with 40 and both directions
        // expect the same ids.
        if (older)
            connection()->loadOlderHistory(group, 41 * step);
        else
            connection()->loadHistory(group);
        // The first answer is on its way; the next page, when asked, fails.
        if (failingPage == 2)
            session->fake.fail("getChatHistory", 500, "Request aborted");
        // Two events end each row: the records, even when there are none, and the notice.
        QTRY_COMPARE(events.size(), 2);

        // The notice carries the chat, the direction as 0 or 1, and the error message with its
        // code in brackets.
        QCOMPARE(events, (QStringList{(older ? "olderHistory " : "history ") + group,
                                      QStringLiteral("historyFailed %1 %2 Request aborted (500)").arg(group).arg(older)}));
        QCOMPARE(idsOf(records), delivered);
        // The failed page is the last one asked: the load neither repeats it nor goes on past it.
        QCOMPARE(session->fake.requests("getChatHistory").size(), failingPage);
    }
};

QUILLOR_TEST_MAIN(TestHistory)
#include "tst_history.moc"
