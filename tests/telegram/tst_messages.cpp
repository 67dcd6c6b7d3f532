/*
 * Drives a TelegramConnection against a fake TDLib and checks which requests it sends and which
 * signals it emits for messages, edits, deletions, typing, files and drafts. A test prepares a
 * FakeWorld if it needs one, calls start() to sign in, attaches signal spies, then pushes updates
 * or calls the connection. settle() sends a marker through the same update stream, which makes it
 * possible to check that a signal did not come. The probe reads and changes the model's own state,
 * such as the newest message ids and the drafts. Each test function and each data row works on a
 * session of its own.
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

// Distance between neighbouring message ids: 1 << 20 is 1048576, and the fake numbers its messages
// with multiples of it. Ids in between, such as 3 * step + 1, belong to messages still being sent.
// The qint64 type matters because QCOMPARE wants the same type on both sides and toInteger()
// returns qint64.
const qint64 step = 1 << 20;

// The date is fixed at 1700000123, and newMessage() expects exactly that value back in the signal.
// Tests that let the fake number the message pass 0 as id.
QJsonObject textMessage(qint64 chatId, qint64 id, const QJsonObject &sender, const QString &text, bool outgoing = false)
{
    return FakeMessages::message(chatId, id, sender, FakeMessages::textContent(text), 1700000123, outgoing);
}

// Works on a copy, so the caller's object stays as it was. The type goes in last and would replace
// a "@type" already among the fields.
QJsonObject typed(const QString &type, const QJsonObject &fields)
{
    QJsonObject object = fields;
    object.insert("@type", type);
    return object;
}

}

// Qt Test runs the private slots; a slot ending in _data fills the table for the slot of the same
// name and is not a test itself. The helpers above the slots section are kept out of it so that
// they are not run as tests. No session exists until a test calls start(), so connection(), push()
// and settle() may only be used after that.
class TestMessages : public QObject
{
    Q_OBJECT

    std::unique_ptr<MessageSession> session;

    // The session keeps ownership. The pointer must not be held past cleanup() or another start(),
    // as both destroy the session it came from.
    TelegramConnection *connection() const { return session->connection.get(); }

    // The client id is read at each call, so an update goes to the session's current client. What
    // the update causes is to be checked only after settle() or a QTRY_ macro.
    void push(const QJsonObject &update) { session->fake.push(session->clientId, update); }

    // Every update pushed before has been handled once this returns.
    void settle()
    {
        // Static, so the count runs on through all tests and rows: the first barrier is -101, the
        // next -102. A number is not used twice, and the negative range keeps barriers apart from
        // the files of the tests.
        static int barrier = -100;
        const int id = --barrier;
        // The spy has to be connected before the push, or the barrier's signal could be missed.
        // fileReady suits the purpose because finished files are reported even while signed out,
        // which quietBeforeSignIn() relies on.
        QSignalSpy ready(connection(), &TelegramConnection::fileReady);
        push(typed("updateFile", {{"file", QJsonObject{{"id", id},
                                                       {"local", QJsonObject{{"is_downloading_completed", true},
                                                                             {"path", "barrier"}}}}}}));
        // Runs the event loop until this very barrier shows up. Looking for the id instead of
        // counting signals matters because a real download may finish in the same stretch.
        QVERIFY(QTest::qWaitFor([&] {
            for (const QList<QVariant> &args : ready) {
                if (args.at(0).toInt() == id)
                    return true;
            }
            return false;
        }));
    }

    // fileReady arguments without the barriers of settle().
    static QList<QList<QVariant>> filesReady(const QSignalSpy &spy)
    {
        QList<QList<QVariant>> result;
        for (const QList<QVariant> &args : spy) {
            // Barriers are -101 and lower, so the sign alone tells them apart. A file used in a
            // test needs an id of 0 or more, otherwise it would vanish from the result.
            if (args.at(0).toInt() >= 0)
                result.append(args);
        }
        return result;
    }

    // The world has to be complete before this call; tests that change the server later do so
    // through session->fake. Spies must be created afterwards, because they attach to the
    // connection of the new session.
    void start(const FakeWorld &world = MessageSession::world())
    {
        session = std::make_unique<MessageSession>(world);
        QVERIFY(session->signIn());
    }

private Q_SLOTS:
    // Qt Test calls this after every test function and every data row, also after a failed one, so
    // no model state or pending update carries over to the next.
    void cleanup() { session.reset(); }

    // For rows with shown set to false the title, name, text and notify columns are only fillers,
    // as newMessage() returns before it looks at them. Each id lies above 2 * step, the newest id
    // that newMessage() stores beforehand, so the rise can be seen in every row.
    void newMessage_data()
    {
        QTest::addColumn<QJsonObject>("message");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("notify");

        const QJsonObject ben = FakeMessages::userSender(S::ben);
        QTest::newRow("private, incoming")
            << textMessage(S::ben, 5 * step, ben, "hello") << true << "Ben Example" << "Ben Example" << "hello" << true;
        // The title names the chat and the name its sender, so for an own message in a private
        // chat the two differ.
        QTest::newRow("private, outgoing carries the own name")
            << textMessage(S::ben, 6 * step, FakeMessages::userSender(S::me), "hi Ben", true) << true << "Ben Example"
            << "Ada Test" << "hi Ben" << true;
        // The entity covers offset 0, length 3, that is the whole of "f()". The expected text has
        // the fences written back around it, since the signal carries plain text with markers and
        // no entities.
        QTest::newRow("private, code block")
            << FakeMessages::message(S::ben, 7 * step, ben,
                                     FakeMessages::textContent("f()", QJsonArray{QJsonObject{
                                                                          {"offset", 0}, {"length", 3},
                                                                          {"type", QJsonObject{{"@type", "textEntityTypePre"}}}}}),
                                     1700000123, false)
            << true << "Ben Example" << "Ben Example" << "```\nf()\n```" << true;
        QTest::newRow("group, member's message")
            << textMessage(S::group, 8 * step, FakeMessages::userSender(S::cleo), "picnic?") << true << "Weekend plans"
            << "Cleo Sample" << "picnic?" << true;
        // An unknown sender does not hold the message back; the name is made from the id, here
        // "User 4321".
        QTest::newRow("group, message from someone the model does not know")
            << textMessage(S::group, 8 * step, FakeMessages::userSender(4321), "new here") << true << "Weekend plans"
            << "User 4321" << "new here" << true;
        // Muting affects only the last argument: the message is still signalled in full.
        QTest::newRow("muted group does not alert")
            << textMessage(S::quietGroup, 9 * step, FakeMessages::userSender(S::cleo), "shh") << true << "Quiet club"
            << "Cleo Sample" << "shh" << false;
        // The sender is the chat itself, so the channel's title serves as both title and name. No
        // alert is expected for it.
        QTest::newRow("channel post signed by the channel")
            << textMessage(S::channel, 10 * step, FakeMessages::chatSender(S::channel), "headline") << true
            << "Daily news" << "Daily news" << "headline" << false;
        // A sender chat that cannot be looked up gets the name "Anonymous", unlike an unknown
        // user, whose id is shown.
        QTest::newRow("group, posted by an unknown chat")
            << textMessage(S::group, 11 * step, FakeMessages::chatSender(-1007777777777), "anon") << true
            << "Weekend plans" << "Anonymous" << "anon" << true;
        // The text is a summary: a tag for the kind of content followed by the caption. The
        // picture's own data travels in the media argument.
        QTest::newRow("photo") << FakeMessages::message(S::ben, 12 * step, ben,
                                                        FakeMessages::photoContent(FakeMessages::remoteFile(3, 10), 640,
                                                                                   480, "look"),
                                                        1700000123, false)
                               << true << "Ben Example" << "Ben Example" << "[Photo] look" << true;
        // Messages in the account's chat with itself are dropped from the signal, yet newMessage()
        // still expects their id to be recorded.
        QTest::newRow("own chat is not shown")
            << textMessage(S::me, 13 * step, FakeMessages::userSender(S::me), "note to self", true) << false << ""
            << "" << "" << false;
        // Without a known group there is no title to show, so the message is held back. This
        // differs from an unknown sender in a known group, which is shown.
        QTest::newRow("group the model does not know")
            << textMessage(S::unknownGroup, 14 * step, FakeMessages::userSender(S::cleo), "who?") << false << "" << ""
            << "" << false;
        // In a private chat a chat as sender is not accepted, while the group rows above show such
        // a message.
        QTest::newRow("private chat, posted by a chat")
            << textMessage(S::ben, 15 * step, FakeMessages::chatSender(S::group), "odd") << false << "" << "" << ""
            << false;
        // Content that has no text form gives no signal, even from a known member of a known
        // group.
        QTest::newRow("service message")
            << FakeMessages::message(S::group, 16 * step, FakeMessages::userSender(S::cleo),
                                     FakeMessages::serviceContent("messageChatChangeTitle"), 1700000123, false)
            << false << "" << "" << "" << false;
    }

    void newMessage()
    {
        QFETCH(QJsonObject, message);
        QFETCH(bool, shown);
        QFETCH(QString, title);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, notify);

        start();
        const qint64 chatId = message.value("chat_id").toInteger();
        const qint64 id = message.value("id").toInteger();
        // Stores a lower id first, so the later check proves that the update raised it and not
        // merely that some value was set.
        session->probe->lastMessageIds().insert(chatId, 2 * step);
        QSignalSpy spy(connection(), &TelegramConnection::newMessage);
        push(typed("updateNewMessage", {{"message", message}}));
        // Needed most for the rows that are not shown: only after the barrier does an empty spy
        // mean that no signal was sent.
        settle();

        // Shown or not, the chat's newest message id rises.
        QCOMPARE(session->probe->lastMessageIds().value(chatId), id);
        QCOMPARE(spy.size(), shown ? 1 : 0);
        if (!shown)
            return;
        const QList<QVariant> args = spy.first();
        // The chat id travels as a string, while the message id and the date are 64-bit numbers.
        QCOMPARE(args.at(0).toString(), QString::number(chatId));
        QCOMPARE(args.at(1).toString(), title);
        QCOMPARE(args.at(2).toString(), name);
        QCOMPARE(args.at(3).toString(), text);
        QCOMPARE(args.at(4).toBool(), message.value("is_outgoing").toBool());
        QCOMPARE(args.at(5).toLongLong(), id);
        QCOMPARE(args.at(6).toLongLong(), 1700000123);
        QCOMPARE(args.at(7).toBool(), notify);
        // Compares with what messageMedia() itself returns, so this checks that the media is
        // passed on unchanged, not what it holds. albumReachesTheWindow() pins down actual values.
        QCOMPARE(TestJson::compact(args.at(8).toJsonObject()), TestJson::compact(TelegramConnection::messageMedia(message)));
    }

    void albumReachesTheWindow()
    {
        start();
        QJsonObject message = FakeMessages::message(
            S::ben, 3 * step, FakeMessages::userSender(S::ben),
            FakeMessages::photoContent(FakeMessages::remoteFile(3, 10), 640, 480), 1700000123, false);
        // The album id is a string in the JSON. This one is odd and above 2^53 (9007199254740992),
        // so a detour through a double would change its last digit and break the comparison below.
        message.insert("media_album_id", "13837096301437891");
        QSignalSpy spy(connection(), &TelegramConnection::newMessage);
        push(typed("updateNewMessage", {{"message", message}}));
        QTRY_COMPARE(spy.size(), 1);
        const QJsonObject media = spy.first().at(8).toJsonObject();
        QCOMPARE(media.value("album").toString(), QStringLiteral("13837096301437891"));
        QCOMPARE(media.value("kind").toString(), QStringLiteral("photo"));
        QCOMPARE(media.value("fileId").toInt(), 3);
    }

    // A message that arrives live is then part of the chat's history too.
    void deliveredMessageJoinsHistory()
    {
        FakeWorld world = MessageSession::world();
        // Id 0 leaves the numbering to the fake. This first message gets 1 * step, which is why
        // the delivered one below is expected at 2 * step.
        world.messages.add(textMessage(S::cleo, 0, FakeMessages::userSender(S::cleo), "earlier"));
        start(world);
        QSignalSpy messages(connection(), &TelegramConnection::newMessage);
        const QJsonObject message = FakeMessages::deliver(session->fake, session->clientId,
                                                          textMessage(S::cleo, 0, FakeMessages::userSender(S::cleo), "now"));
        QCOMPARE(message.value("id").toInteger(), 2 * step);
        QTRY_COMPARE(messages.size(), 1);
        QCOMPARE(messages.first().at(5).toLongLong(), 2 * step);

        // The history is asked for only after the live message has arrived. Its records come
        // oldest first, so the delivered one has to be the last of the two, under the same id as
        // in the signal.
        QSignalSpy history(connection(), &TelegramConnection::history);
        connection()->loadHistory(QString::number(S::cleo));
        QTRY_COMPARE(history.size(), 1);
        const QJsonArray records = history.first().at(1).toJsonArray();
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.at(0).toObject().value("texto").toString(), QStringLiteral("earlier"));
        QCOMPARE(records.at(1).toObject().value("texto").toString(), QStringLiteral("now"));
        QCOMPARE(records.at(1).toObject().value("id").toInteger(), 2 * step);
    }

    // Before sign-in the model keeps up, but nothing reaches the windows except finished files.
    void quietBeforeSignIn()
    {
        start();
        // Signs in normally first and then clears the flag, so the model already knows the chats
        // and users. What stays silent below is therefore silent because of the flag and not for
        // lack of a known chat.
        session->probe->setSignedIn(false);
        QSignalSpy messages(connection(), &TelegramConnection::newMessage);
        QSignalSpy edited(connection(), &TelegramConnection::messageEdited);
        QSignalSpy deleted(connection(), &TelegramConnection::messagesDeleted);
        QSignalSpy renumbered(connection(), &TelegramConnection::messageIdChanged);
        QSignalSpy failed(connection(), &TelegramConnection::messageFailed);
        QSignalSpy typing(connection(), &TelegramConnection::typing);
        QSignalSpy files(connection(), &TelegramConnection::fileReady);

        push(typed("updateNewMessage", {{"message", textMessage(S::ben, 4 * step, FakeMessages::userSender(S::ben), "a")}}));
        push(typed("updateMessageSendSucceeded",
                   {{"message", textMessage(S::group, 9 * step, FakeMessages::userSender(S::me), "b", true)},
                    {"old_message_id", 8 * step + 1}}));
        // For this chat no message is pushed, only the notice about its last one, so the 6 * step
        // expected at the end can come from nowhere else in this test.
        push(typed("updateChatLastMessage", {{"chat_id", S::cleo}, {"last_message", QJsonObject{{"id", 6 * step}}}}));
        push(typed("updateMessageContent", {{"chat_id", S::ben}, {"message_id", 4 * step},
                                            {"new_content", FakeMessages::textContent("c")}}));
        push(typed("updateDeleteMessages", {{"chat_id", S::ben}, {"message_ids", QJsonArray{4 * step}},
                                            {"is_permanent", true}, {"from_cache", false}}));
        // A failed send must not count as the newest message: its id, 5 * step + 2, is higher than
        // the 4 * step that is expected for this chat at the end. The deletion before it must not
        // lower that value either.
        push(typed("updateMessageSendFailed", {{"message", textMessage(S::ben, 5 * step + 2, FakeMessages::userSender(S::me), "d", true)},
                                               {"old_message_id", 5 * step + 1},
                                               {"error", QJsonObject{{"code", 400}, {"message", "x"}}}}));
        FakeMessages::act(session->fake, session->clientId, S::ben, FakeMessages::userSender(S::ben), "chatActionTyping");
        push(typed("updateFile", {{"file", QJsonObject{{"id", 44},
                                                       {"local", QJsonObject{{"is_downloading_completed", true},
                                                                             {"path", "/files/44"}}}}}}));
        settle();

        // Sizes cannot be negative, so a sum of 0 means that each of the six spies is empty.
        QCOMPARE(messages.size() + edited.size() + deleted.size() + renumbered.size() + failed.size() + typing.size(), 0);
        QCOMPARE(filesReady(files).size(), 1);
        QCOMPARE(filesReady(files).first().at(1).toString(), QStringLiteral("/files/44"));
        QCOMPARE(session->probe->lastMessageIds().value(S::ben), 4 * step);
        QCOMPARE(session->probe->lastMessageIds().value(S::group), 9 * step);
        QCOMPARE(session->probe->lastMessageIds().value(S::cleo), 6 * step);
    }

    void lastMessageIdNeverFalls()
    {
        start();
        // Starts at 9 * step and then tries lower values in three kinds of update: 3 * step as
        // last message, 4 * step as new message, 5 * step as sent message. Each path has to keep
        // the maximum by itself.
        session->probe->lastMessageIds().insert(S::ben, 9 * step);
        push(typed("updateChatLastMessage", {{"chat_id", S::ben}, {"last_message", QJsonObject{{"id", 3 * step}}}}));
        // An update without a last_message must leave the stored id alone; reading the missing id
        // as 0 and storing it would lose the read position.
        push(typed("updateChatLastMessage", {{"chat_id", S::ben}, {"positions", QJsonArray()}}));
        push(typed("updateNewMessage", {{"message", textMessage(S::ben, 4 * step, FakeMessages::userSender(S::ben), "late")}}));
        push(typed("updateMessageSendSucceeded",
                   {{"message", textMessage(S::ben, 5 * step, FakeMessages::userSender(S::me), "b", true)},
                    {"old_message_id", 4 * step + 1}}));
        settle();
        QCOMPARE(session->probe->lastMessageIds().value(S::ben), 9 * step);
        // The counterpart: a higher id, 12 * step, is still taken, so the value is not simply
        // frozen.
        push(typed("updateChatLastMessage", {{"chat_id", S::ben}, {"last_message", QJsonObject{{"id", 12 * step}}}}));
        settle();
        QCOMPARE(session->probe->lastMessageIds().value(S::ben), 12 * step);
    }

    // Two chats with five outcomes each make ten rows. "refused" means that sendMessage itself is
    // answered with an error, so no message comes into being; with "failed" the message exists
    // first and is then reported as failed. An empty error marks the rows in which sending
    // succeeds.
    void sending_data()
    {
        QTest::addColumn<qint64>("chat");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("error");

        for (const qint64 chat : {S::ben, S::group}) {
            const QByteArray where = chat == S::ben ? "to a user, " : "to a group, ";
            QTest::newRow(where + "sent") << chat << "sent" << "";
            QTest::newRow(where + "failed after it was taken") << chat << "failed" << "CHAT_WRITE_FORBIDDEN (403)";
            QTest::newRow(where + "sent later") << chat << "sent later" << "";
            QTest::newRow(where + "failed later") << chat << "failed later" << "CHAT_WRITE_FORBIDDEN (403)";
            QTest::newRow(where + "refused") << chat << "refused" << "MESSAGE_TOO_LONG (400)";
        }
    }

    // Follows one message from sendMessage() through the request, the temporary message and the
    // final outcome. The earlier messages take 1 to 3 * step, so the temporary id is 3 * step + 1
    // and the final one 4 * step.
    void sending()
    {
        QFETCH(qint64, chat);
        QFETCH(QString, outcome);
        QFETCH(QString, error);

        FakeWorld world = MessageSession::world();
        // Earlier messages: the sent one is numbered after them.
        for (int i = 0; i < 3; ++i)
            world.messages.add(textMessage(chat, 0, FakeMessages::userSender(S::cleo), "before"));
        // "sent" and "refused" keep the world's default outcome. The refusal is arranged on the
        // running fake instead, which exists only after start().
        if (outcome == QLatin1String("failed"))
            world.messages.sendOutcome = FakeMessages::SendFails;
        else if (outcome.endsWith(QLatin1String("later")))
            world.messages.sendOutcome = FakeMessages::SendWaits;
        start(world);
        if (outcome == QLatin1String("refused"))
            session->fake.fail("sendMessage", 400, "MESSAGE_TOO_LONG");

        const QString id = QString::number(chat);
        // Puts a draft in place so that its removal can be seen. The check after sendMessage()
        // does not wait, so the draft has to be gone by the time the call returns, before any
        // answer from the server.
        session->probe->drafts().insert(chat, "half typed");
        QSignalSpy messages(connection(), &TelegramConnection::newMessage);
        QSignalSpy renumbered(connection(), &TelegramConnection::messageIdChanged);
        QSignalSpy failed(connection(), &TelegramConnection::messageFailed);
        QSignalSpy refused(connection(), &TelegramConnection::messageRefused);
        const QString text = QStringLiteral("see `x`\n```py\nprint(1)\n```");

        connection()->sendMessage(id, text);
        QVERIFY(!session->probe->drafts().contains(chat));
        const QJsonObject request = session->fake.waitForRequest("sendMessage");
        QCOMPARE(request.value("chat_id").toInteger(), chat);
        const QJsonObject content = request.value("input_message_content").toObject();
        QCOMPARE(content.value("@type").toString(), QStringLiteral("inputMessageText"));
        QCOMPARE(content.value("clear_draft").toBool(), true);
        // The markers are taken out and become entities. In "see x\nprint(1)" the x stands at
        // offset 4 and the line break at 5, so the code block begins at 6 and is 8 long. The line
        // breaks next to the fences are dropped as well.
        QCOMPARE(TestJson::compact(content.value("text")),
                 TestJson::compact(QJsonDocument::fromJson(R"j({"@type":"formattedText","text":"see x\nprint(1)","entities":[
                     {"@type":"textEntity","offset":4,"length":1,"type":{"@type":"textEntityTypeCode"}},
                     {"@type":"textEntity","offset":6,"length":8,
                      "type":{"@type":"textEntityTypePreCode","language":"py"}}]})j")
                             .object()));
        // A user's chat is made first; a group's is used as it is.
        const QList<QJsonObject> privateChats = session->fake.requests("createPrivateChat");
        // Positive ids are users and negative ones groups, so the sign decides whether
        // createPrivateChat is expected.
        QCOMPARE(privateChats.size(), chat > 0 ? 1 : 0);
        if (chat > 0)
            QCOMPARE(privateChats.first().value("user_id").toInteger(), chat);

        // With a delayed outcome the message has to show up under its temporary id while neither a
        // new number nor a failure is reported. Only settleSends() then decides, with true for
        // success.
        if (outcome.endsWith(QLatin1String("later"))) {
            QTRY_COMPARE(messages.size(), 1);
            settle();
            QCOMPARE(renumbered.size() + failed.size(), 0);
            FakeMessages::settleSends(session->fake, outcome == QLatin1String("sent later"));
        }
        // Waits for the signal that ends this outcome; a refusal ends in messageFailed too. The
        // settle() after it gives surplus signals time to arrive, so that the exact counts below
        // mean something.
        if (outcome.startsWith(QLatin1String("sent"))) {
            QTRY_COMPARE(renumbered.size(), 1);
        } else {
            QTRY_COMPARE(failed.size(), 1);
        }
        settle();

        const qint64 finalId = 4 * step;
        const qint64 temporaryId = 3 * step + 1;
        if (outcome == QLatin1String("refused")) {
            QCOMPARE(messages.size(), 0);
            // The text comes back as the slot took it, code markers and all.
            QCOMPARE(refused, (QList<QList<QVariant>>{{id, text}}));
        } else {
            // Once the message exists, a failure brings no text back.
            QCOMPARE(refused.size(), 0);
            // The window sees the message at once, under its temporary id.
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages.first().at(0).toString(), id);
            QCOMPARE(messages.first().at(2).toString(), QStringLiteral("Ada Test"));
            // Inline code loses its backticks in the shown text, while a code block gets its
            // fences and language back. The text therefore differs from what was typed.
            QCOMPARE(messages.first().at(3).toString(), QStringLiteral("see x\n```py\nprint(1)\n```"));
            QCOMPARE(messages.first().at(4).toBool(), true);
            QCOMPARE(messages.first().at(5).toLongLong(), temporaryId);
        }
        if (error.isEmpty()) {
            QCOMPARE(failed.size(), 0);
            QCOMPARE(renumbered.size(), 1);
            // Carries both ids, for instance 3145729 and 4194304, so that a window can find the
            // message by the old one and renumber it.
            QCOMPARE(renumbered.first(), (QList<QVariant>{id, temporaryId, finalId}));
            QCOMPARE(session->probe->lastMessageIds().value(chat), finalId);
            // Read marks go up to the message as it is now numbered.
            connection()->markRead(id);
            const QJsonObject view = session->fake.waitForRequest("viewMessages");
            QCOMPARE(TestJson::compact(view.value("message_ids")), TestJson::compact(QJsonArray{finalId}));
        } else {
            QCOMPARE(renumbered.size(), 0);
            QCOMPARE(failed.size(), 1);
            QCOMPARE(failed.first(), (QList<QVariant>{id, error}));
        }
    }

    // Covers a failure one step earlier than in sending(): the user's chat cannot be made, so
    // sendMessage must not be requested at all. The caller gets the error as well as the text,
    // which would otherwise be lost.
    void privateChatRefused()
    {
        start();
        QSignalSpy failed(connection(), &TelegramConnection::messageFailed);
        QSignalSpy refused(connection(), &TelegramConnection::messageRefused);
        connection()->sendMessage("4242", "hello?");
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(failed.first(), (QList<QVariant>{"4242", "User not found (400)"}));
        QCOMPARE(refused, (QList<QList<QVariant>>{{"4242", "hello?"}}));
        // Gives a late sendMessage or a repeated signal the chance to appear before the final
        // counts are taken.
        settle();
        QVERIFY(session->fake.requests("sendMessage").isEmpty());
        QCOMPARE(failed.size(), 1);
        QCOMPARE(refused.size(), 1);
    }

    // The fake refuses a text past TDLib's message_text_length_max, 4096, counted in
    // UTF-16 code units.
    void textLength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sent");

        const QString emoji = QStringLiteral("\U0001F642");
        QTest::newRow("4096 letters") << QString(4096, QLatin1Char('x')) << true;
        QTest::newRow("4097 letters") << QString(4097, QLatin1Char('x')) << false;
        // These letters take 8192 bytes in UTF-8, so a limit measured in bytes would refuse a text
        // that is allowed.
        QTest::newRow("4096 letters of two UTF-8 bytes") << QString(4096, QChar(0xe9)) << true;
        QTest::newRow("2048 emojis, 4096 code units") << emoji.repeated(2048) << true;
        // One emoji is two UTF-16 code units. Counted as characters, 2049 would be far below the
        // limit, yet as 4098 units the text is two too long.
        QTest::newRow("2049 emojis, 4098 code units") << emoji.repeated(2049) << false;
    }

    void textLength()
    {
        QFETCH(QString, text);
        QFETCH(bool, sent);
        start();
        // A group is used because no private chat has to be made first, so the length is the only
        // reason for a refusal.
        const QString id = QString::number(S::group);
        QSignalSpy messages(connection(), &TelegramConnection::newMessage);
        QSignalSpy failed(connection(), &TelegramConnection::messageFailed);
        QSignalSpy refused(connection(), &TelegramConnection::messageRefused);

        connection()->sendMessage(id, text);
        if (sent) {
            QTRY_COMPARE(messages.size(), 1);
            // The text has to arrive whole and in one message, neither cut nor split at the limit.
            QCOMPARE(messages.first().at(3).toString(), text);
        } else {
            QTRY_COMPARE(failed.size(), 1);
            // A text that is too long is refused before a message exists, so both signals are due:
            // the error for display and the complete text to put back.
            QCOMPARE(failed.first(), (QList<QVariant>{id, "Message is too long (400)"}));
            QCOMPARE(refused, (QList<QList<QVariant>>{{id, text}}));
        }
        settle();
        QCOMPARE(messages.size(), sent ? 1 : 0);
        QCOMPARE(failed.size(), sent ? 0 : 1);
        QCOMPARE(refused.size(), sent ? 0 : 1);
    }

    // The error in the two fields that older TDLib versions used.
    void sendFailedWithErrorFields()
    {
        start();
        QSignalSpy failed(connection(), &TelegramConnection::messageFailed);
        // There is no "error" object here, so code and message have to be read from the flat
        // fields. The result has the same form as usual, the message followed by the code in
        // brackets.
        push(typed("updateMessageSendFailed",
                   {{"message", textMessage(S::cleo, 2 * step + 2, FakeMessages::userSender(S::me), "x", true)},
                    {"old_message_id", 2 * step + 1},
                    {"error_code", 429},
                    {"error_message", "Too Many Requests: retry after 5"}}));
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(failed.first(), (QList<QVariant>{"1002", "Too Many Requests: retry after 5 (429)"}));
    }

    void edits_data()
    {
        QTest::addColumn<qint64>("chat");
        QTest::addColumn<QJsonObject>("content");
        QTest::addColumn<QString>("text"); // empty: no signal

        QTest::newRow("private chat") << S::ben << FakeMessages::textContent("fixed typo") << "fixed typo";
        QTest::newRow("group") << S::group << FakeMessages::textContent("moved to 5pm") << "moved to 5pm";
        QTest::newRow("code block")
            << S::group
            << FakeMessages::textContent("ls", QJsonArray{QJsonObject{
                                                  {"offset", 0}, {"length", 2},
                                                  {"type", QJsonObject{{"@type", "textEntityTypePreCode"},
                                                                       {"language", "sh"}}}}})
            << "```sh\nls\n```";
        // An edited caption is reported as the full summary with its tag, in the same form that a
        // new photo message has.
        QTest::newRow("caption of a photo")
            << S::ben << FakeMessages::photoContent(FakeMessages::remoteFile(1, 1), 90, 90, "new caption")
            << "[Photo] new caption";
        // An edit to content without a text form is dropped instead of being signalled with an
        // empty text.
        QTest::newRow("content without a summary") << S::ben << FakeMessages::serviceContent("messageChatDeletePhoto")
                                                   << "";
        QTest::newRow("group the model does not know") << S::unknownGroup << FakeMessages::textContent("x") << "";
    }

    void edits()
    {
        QFETCH(qint64, chat);
        QFETCH(QJsonObject, content);
        QFETCH(QString, text);

        FakeWorld world = MessageSession::world();
        // The message is put into the world before sign-in, and its id is the one the fake
        // assigned. The edit below needs it to name an existing message.
        const qint64 id = world.messages.add(textMessage(chat, 0, FakeMessages::userSender(S::cleo), "first"))
                              .value("id")
                              .toInteger();
        start(world);
        QSignalSpy edited(connection(), &TelegramConnection::messageEdited);
        FakeMessages::edit(session->fake, session->clientId, chat, id, content);
        // Used in place of QTRY_COMPARE because some rows expect no signal, and that can only be
        // told after the barrier.
        settle();
        if (text.isEmpty()) {
            QCOMPARE(edited.size(), 0);
        } else {
            QCOMPARE(edited.size(), 1);
            QCOMPARE(edited.first(), (QList<QVariant>{QString::number(chat), id, text}));
        }
    }

    // A deletion is signalled only if it is permanent and not merely from the cache; the last two
    // rows break one condition each. A chat the model does not know is no obstacle here, unlike
    // with new messages and edits, since no title or name is needed.
    void deletions_data()
    {
        QTest::addColumn<qint64>("chat");
        QTest::addColumn<bool>("permanent");
        QTest::addColumn<bool>("fromCache");
        QTest::addColumn<bool>("signalled");
        QTest::newRow("private chat") << S::ben << true << false << true;
        QTest::newRow("group") << S::group << true << false << true;
        QTest::newRow("chat the model does not know is passed on") << S::unknownGroup << true << false << true;
        QTest::newRow("only from the cache") << S::ben << true << true << false;
        QTest::newRow("not permanent") << S::ben << false << false << false;
    }

    void deletions()
    {
        QFETCH(qint64, chat);
        QFETCH(bool, permanent);
        QFETCH(bool, fromCache);
        QFETCH(bool, signalled);

        start();
        QSignalSpy deleted(connection(), &TelegramConnection::messagesDeleted);
        // Two ids in one update have to come out as one signal with both ids in the same order,
        // not as one signal per message.
        FakeMessages::remove(session->fake, session->clientId, chat, {3 * step, 7 * step}, permanent, fromCache);
        settle();
        QCOMPARE(deleted.size(), signalled ? 1 : 0);
        if (signalled) {
            QCOMPARE(deleted.first().at(0).toString(), QString::number(chat));
            QCOMPARE(TestJson::compact(deleted.first().at(1).toJsonArray()), TestJson::compact(QJsonArray{3 * step, 7 * step}));
        }
    }

    void typingNotices_data()
    {
        QTest::addColumn<qint64>("chat");
        QTest::addColumn<QJsonObject>("sender");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("who"); // empty: no signal
        QTest::addColumn<bool>("isTyping");

        const QJsonObject ben = FakeMessages::userSender(S::ben);
        const QJsonObject cleo = FakeMessages::userSender(S::cleo);
        QTest::newRow("private chat, typing") << S::ben << ben << "chatActionTyping" << "Ben Example" << true;
        QTest::newRow("private chat, cancelled") << S::ben << ben << "chatActionCancel" << "Ben Example" << false;
        // Every action other than typing counts as not typing, but it is still signalled, so a
        // notice that was on display gets switched off.
        QTest::newRow("recording a voice note is not typing")
            << S::ben << ben << "chatActionRecordingVoiceNote" << "Ben Example" << false;
        QTest::newRow("group member typing") << S::group << cleo << "chatActionTyping" << "Cleo Sample" << true;
        // Being a member is not required: it is enough that the model knows the user's name.
        QTest::newRow("stranger typing in a group")
            << S::group << FakeMessages::userSender(S::dev) << "chatActionTyping" << "Dev Other" << true;
        // The account's own typing, for instance on another device, must not be shown to itself.
        QTest::newRow("the account itself") << S::ben << FakeMessages::userSender(S::me) << "chatActionTyping" << ""
                                            << false;
        QTest::newRow("a chat as sender") << S::group << FakeMessages::chatSender(S::channel) << "chatActionTyping"
                                          << "" << false;
        QTest::newRow("group the model does not know")
            << S::unknownGroup << cleo << "chatActionTyping" << "" << false;
        // In a private chat only the other person's typing counts. A notice from a third user is
        // dropped even though the model knows the name.
        QTest::newRow("someone else in a private chat") << S::ben << cleo << "chatActionTyping" << "" << false;
    }

    void typingNotices()
    {
        QFETCH(qint64, chat);
        QFETCH(QJsonObject, sender);
        QFETCH(QString, action);
        QFETCH(QString, who);
        QFETCH(bool, isTyping);

        start();
        QSignalSpy typing(connection(), &TelegramConnection::typing);
        FakeMessages::act(session->fake, session->clientId, chat, sender, action);
        settle();
        if (who.isEmpty()) {
            QCOMPARE(typing.size(), 0);
        } else {
            QCOMPARE(typing.size(), 1);
            QCOMPARE(typing.first(), (QList<QVariant>{QString::number(chat), who, isTyping}));
        }
    }

    void downloadFinishes_data()
    {
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("finishes at once") << true;
        QTest::newRow("finishes later") << false;
    }

    void downloadFinishes()
    {
        QFETCH(bool, atOnce);

        FakeWorld world = MessageSession::world();
        const QByteArray bytes("picture bytes of a fake photo");
        // Takes the first place in the world's files, so the wanted file is not the only one and a
        // mix-up of ids would show in the id and in the bytes.
        world.messages.addFile("other file");
        const int fileId = world.messages.addFile(bytes).value("id").toInt();
        world.messages.downloadsFinish = atOnce;
        start(world);

        QSignalSpy ready(connection(), &TelegramConnection::fileReady);
        connection()->downloadFile(fileId);
        const QJsonObject request = session->fake.waitForRequest("downloadFile");
        // Offset 0 and limit 0 ask for the whole file. As the request is not synchronous, its
        // answer may come before the download is done, and later updates have to report the end.
        QCOMPARE(request.value("file_id").toInt(), fileId);
        QCOMPARE(request.value("priority").toInt(), 16);
        QCOMPARE(request.value("offset").toInt(), 0);
        QCOMPARE(request.value("limit").toInt(), 0);
        QCOMPARE(request.value("synchronous").toBool(), false);
        // With the download still open, the answer to the request alone must not lead to
        // fileReady.
        if (!atOnce) {
            settle();
            QVERIFY(filesReady(ready).isEmpty());
            FakeMessages::finishDownload(session->fake, fileId);
        }
        QTRY_COMPARE(filesReady(ready).size(), 1);
        settle();
        // The half-done progress report is not signalled.
        const QList<QList<QVariant>> done = filesReady(ready);
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.first().at(0).toInt(), fileId);
        const QString path = done.first().at(1).toString();
        // The file has to lie within this session's own directory; the path is printed if it does
        // not.
        QVERIFY2(path.startsWith(session->probe->sessionDirectory()), qPrintable(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
    }

    void downloadAlreadyLocal()
    {
        FakeWorld world = MessageSession::world();
        QJsonObject file = FakeMessages::remoteFile(9, 5);
        // QJsonObject hands out values as copies, so the nested object is taken out, changed and
        // put back. Without the second insert the file would still count as not downloaded.
        QJsonObject local = file.value("local").toObject();
        local.insert("path", "/cache/photo9.jpg");
        local.insert("is_downloading_completed", true);
        file.insert("local", local);
        world.messages.files.insert(9, file);
        // Nothing would come from updates: the answer alone reports the file.
        world.messages.downloadsFinish = false;
        start(world);

        QSignalSpy ready(connection(), &TelegramConnection::fileReady);
        connection()->downloadFile(9);
        QTRY_COMPARE(filesReady(ready).size(), 1);
        QCOMPARE(filesReady(ready).first(), (QList<QVariant>{9, "/cache/photo9.jpg"}));
    }

    void downloadNothing()
    {
        start();
        QSignalSpy ready(connection(), &TelegramConnection::fileReady);
        // Id 0 must be stopped before a request is made, while 777 is sent and answered with an
        // error. Neither may end in a signal, and the single recorded request has to be the one
        // for 777.
        connection()->downloadFile(0);
        connection()->downloadFile(777); // unknown to the server
        session->fake.waitForRequest("downloadFile");
        settle();
        QVERIFY(filesReady(ready).isEmpty());
        QCOMPARE(session->fake.requests("downloadFile").size(), 1);
        QCOMPARE(session->fake.requests("downloadFile").first().value("file_id").toInt(), 777);
    }

    // Checks the exact requests and their order for opening, typing, reading and closing, then
    // that the same kind of calls send nothing once signed out.
    void chatRequests()
    {
        start();
        const QString ben = QString::number(S::ben);
        const QString group = QString::number(S::group);
        connection()->chatOpened(group);
        connection()->sendTyping(ben, true);
        connection()->sendTyping(ben, false);
        connection()->markRead(group); // nothing known of the group yet
        // Now that an id is known, the second markRead() has something to send: 21 * step is
        // 22020096, the number in the expected viewMessages.
        session->probe->lastMessageIds().insert(S::group, 21 * step);
        connection()->markRead(group);
        connection()->chatClosed(group);
        // Text that is not a number turns into chat id 0, and the request is still sent, as the
        // last expected entry shows.
        connection()->chatOpened("not a number");
        settle();

        QStringList sent;
        for (const QJsonObject &request : session->fake.requests()) {
            const QString type = request.value("@type").toString();
            // Sign-in makes requests of its own, so the list is narrowed to the four kinds under
            // test.
            if (type == "openChat" || type == "closeChat" || type == "sendChatAction" || type == "viewMessages") {
                QJsonObject fields = request;
                // These two fields belong to the transport and not to the call. Without them the
                // text is predictable, as QJsonObject keeps its keys sorted.
                fields.remove("@extra");
                fields.remove("@client_id");
                sent.append(QString::fromUtf8(TestJson::compact(fields)));
            }
        }
        QCOMPARE(sent, (QStringList{
                           R"j({"@type":"openChat","chat_id":-1001234567890})j",
                           R"j({"@type":"sendChatAction","action":{"@type":"chatActionTyping"},"chat_id":1001})j",
                           R"j({"@type":"sendChatAction","action":{"@type":"chatActionCancel"},"chat_id":1001})j",
                           R"j({"@type":"viewMessages","chat_id":-1001234567890,"force_read":true,"message_ids":[22020096]})j",
                           R"j({"@type":"closeChat","chat_id":-1001234567890})j",
                           R"j({"@type":"openChat","chat_id":0})j",
                       }));

        // Signed out: nothing is sent.
        session->probe->setSignedIn(false);
        // Counts requests of every type, so anything the calls below would send shows up. The
        // group's newest id is still stored, so only the missing sign-in can hold markRead() back.
        const int before = session->fake.requests().size();
        connection()->chatOpened(group);
        connection()->sendTyping(ben, true);
        connection()->markRead(group);
        connection()->sendMessage(ben, "x");
        connection()->saveDraft(ben, "y");
        connection()->loadHistory(ben);
        connection()->loadOlderHistory(ben, 5 * step);
        QCOMPARE(session->fake.requests().size(), before);
    }

    // Four saves have to lead to just two requests: clearing what is already empty and storing the
    // same text again are skipped.
    void drafts()
    {
        start();
        const QString ben = QString::number(S::ben);
        QSignalSpy draft(connection(), &TelegramConnection::draftChanged);

        connection()->saveDraft(ben, ""); // nothing stored: nothing to clear
        connection()->saveDraft(ben, "see `you`");
        connection()->saveDraft(ben, "see `you`");
        // Answers from the stored drafts without a round trip, so the signal is there at once.
        // That the count is 1 also shows that the saves above emitted nothing.
        connection()->requestDraft(ben);
        QCOMPARE(draft.size(), 1);
        QCOMPARE(draft.first(), (QList<QVariant>{ben, "see `you`"}));
        connection()->saveDraft(ben, "");
        draft.clear();
        connection()->requestDraft(ben);
        QCOMPARE(draft.size(), 0);
        // Clearing keeps an entry with an empty text instead of removing it; with no entry the
        // lookup would return "absent". An empty entry gives no signal on requestDraft().
        QCOMPARE(session->probe->drafts().value(S::ben, "absent"), QString());

        const QList<QJsonObject> requests = session->fake.requests("setChatDraftMessage");
        QCOMPARE(requests.size(), 2);
        // Plain text, code marks and all.
        QCOMPARE(TestJson::compact(requests.at(0).value("draft_message")),
                 TestJson::compact(QJsonDocument::fromJson(R"j({"@type":"draftMessage","content":{
                     "@type":"draftMessageContentText","text":{"@type":"formattedText","text":"see `you`"}}})j")
                             .object()));
        // Clearing is expressed as a draft_message that is present and null, not as a missing
        // field or an empty text.
        QVERIFY(requests.at(1).contains("draft_message"));
        QVERIFY(requests.at(1).value("draft_message").isNull());
    }

    // A draft saved here is one TDLib keeps (the fake drops what TDLib does not know): the
    // next sign-in brings it with its chat, and a draft from another device arrives.
    void draftsRoundTrip()
    {
        start();
        const QString ben = QString::number(S::ben);
        connection()->saveDraft(ben, "see `you`");
        settle();
        // Looks at what the fake stored rather than at the request, so a draft in a form that it
        // does not accept would be missing here.
        const QJsonObject kept = session->fake.world().messages.drafts.value(S::ben).toObject();
        QCOMPARE(kept.value("content").toObject().value("text").toObject().value("text").toString(), "see `you`");

        QSignalSpy connected(connection(), &TelegramConnection::connected);
        // Starts the connection again with the same fake, whose world still holds the draft. The
        // spy above stays attached, so it is the same connection object that signs in anew.
        session->start();
        QTRY_VERIFY(!connected.isEmpty());
        QCOMPARE(connected.first().first().toBool(), true);
        settle();
        // Created only after the sign-in has settled, so drafts that arrive with the chats are not
        // counted and the one signal below comes from requestDraft().
        QSignalSpy draft(connection(), &TelegramConnection::draftChanged);
        connection()->requestDraft(ben);
        QCOMPARE(draft.size(), 1);
        // takeFirst() also empties the spy, so the wait further down is for a new signal.
        QCOMPARE(draft.takeFirst(), (QList<QVariant>{ben, "see `you`"}));

        // A draft changed elsewhere has to be signalled by itself, without requestDraft(). The
        // additional fields, such as date and effect_id, must not get in the way of reading the
        // text.
        push(TestJson::parse(R"({"@type":"updateChatDraftMessage","chat_id":1001,"draft_message":{
            "@type":"draftMessage","date":1700000100,"effect_id":"0","content":{"@type":"draftMessageContentText",
            "text":{"@type":"formattedText","text":"later","entities":[]}}},"positions":[]})"));
        QTRY_COMPARE(draft.size(), 1);
        QCOMPARE(draft.first(), (QList<QVariant>{ben, "later"}));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included at the
// end, after the class is complete.
QUILLOR_TEST_MAIN(TestMessages)
#include "tst_messages.moc"
