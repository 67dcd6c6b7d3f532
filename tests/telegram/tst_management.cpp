/*
 * Checks how a connection manages contacts, chats, names, bios, group information and message
 * deletion against a fake TDLib. Before each data row init() signs a new session in to
 * managementWorld(), waits for quiet and clears the log, so rows do not affect one another. A test
 * then prepares the fake through changeWorld(), failNext() or hold(), calls the connection and
 * usually lets settle() finish the exchange. What it compares are the request bodies sent, the
 * signals emitted and the warning boxes shown. The fake also applies requests to its world, which
 * lets some tests check the outcome there.
 */
#include "support/TestMain.h"

#include "WorldSession.h"
#include "faketd/FakeChats.h"
#include "faketd/FakeManagement.h"

#include <QJsonDocument>
#include <QSignalSpy>

#include <memory>

namespace {

// A private chat has the id of its user, so ben names the person as well as the chat with him.
// Groups have negative ids.
const qint64 me = 1000;
const qint64 ben = 1001;
const qint64 cleo = 1002;
const qint64 dev = 1003;
const qint64 gus = 1011;
const qint64 helperBot = 1020;
const qint64 pollBot = 1021;
const qint64 family = -2001;          // basic group 2001
// A supergroup or channel chat id is -(1000000000000 + group id): 3001 gives -1000000003001.
// requestGroupInfo() turns this round to find the group's record in the fake.
const qint64 weekend = -1000000003001; // supergroup 3001
const qint64 news = -1000000003002;    // channel 3002
// Formed like a supergroup id but absent from managementWorld(), for the rows in which the chat is
// not found.
const qint64 unknownChat = -1000000009999;
const qint64 step = 1 << 20; // TDLib's server message ids are multiples of 2^20

// The connection takes and reports ids as decimal text, while the fake and the JSON requests use
// numbers.
QString text(qint64 id)
{
    return QString::number(id);
}

// Gives text that can stand in a data column and be compared. Keys come out sorted because
// QJsonObject keeps them so, and expected JSON written by hand has to follow that order.
QString compact(const QJsonValue &value)
{
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    // A null converted through QVariant would come out as empty text, which these tables use for
    // "none".
    if (value.isNull())
        return QStringLiteral("null");
    // A plain string is returned as it is, without JSON quotes.
    return value.toVariant().toString();
}

// The request without the envelope the bridge and the fake add.
QJsonObject body(QJsonObject request)
{
    // The request came in by value, so the fake's own record keeps its envelope.
    request.remove(QStringLiteral("@extra"));
    request.remove(QStringLiteral("@client_id"));
    return request;
}

// Text that is not a JSON object gives an empty object and no failure, so callers have to rule out
// special values first.
QJsonObject parse(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

// Builds the records as commandsChanged carries them: no "@type", and the names already with their
// slash and any suffix.
QJsonArray commandRecords(std::initializer_list<std::pair<const char *, const char *>> commands)
{
    QJsonArray records;
    for (const auto &command : commands)
        records.append(QJsonObject{{QStringLiteral("command"), QLatin1String(command.first)},
                                   {QStringLiteral("description"), QLatin1String(command.second)}});
    return records;
}

// Builds the commands as TDLib sends them, with bare names. A test pairs "start" here with
// "/start" in commandRecords().
QJsonArray botCommandList(std::initializer_list<std::pair<const char *, const char *>> commands)
{
    QJsonArray list;
    for (const auto &command : commands)
        list.append(FakeManagement::botCommand(QLatin1String(command.first), QLatin1String(command.second)));
    return list;
}

// The date follows from the id: message 1 * step is dated 1700000001 and 2 * step one second
// later, so ids and dates sort alike.
QJsonObject message(qint64 chatId, qint64 id, const QJsonObject &sender, bool outgoing)
{
    return FakeMessages::message(chatId, id, sender, FakeMessages::textContent(QStringLiteral("hello")),
                                 1700000000 + id / step, outgoing);
}

// The account Ada with two contacts (Ben, Cleo), two strangers (Dev without a number,
// Gus with one), two bots, a basic group, a supergroup, a channel, a private chat with a
// bot, and a few messages of theirs and hers in every kind of chat.
FakeWorld managementWorld()
{
    FakeWorld world = FakeWorld::defaultWorld();
    // The empty phone number is what sets Dev apart from Gus; the closing false makes both of them
    // strangers and not contacts.
    world.users.insert(dev, FakeWorld::user(dev, QStringLiteral("Dev"), QStringLiteral("Other"), QString(),
                                            QStringLiteral("userStatusOffline"), false));
    // The import rows depend on this number: "+1 555 0111" and "15550111" both have to find Gus,
    // while 0199 belongs to nobody here.
    world.users.insert(gus, FakeWorld::user(gus, QStringLiteral("Gus"), QStringLiteral("Stranger"),
                                            QStringLiteral("15550111"), QStringLiteral("userStatusOffline"), false));
    world.users.insert(helperBot, FakeManagement::bot(helperBot, QStringLiteral("Helper"), QStringLiteral("helperbot")));
    world.users.insert(pollBot, FakeManagement::bot(pollBot, QStringLiteral("Poll"), QStringLiteral("pollbot")));

    // All the chats added below share one main list position, its order given as text the way
    // TDLib sends it.
    const QJsonArray main{FakeChats::position(QStringLiteral("chatListMain"), QStringLiteral("100"))};
    world.chats.append(FakeChats::privateChat(helperBot, QStringLiteral("Helper"), main));
    world.chats.append(FakeChats::basicGroupChat(2001, QStringLiteral("Family"), main));
    world.chats.append(FakeChats::supergroupChat(3001, QStringLiteral("Weekend plans"), false, main));
    world.chats.append(FakeChats::supergroupChat(3002, QStringLiteral("Daily News"), true, main));

    FakeMessages &messages = world.messages;
    // Each of these chats gets a message of someone else at 1 * step and one of Ada's at 2 * step.
    // deletionOptions_data() relies on exactly this layout for its "theirs" and "mine" rows.
    for (const qint64 chat : {ben, family, weekend}) {
        messages.add(message(chat, 1 * step, FakeMessages::userSender(chat == ben ? ben : cleo), false));
        messages.add(message(chat, 2 * step, FakeMessages::userSender(me), true));
    }
    // A channel post is sent by the chat itself and is not outgoing, so it counts as nobody's own
    // message.
    messages.add(message(news, 1 * step, FakeMessages::chatSender(news), false));

    FakeManagement &management = world.management;
    // The double space and the line break are deliberate: requestBio() expects "Loves tea and
    // trains", with each run of white space turned into one space.
    management.userInfo.insert(ben, FakeManagement::userFullInfo(QStringLiteral("Loves  tea\nand trains")));
    management.userInfo.insert(helperBot, FakeManagement::userFullInfo(
                                              QStringLiteral("I help"),
                                              botCommandList({{"start", "Begin"}, {"help", "Show the help"}})));
    // These tables are keyed by the bare group id, not by the chat id.
    management.supergroupInfo.insert(3001, FakeManagement::supergroupFullInfo(250));
    management.supergroupInfo.insert(3002, FakeManagement::supergroupFullInfo(12000));
    // The count of a basic group is taken from its member list, three people here, where a
    // supergroup states a number.
    management.basicGroupInfo.insert(2001, FakeManagement::basicGroupFullInfo({me, ben, cleo}));
    return world;
}

}

// Qt Test calls init() before and cleanup() after every data row, so session is set only in
// between. The helpers above the slots section are private methods and are not run as tests.
class TestManagement : public QObject
{
    Q_OBJECT

    std::unique_ptr<WorldSession> session;

    // Both accessors dereference session without a check and may be used only while a test is
    // running.
    FakeTelegram &fake() { return session->fake; }
    TelegramConnection &connection() { return *session->connection; }

    // Requests of the type sent so far, without their envelope.
    QList<QJsonObject> sent(const QString &type) const
    {
        // The list goes back to the start of the session and includes what sign-in sent. A test
        // that cares only about later requests must remember the count beforehand, as
        // requestGroupInfo() does for getUser.
        QList<QJsonObject> result;
        for (const QJsonObject &request : session->fake.requests(type))
            result.append(body(request));
        return result;
    }

    // Lets every answer and update that is under way arrive, and the timers they start run,
    // also the answers to requests those made. Each round first waits until the receiving
    // thread has handed everything on, however busy the machine; a second round lets work
    // deferred by the first run.
    void settle()
    {
        qsizetype requests = -1;
        // The count is taken at the start of a round, and the loop ends once a round from the
        // second on has added no request. If an answer in round two causes one more request, the
        // numbers differ and a third round waits for its answer.
        for (int round = 0; round < 2 || requests != fake().requests().size(); ++round) {
            requests = fake().requests().size();
            // A failed QVERIFY returns from settle() only. The calling test is marked as failed
            // but goes on to its next statement.
            QVERIFY(fake().waitUntilHandedOn());
            QTest::qWait(20);
        }
    }

    QStringList boxTexts() const
    {
        // Lets a test compare plain texts and still notice a wrong box: an unexpected title or
        // kind adds a further entry, so the list no longer matches.
        QStringList texts;
        for (const ScriptedPrompter::Box &box : session->prompter.boxes) {
            texts.append(box.text);
            if (box.title != QLatin1String("Quillor") || box.kind != QLatin1String("warning"))
                texts.append(QStringLiteral("unexpected box %1 %2").arg(box.kind, box.title));
        }
        return texts;
    }

    void changeWorld(const std::function<void(FakeWorld &)> &change)
    {
        // The change is made on a local copy and counts only once setWorld() has put the whole
        // world back. Call this while nothing is under way, since the copy would not contain
        // changes made meanwhile.
        FakeWorld world = fake().world();
        change(world);
        fake().setWorld(world);
    }

    // Each failure as "code|message" for the next requests of the type.
    void failNext(const QString &type, const QStringList &failures)
    {
        // Only the first bar separates: "400|Unknown class" gives code 400 and the message
        // "Unknown class", and a further bar would stay in the message. Each failure is registered
        // by a call of its own, so two of them refuse two requests in turn.
        for (const QString &failure : failures)
            fake().fail(type, failure.section(QLatin1Char('|'), 0, 0).toInt(), failure.section(QLatin1Char('|'), 1));
    }

private Q_SLOTS:
    void init()
    {
        session = std::make_unique<WorldSession>(managementWorld());
        QVERIFY(session->signIn());
        // The log is cleared only after everything from sign-in has arrived, or late signals would
        // appear in a test's results.
        settle();
        session->log->clear();
    }

    void cleanup()
    {
        // This also runs after a failed row, so the old session and its fake are gone before
        // init() makes the next ones.
        session.reset();
    }

    void importContact_data()
    {
        QTest::addColumn<bool>("knowsImportedContact");
        QTest::addColumn<QStringList>("failures"); // of importContacts, in order
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QStringList>("contactTypes"); // of the requests sent
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("becomesContact");

        // The contact is first sent as importedContact. If TDLib does not know that class, the
        // request is repeated with the older contact type, so the types sent show whether a second
        // attempt was made.
        const QStringList both{"importedContact", "contact"};
        const QStringList first{"importedContact"};
        // Only the first name appears in this text; the "G." that the driver passes as last name
        // does not.
        const QString missing = QStringLiteral("Gustav does not have a Telegram account with that number.");
        QTest::newRow("known number") << true << QStringList() << "+1 555 0111" << first << true << "" << true;
        QTest::newRow("unknown number") << true << QStringList() << "+1 555 0199" << first << false << missing << false;
        // The fake itself refuses importedContact here, so no failure has to be forced to bring
        // about the second attempt.
        QTest::newRow("older TDLib, known number")
            << false << QStringList() << "+1 555 0111" << both << true << "" << true;
        QTest::newRow("older TDLib, unknown number")
            << false << QStringList() << "+1 555 0199" << both << false << missing << false;
        // The word "class" has to be recognised whatever its capitals: "Unknown Class" leads to a
        // second attempt just as "Unknown class" does.
        QTest::newRow("Class capitalised")
            << true << QStringList{"400|Unknown Class importedContact"} << "15550111" << both << true << "" << true;
        // Code 400 alone is no reason to try again, since a bad number has it too. The error goes
        // to the user after one request.
        QTest::newRow("400 without the word")
            << true << QStringList{"400|PHONE_NUMBER_INVALID"} << "15550111" << first << false
            << "Could not add the contact:\nPHONE_NUMBER_INVALID (400)" << false;
        // The word alone is not enough either: with code 500 the first answer is final.
        QTest::newRow("the word with another code")
            << true << QStringList{"500|class loader failed"} << "15550111" << first << false
            << "Could not add the contact:\nclass loader failed (500)" << false;
        // The second refusal would meet the condition for a retry as well. It has to end the
        // attempt and be the one reported, or the connection could go on asking for ever.
        QTest::newRow("retry refused, no third attempt")
            << true << QStringList{"400|Unknown class", "400|Unknown class again"} << "15550111" << both << false
            << "Could not add the contact:\nUnknown class again (400)" << false;
    }

    void importContact()
    {
        QFETCH(bool, knowsImportedContact);
        QFETCH(QStringList, failures);
        QFETCH(QString, phone);
        QFETCH(QStringList, contactTypes);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        QFETCH(bool, becomesContact);

        changeWorld([&](FakeWorld &world) { world.management.knowsImportedContact = knowsImportedContact; });
        failNext(QStringLiteral("importContacts"), failures);
        QSignalSpy imported(&connection(), &TelegramConnection::contactImported);

        connection().importContact(phone, QStringLiteral("Gustav"), QStringLiteral("G."));
        // The first check waits for the signal; the one after settle() catches a second signal,
        // which a retry might cause by reporting both attempts.
        QTRY_COMPARE(imported.size(), 1);
        settle();
        QCOMPARE(imported.size(), 1);
        QCOMPARE(imported.first().at(0).toBool(), ok);
        QCOMPARE(imported.first().at(1).toString(), message);

        const QList<QJsonObject> requests = sent(QStringLiteral("importContacts"));
        QStringList types;
        for (const QJsonObject &request : requests) {
            const QJsonArray contacts = request.value(QLatin1String("contacts")).toArray();
            QCOMPARE(contacts.size(), 1);
            // take() removes the type from the contact as it reads it, so a single literal can
            // check the remaining fields of either kind.
            QJsonObject contact = contacts.first().toObject();
            types.append(contact.take(QStringLiteral("@type")).toString());
            // The number goes out just as it was typed, plus sign and spaces included.
            QCOMPARE(contact, (QJsonObject{{"phone_number", phone}, {"first_name", "Gustav"}, {"last_name", "G."}}));
            QCOMPARE(request.keys(), (QStringList{"@type", "contacts"}));
        }
        QCOMPARE(types, contactTypes);
        // The account is found by number: Gus becomes the contact although the name given was
        // Gustav.
        QCOMPARE(fake().world().contacts.contains(gus), becomesContact);
        // An import reports its failure through contactImported alone, without a warning box.
        QVERIFY(session->prompter.boxes.isEmpty());
    }

    // Requests for what the user does in the windows need a session; most need the
    // finished sign-in as well.
    void requestsNeedASession_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("requestType");
        QTest::addColumn<bool>("beforeSignIn"); // sent while the sign-in is still running

        QTest::newRow("import") << "import" << "importContacts" << false;
        QTest::newRow("set name") << "setName" << "setName" << false;
        QTest::newRow("bio") << "bio" << "getUserFullInfo" << false;
        QTest::newRow("group info") << "groupInfo" << "getSupergroupFullInfo" << false;
        QTest::newRow("delete options") << "deleteOptions" << "getMessageProperties" << false;
        QTest::newRow("delete message") << "deleteMessage" << "deleteMessages" << false;
        // This row and those after it need only a running session, so they already go out before
        // sign-in has finished. The six above wait for the sign-in and are dropped without it.
        QTest::newRow("block") << "block" << "setMessageSenderBlockList" << true;
        QTest::newRow("unblock") << "unblock" << "setMessageSenderBlockList" << true;
        QTest::newRow("leave") << "leave" << "leaveChat" << true;
        QTest::newRow("delete chat") << "deleteChat" << "deleteChatHistory" << true;
        QTest::newRow("remove contact") << "remUser" << "removeContacts" << true;
    }

    void requestsNeedASession()
    {
        QFETCH(QString, action);
        QFETCH(QString, requestType);
        QFETCH(bool, beforeSignIn);

        // The connection is a parameter because the same action is tried on one that was never
        // started and then on the session's own.
        auto act = [&action](TelegramConnection &c) {
            if (action == QLatin1String("import"))
                c.importContact(QStringLiteral("+1 555 0111"), QStringLiteral("Gus"), QString());
            else if (action == QLatin1String("setName"))
                c.setName(QStringLiteral("Ada"), QStringLiteral("Lovelace"));
            else if (action == QLatin1String("bio"))
                c.requestBio(text(ben));
            else if (action == QLatin1String("groupInfo"))
                c.requestGroupInfo(text(weekend));
            else if (action == QLatin1String("deleteOptions"))
                c.requestDeleteOptions(text(ben), 2 * step);
            else if (action == QLatin1String("deleteMessage"))
                c.deleteMessage(text(ben), 2 * step, false);
            else if (action == QLatin1String("block"))
                c.block(text(ben), QStringLiteral("Ben"));
            else if (action == QLatin1String("unblock"))
                c.unblock(text(ben), QStringLiteral("Ben"));
            else if (action == QLatin1String("leave"))
                c.leaveChat(text(family));
            else if (action == QLatin1String("deleteChat"))
                c.deleteChat(text(cleo));
            else if (action == QLatin1String("remUser"))
                c.remUser(text(cleo));
            else
                QFAIL("unknown action");
        };

        // No session at all: nothing is sent, nothing is told.
        {
            // This connection is never started. contactImported has its own spy, so even a report
            // of failure would be noticed.
            TelegramConnection idle;
            ConnectionLog idleLog(&idle);
            QSignalSpy imported(&idle, &TelegramConnection::contactImported);
            // Counts requests of every type, so one of a kind the row does not name would be
            // caught too.
            const int before = int(fake().requests().size());
            act(idle);
            settle();
            QCOMPARE(int(fake().requests().size()), before);
            QVERIFY(idleLog.entries.isEmpty());
            QVERIFY(imported.isEmpty());
        }

        // A session whose sign-in has not finished.
        session->probe->setSignedIn(false);
        act(connection());
        settle();
        // Nothing but the first act() should have sent this type so far. A row marked false has 0
        // here, which shows that the call was dropped.
        QCOMPARE(sent(requestType).size(), beforeSignIn ? 1 : 0);

        // Signed in: every one of them goes out.
        session->probe->setSignedIn(true);
        act(connection());
        settle();
        // The count includes the earlier pass: 1 + 1 for rows that went out before, 0 + 1 for the
        // others. A request held back earlier and sent only now would make it 2 and fail. The
        // second call may meet a world that the first has changed, which does not matter as
        // answers are not compared.
        QCOMPARE(sent(requestType).size(), beforeSignIn ? 2 : 1);
    }

    void setName_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("failure"); // nameFailed's text; empty when accepted
        QTest::addColumn<QString>("publicName");

        QTest::newRow("accepted") << "Augusta Ada" << "King" << "" << "Augusta Ada King";
        QTest::newRow("first name only") << "Ada" << "" << "" << "Ada";
        // A first name of one space reaches TDLib and is refused there, so the account keeps the
        // name "Ada Test" that it had from the start.
        QTest::newRow("refused") << " " << "King" << "FIRSTNAME_INVALID (400)" << "Ada Test";
    }

    void setName()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, failure);
        QFETCH(QString, publicName);

        QSignalSpy failed(&connection(), &TelegramConnection::nameFailed);
        connection().setName(first, last);
        settle();
        // The names are sent unaltered, even the blank one: the connection does not judge them
        // itself.
        QCOMPARE(sent(QStringLiteral("setName")),
                 (QList<QJsonObject>{QJsonObject{{"@type", "setName"}, {"first_name", first}, {"last_name", last}}}));
        if (failure.isEmpty()) {
            QVERIFY(failed.isEmpty());
        } else {
            QCOMPARE(failed.size(), 1);
            QCOMPARE(failed.first().first().toString(), failure);
        }
        // The name itself comes with TDLib's user update.
        QCOMPARE(session->probe->publicName(), publicName);
        // A refused name is told through nameFailed only, which leaves it to the listener to show
        // the text.
        QVERIFY(session->prompter.boxes.isEmpty());
    }

    void requestBio_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("sends");
        QTest::addColumn<QStringList>("bios");
        QTest::addColumn<QString>("commands"); // the commandsChanged records; empty when none

        QTest::newRow("bio") << text(ben) << true << QStringList{text(ben) + ":Loves tea and trains"} << "";
        // Cleo has no full information in managementWorld(). An empty bio must still be signalled,
        // so that a listener can tell it from an answer that has not come.
        QTest::newRow("empty bio") << text(cleo) << true << QStringList{text(cleo) + ":"} << "";
        // The bare names from TDLib gain a slash, and in a bot's own chat there is no "@helperbot"
        // behind them.
        QTest::newRow("bot") << text(helperBot) << true << QStringList{text(helperBot) + ":I help"}
                             << compact(commandRecords({{"/start", "Begin"}, {"/help", "Show the help"}}));
        // No user 4242 exists, so the request goes out and is refused. The refusal stays silent:
        // no bio and no box.
        QTest::newRow("refused") << "4242" << true << QStringList() << "";
        // A negative id is a group and never a user, so nothing is asked.
        QTest::newRow("group id") << text(family) << false << QStringList() << "";
        QTest::newRow("zero") << "0" << false << QStringList() << "";
        QTest::newRow("not a number") << "ben" << false << QStringList() << "";
        // The whole text has to be a number. Reading only the leading digits would turn "1001x"
        // into Ben's id.
        QTest::newRow("number and text") << "1001x" << false << QStringList() << "";
    }

    void requestBio()
    {
        QFETCH(QString, id);
        QFETCH(bool, sends);
        QFETCH(QStringList, bios);
        QFETCH(QString, commands);

        QSignalSpy bio(&connection(), &TelegramConnection::bioChanged);
        QSignalSpy commandsSpy(&connection(), &TelegramConnection::commandsChanged);
        connection().requestBio(id);
        settle();

        const QList<QJsonObject> requests = sent(QStringLiteral("getUserFullInfo"));
        QCOMPARE(requests.size(), sends ? 1 : 0);
        if (sends)
            QCOMPARE(requests.first(), (QJsonObject{{"@type", "getUserFullInfo"}, {"user_id", id.toLongLong()}}));
        // Joining id and bio keeps "an empty bio was told" ("1002:") apart from "nothing was told"
        // (an empty list).
        QStringList told;
        for (const QList<QVariant> &args : bio)
            told.append(args.at(0).toString() + QLatin1Char(':') + args.at(1).toString());
        QCOMPARE(told, bios);
        // Someone without commands causes no commandsChanged at all, not one with an empty list.
        if (commands.isEmpty()) {
            QVERIFY(commandsSpy.isEmpty());
        } else {
            QCOMPARE(commandsSpy.size(), 1);
            QCOMPARE(commandsSpy.first().at(0).toString(), id);
            QCOMPARE(compact(commandsSpy.first().at(1).toJsonArray()), commands);
        }
        QVERIFY(session->prompter.boxes.isEmpty());
    }

    void requestGroupInfo_data()
    {
        QTest::addColumn<qint64>("chat");
        QTest::addColumn<QString>("info"); // the group's full information in the fake; empty: none
        QTest::addColumn<QList<qint64>>("forgotten"); // bots the connection does not know yet
        QTest::addColumn<QString>("request");          // the request sent; empty: none
        QTest::addColumn<QList<qint64>>("asked");      // getUser requests, in order
        QTest::addColumn<QString>("members");          // membersChanged; empty when none
        QTest::addColumn<QString>("commands");         // commandsChanged's records; empty when none

        const QJsonArray helperCommands = botCommandList({{"start", "Begin"}, {"help", "Show the help"}});
        const QJsonArray pollCommands = botCommandList({{"poll", "New poll"}});
        // The information travels through the QString column as JSON, and requestGroupInfo() turns
        // it back into an object with parse().
        auto supergroupInfo = [](int count, const QJsonArray &bots) {
            return compact(FakeManagement::supergroupFullInfo(count, bots));
        };
        const QJsonArray twoBots{FakeManagement::botCommands(helperBot, helperCommands),
                                 FakeManagement::botCommands(pollBot, pollCommands)};
        // With two bots in a group each command carries its bot's user name, so that equal names
        // could be told apart. The order is that of the bots in the information and, within a bot,
        // of its commands.
        const QString suffixed = compact(commandRecords(
            {{"/start@helperbot", "Begin"}, {"/help@helperbot", "Show the help"}, {"/poll@pollbot", "New poll"}}));
        // The same commands without user names, for the case in which the bots' names cannot be
        // found out.
        const QString bare =
            compact(commandRecords({{"/start", "Begin"}, {"/help", "Show the help"}, {"/poll", "New poll"}}));
        // The request names the bare group id 3001, not the chat id it was derived from.
        const QString superRequest = QStringLiteral(R"({"@type":"getSupergroupFullInfo","supergroup_id":3001})");
        const QString weekendId = text(weekend);

        // The members column reads chat id, count and whether it is a channel, so ":250:false"
        // means 250 members in a group.
        QTest::newRow("supergroup without bots")
            << weekend << supergroupInfo(250, {}) << QList<qint64>() << superRequest << QList<qint64>()
            << weekendId + ":250:false" << "";
        QTest::newRow("channel") << news << supergroupInfo(12000, {}) << QList<qint64>()
                                 << R"({"@type":"getSupergroupFullInfo","supergroup_id":3002})" << QList<qint64>()
                                 << text(news) + ":12000:true" << "";
        QTest::newRow("basic group counts its members")
            << family << compact(FakeManagement::basicGroupFullInfo({me, ben, cleo}))
            << QList<qint64>() << R"({"@type":"getBasicGroupFullInfo","basic_group_id":2001})" << QList<qint64>()
            << text(family) + ":3:false" << "";
        // A count of 0 is not reported. Both bots are known from sign-in, so the commands can be
        // published without a getUser request.
        QTest::newRow("no members, known bots published at once")
            << weekend << supergroupInfo(0, twoBots) << QList<qint64>() << superRequest << QList<qint64>() << ""
            << suffixed;
        // Only the forgotten bot is asked for. The commands wait for its answer and then come in
        // one signal for both bots.
        QTest::newRow("one bot unknown") << weekend << supergroupInfo(40, twoBots) << QList<qint64>{pollBot}
                                         << superRequest << QList<qint64>{pollBot} << weekendId + ":40:false"
                                         << suffixed;
        // A single bot needs no suffix to be told apart, yet it is still asked for when unknown.
        QTest::newRow("one bot alone has no suffix")
            << weekend << supergroupInfo(40, {FakeManagement::botCommands(helperBot, helperCommands)})
            << QList<qint64>{helperBot} << superRequest << QList<qint64>{helperBot} << weekendId + ":40:false"
            << compact(commandRecords({{"/start", "Begin"}, {"/help", "Show the help"}}));
        // Entries are not merged: two for the same unknown bot mean two getUser requests and its
        // command listed twice, now with suffixes because two entries count as two bots.
        QTest::newRow("duplicate unknown bot asked twice")
            << weekend
            << supergroupInfo(40, {FakeManagement::botCommands(pollBot, pollCommands),
                                   FakeManagement::botCommands(pollBot, pollCommands)})
            << QList<qint64>{pollBot} << superRequest << QList<qint64>{pollBot, pollBot} << weekendId + ":40:false"
            << compact(commandRecords({{"/poll@pollbot", "New poll"}, {"/poll@pollbot", "New poll"}}));
        // Neither 5001 nor 5002 exists in the fake. The refusals count as answers, so the commands
        // are published after the second one, only without suffixes.
        QTest::newRow("bots that cannot be fetched")
            << weekend
            << supergroupInfo(40, {FakeManagement::botCommands(5001, helperCommands),
                                   FakeManagement::botCommands(5002, pollCommands)})
            << QList<qint64>() << superRequest << QList<qint64>{5001, 5002} << weekendId + ":40:false" << bare;
        // Empty information leaves the fake without a record for the group. The request is sent
        // and its refusal ends without signal or box.
        QTest::newRow("refused") << weekend << "" << QList<qint64>() << superRequest << QList<qint64>() << "" << "";
        QTest::newRow("private chat") << ben << "" << QList<qint64>() << "" << QList<qint64>() << "" << "";
        // "no ids" is a marker for the driver, not JSON. The group is known here, but with neither
        // id there is nothing a request could name.
        QTest::newRow("group without a group id")
            << family << "no ids" << QList<qint64>() << "" << QList<qint64>() << "" << "";
        QTest::newRow("unknown chat") << unknownChat << "" << QList<qint64>() << "" << QList<qint64>() << "" << "";
    }

    void requestGroupInfo()
    {
        QFETCH(qint64, chat);
        QFETCH(QString, info);
        QFETCH(QList<qint64>, forgotten);
        QFETCH(QString, request);
        QFETCH(QList<qint64>, asked);
        QFETCH(QString, members);
        QFETCH(QString, commands);

        if (info == QLatin1String("no ids")) {
            // This is the connection's own record, reached through the probe; the fake's world
            // still has the group.
            TelegramConnection::GroupChat &record = session->probe->groupChats()[chat];
            record.basicGroupId = 0;
            record.supergroupId = 0;
            // The marker has done its work. Left in place, it would be parsed below and give the
            // fake an empty record.
            info.clear();
        }
        changeWorld([&](FakeWorld &world) {
            // Both tables are emptied first, so the fake can answer only with what this row
            // supplies.
            world.management.supergroupInfo.clear();
            world.management.basicGroupInfo.clear();
            if (info.isEmpty())
                return;
            // The branch picks the table and the bare id. For the weekend group, 1000000003001 -
            // 1000000000000 gives 3001.
            if (chat == family)
                world.management.basicGroupInfo.insert(2001, parse(info));
            else
                world.management.supergroupInfo.insert(-chat - 1000000000000, parse(info));
        });
        // remove() tells whether the bot was there, which confirms that the session really knew it
        // before it was forgotten.
        for (const qint64 bot : forgotten)
            QVERIFY(session->probe->users().remove(bot));
        QSignalSpy membersSpy(&connection(), &TelegramConnection::membersChanged);
        QSignalSpy commandsSpy(&connection(), &TelegramConnection::commandsChanged);
        const int usersAskedBefore = int(sent(QStringLiteral("getUser")).size());

        connection().requestGroupInfo(text(chat));
        settle();

        // Both kinds of request are put together, so one of the wrong kind raises the count and
        // fails the row.
        QList<QJsonObject> requests = sent(QStringLiteral("getSupergroupFullInfo"));
        requests += sent(QStringLiteral("getBasicGroupFullInfo"));
        QCOMPARE(requests.size(), request.isEmpty() ? 0 : 1);
        if (!request.isEmpty())
            QCOMPARE(compact(requests.first()), request);
        QList<qint64> users;
        // Only requests sent after requestGroupInfo() are considered. Their order is compared, and
        // repeats are kept.
        for (const QJsonObject &getUser : sent(QStringLiteral("getUser")).mid(usersAskedBefore)) {
            QCOMPARE(getUser.keys(), (QStringList{"@type", "user_id"}));
            users.append(getUser.value(QLatin1String("user_id")).toInteger());
        }
        QCOMPARE(users, asked);
        QStringList told;
        for (const QList<QVariant> &args : membersSpy)
            told.append(QStringLiteral("%1:%2:%3").arg(args.at(0).toString(), args.at(1).toString(),
                                                        args.at(2).toBool() ? "true" : "false"));
        QCOMPARE(told, members.isEmpty() ? QStringList() : QStringList{members});
        if (commands.isEmpty()) {
            QVERIFY(commandsSpy.isEmpty());
        } else {
            // However many bots had to be asked for, the commands come in a single signal.
            QCOMPARE(commandsSpy.size(), 1);
            QCOMPARE(commandsSpy.first().at(0).toString(), text(chat));
            QCOMPARE(compact(commandsSpy.first().at(1).toJsonArray()), commands);
        }
        QVERIFY(session->prompter.boxes.isEmpty());
    }

    // The answer tells the kind of group the request was sent for.
    void groupInfoKeepsTheKindAskedFor()
    {
        QSignalSpy membersSpy(&connection(), &TelegramConnection::membersChanged);
        // The answer is held back so that the record can be changed between request and answer.
        fake().hold(QStringLiteral("getSupergroupFullInfo"));
        connection().requestGroupInfo(text(news));
        // Waiting until the request has arrived makes sure the kind was noted before the next line
        // changes it.
        QVERIFY(!fake().waitForRequest(QStringLiteral("getSupergroupFullInfo")).isEmpty());
        session->probe->groupChats()[news].isChannel = false;
        fake().release(QStringLiteral("getSupergroupFullInfo"));
        QTRY_COMPARE(membersSpy.size(), 1);
        // The record now says group, yet the signal still says channel. Reading the kind only when
        // the answer arrives would give false here.
        QCOMPARE(membersSpy.first(), (QList<QVariant>{text(news), 12000, true}));
    }

    // The last of the bot answers publishes, whatever their order; a session that ends
    // before they all came publishes nothing.
    void botAnswersArriveLate_data()
    {
        QTest::addColumn<bool>("sessionEnds");
        QTest::newRow("all answers") << false;
        QTest::newRow("session ends first") << true;
    }

    void botAnswersArriveLate()
    {
        QFETCH(bool, sessionEnds);

        const QJsonArray twoBots{
            FakeManagement::botCommands(helperBot, botCommandList({{"start", "Begin"}})),
            FakeManagement::botCommands(pollBot, botCommandList({{"poll", "New poll"}}))};
        changeWorld([&](FakeWorld &world) {
            world.management.supergroupInfo.insert(3001, FakeManagement::supergroupFullInfo(7, twoBots));
        });
        // With both bots forgotten, two getUser requests have to be answered before the commands
        // can be published.
        session->probe->users().remove(helperBot);
        session->probe->users().remove(pollBot);
        QSignalSpy commandsSpy(&connection(), &TelegramConnection::commandsChanged);

        fake().hold(QStringLiteral("getUser"));
        connection().requestGroupInfo(text(weekend));
        // sent() counts from the start of the session, so this also relies on sign-in not having
        // asked for any user.
        QTRY_COMPARE(sent(QStringLiteral("getUser")).size(), 2);
        settle();
        // Even after everything else has settled, nothing may be published while bot answers are
        // outstanding.
        QVERIFY(commandsSpy.isEmpty());
        // The session is closed before the answers are let go, so they arrive for a session that
        // has ended.
        if (sessionEnds)
            connection().closeSession();
        fake().release(QStringLiteral("getUser"));
        settle();
        // Expecting silence needs extra time: a late signal should still fall within the test.
        QTest::qWait(50);
        if (sessionEnds) {
            QVERIFY(commandsSpy.isEmpty());
            // The late answer must not put the bot back among the users either.
            QVERIFY(!session->probe->users().contains(helperBot));
        } else {
            QCOMPARE(commandsSpy.size(), 1);
            // The commands follow the bots' order in the group information, helper before poll.
            QCOMPARE(compact(commandsSpy.first().at(1).toJsonArray()),
                     compact(commandRecords({{"/start@helperbot", "Begin"}, {"/poll@pollbot", "New poll"}})));
        }
    }

    // Block, unblock, leave, delete a conversation, remove a contact: the request, what
    // success tells the contact list and the warning a refusal raises.
    void userActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("failure"); // "code|message" forced on the request; empty: none
        QTest::addColumn<QString>("request");
        QTest::addColumn<QStringList>("told"); // addStateUser and remStateUser
        QTest::addColumn<QString>("box");

        // The keys are in sorted order because compact() delivers the sent request that way.
        const QString blockBen = QStringLiteral(
            R"({"@type":"setMessageSenderBlockList","block_list":{"@type":"blockListMain"},)"
            R"("sender_id":{"@type":"messageSenderUser","user_id":1001}})");
        // Unblocking uses the same request type as blocking; the null block list is the whole
        // difference.
        const QString unblockBen = QStringLiteral(
            R"({"@type":"setMessageSenderBlockList","block_list":null,)"
            R"("sender_id":{"@type":"messageSenderUser","user_id":1001}})");
        auto leave = [](qint64 chat) {
            return QStringLiteral(R"({"@type":"leaveChat","chat_id":%1})").arg(chat);
        };
        // "revoke" is false, so the history goes only for the account itself, and the chat leaves
        // its list as well.
        auto deleteChat = [](qint64 chat) {
            return QStringLiteral(
                       R"({"@type":"deleteChatHistory","chat_id":%1,"remove_from_chat_list":true,"revoke":false})")
                .arg(chat);
        };
        auto remove = [](qint64 user) {
            return QStringLiteral(R"({"@type":"removeContacts","user_ids":[%1]})").arg(user);
        };

        // The middle field stays empty although the driver passes a name to block(): that name
        // does not reach the signal.
        QTest::newRow("block") << "block" << ben << "" << blockBen << QStringList{"addStateUser(1001, , 2)"} << "";
        QTest::newRow("block refused")
            << "block" << ben << "400|USER_ID_INVALID" << blockBen << QStringList()
            << "Could not block the contact:\nUSER_ID_INVALID (400)";
        QTest::newRow("unblock") << "unblock" << ben << "" << unblockBen << QStringList{"remStateUser(1001, 2)"} << "";
        QTest::newRow("unblock refused")
            << "unblock" << ben << "420|FLOOD_WAIT_3" << unblockBen << QStringList()
            << "Could not unblock the contact:\nFLOOD_WAIT_3 (420)";
        QTest::newRow("leave basic group") << "leave" << family << "" << leave(family) << QStringList() << "";
        QTest::newRow("leave supergroup") << "leave" << weekend << "" << leave(weekend) << QStringList() << "";
        QTest::newRow("leave channel") << "leave" << news << "" << leave(news) << QStringList() << "";
        QTest::newRow("leave group refused")
            << "leave" << weekend << "400|USER_NOT_PARTICIPANT" << leave(weekend) << QStringList()
            << "Could not leave the group:\nUSER_NOT_PARTICIPANT (400)";
        // The wording follows the kind of chat, so the same refusal speaks of a channel here and
        // of a group in the row above.
        QTest::newRow("leave channel refused")
            << "leave" << news << "400|USER_NOT_PARTICIPANT" << leave(news) << QStringList()
            << "Could not leave the channel:\nUSER_NOT_PARTICIPANT (400)";
        // The connection does not check the kind of chat beforehand: the request is sent, and the
        // refusal comes from the other side. Whatever is not a known channel is called a group in
        // the warning.
        QTest::newRow("a private chat cannot be left")
            << "leave" << ben << "" << leave(ben) << QStringList()
            << "Could not leave the group:\nCan't leave a private chat (400)";
        QTest::newRow("leave unknown chat") << "leave" << unknownChat << "" << leave(unknownChat) << QStringList()
                                            << "Could not leave the group:\nChat not found (400)";
        QTest::newRow("delete private conversation")
            << "deleteChat" << ben << "" << deleteChat(ben) << QStringList() << "";
        QTest::newRow("delete group conversation")
            << "deleteChat" << family << "" << deleteChat(family) << QStringList() << "";
        QTest::newRow("delete conversation refused")
            << "deleteChat" << unknownChat << "" << deleteChat(unknownChat) << QStringList()
            << "Could not delete the conversation:\nChat not found (400)";
        QTest::newRow("remove contact") << "remUser" << cleo << "" << remove(cleo)
                                        << QStringList{"remStateUser(1002, 0)"} << "";
        // Gus is no contact, so the request succeeds without changing anything and the contact
        // list is told nothing.
        QTest::newRow("remove a non-contact") << "remUser" << gus << "" << remove(gus) << QStringList() << "";
        QTest::newRow("remove contact refused")
            << "remUser" << cleo << "400|CONTACT_ID_INVALID" << remove(cleo) << QStringList()
            << "Could not delete the contact:\nCONTACT_ID_INVALID (400)";
    }

    void userActions()
    {
        QFETCH(QString, action);
        QFETCH(qint64, id);
        QFETCH(QString, failure);
        QFETCH(QString, request);
        QFETCH(QStringList, told);
        QFETCH(QString, box);

        // The type is needed before the action runs, because a failure has to be registered ahead
        // of the request it is meant for.
        QString type;
        if (action == QLatin1String("block") || action == QLatin1String("unblock"))
            type = QStringLiteral("setMessageSenderBlockList");
        else if (action == QLatin1String("leave"))
            type = QStringLiteral("leaveChat");
        else if (action == QLatin1String("deleteChat"))
            type = QStringLiteral("deleteChatHistory");
        else
            type = QStringLiteral("removeContacts");
        if (!failure.isEmpty())
            failNext(type, {failure});
        // Ben has to be blocked beforehand, or the later check that he no longer is would pass
        // without any unblocking.
        if (action == QLatin1String("unblock"))
            changeWorld([](FakeWorld &world) { world.blocked.append(ben); });

        // The warning waits until the answer's handling is over: the client that
        // delivered the answer is not in the middle of handing it over.
        bool dispatching = false;
        // This runs while a box is open. In rows without a box it is not called, and dispatching
        // keeps its initial false.
        session->prompter.whileShowingBox = [&] {
            TdClient *client = session->probe->client();
            dispatching = client && client->isDispatching();
        };
        // Taken before the action, since afterwards a removed contact looks the same as someone
        // who never was one.
        const bool wasContact = session->probe->contacts().contains(id);

        const QString name = QStringLiteral("ignored name");
        if (action == QLatin1String("block"))
            connection().block(text(id), name);
        else if (action == QLatin1String("unblock"))
            connection().unblock(text(id), name);
        else if (action == QLatin1String("leave"))
            connection().leaveChat(text(id));
        else if (action == QLatin1String("deleteChat"))
            connection().deleteChat(text(id));
        else
            connection().remUser(text(id));
        settle();

        const QList<QJsonObject> requests = sent(type);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(compact(requests.first()), request);
        // Additions come first and removals after them, so this list does not show how the two
        // kinds followed each other.
        QStringList stateChanges = session->log->of(QStringLiteral("addStateUser"));
        for (const QString &entry : session->log->of(QStringLiteral("remStateUser"))) {
            // Leaving or deleting a chat takes it off the list through the chat's own update.
            if (action != QLatin1String("leave") && action != QLatin1String("deleteChat"))
                stateChanges.append(entry);
        }
        QCOMPARE(stateChanges, told);
        // At most one box per action, its text ending with the error's message and then its code
        // in brackets.
        QCOMPARE(boxTexts(), box.isEmpty() ? QStringList() : QStringList{box});
        QVERIFY(!dispatching);

        // Read after settle(), so it shows what the request did to the account, or that a refused
        // one did nothing.
        const FakeWorld world = fake().world();
        if (action == QLatin1String("block"))
            QCOMPARE(world.blocked.contains(ben), failure.isEmpty());
        if (action == QLatin1String("unblock"))
            QCOMPARE(world.blocked.contains(ben), !failure.isEmpty());
        // Cleo stays a contact only if the removal was refused. Gus was none before, so the
        // expected value is false for him in any case.
        if (action == QLatin1String("remUser"))
            QCOMPARE(session->probe->contacts().contains(id), wasContact && !failure.isEmpty());
    }

    // Which deletions a message allows, and deleting it with one of them.
    void deletionOptions_data()
    {
        QTest::addColumn<qint64>("chat");
        QTest::addColumn<qint64>("messageId");
        QTest::addColumn<bool>("forSelf");
        QTest::addColumn<bool>("forEveryone");
        QTest::addColumn<QString>("refusal"); // of a deletion not offered; empty: passed over

        const QString forbidden = QStringLiteral("MESSAGE_DELETE_FORBIDDEN (400)");
        // When deletion for oneself is allowed the driver stops after it, so the refusal text
        // given here is not used.
        QTest::newRow("private, theirs") << ben << 1 * step << true << true << forbidden;
        QTest::newRow("private, mine") << ben << 2 * step << true << true << forbidden;
        // Someone else's message in a basic group can go only from one's own view, and that first
        // pass already succeeds.
        QTest::newRow("basic group, theirs") << family << 1 * step << true << false << forbidden;
        QTest::newRow("basic group, mine") << family << 2 * step << true << true << forbidden;
        QTest::newRow("supergroup, theirs") << weekend << 1 * step << false << false << forbidden;
        // A supergroup has no deletion for oneself alone: the first pass is refused with the
        // forbidden text, and the second deletes for everyone.
        QTest::newRow("supergroup, mine") << weekend << 2 * step << false << true << forbidden;
        QTest::newRow("channel post") << news << 1 * step << false << false << forbidden;
        // Deleting a message that does not exist is passed over: no signal and no warning, unlike
        // deletion in a chat that does not exist.
        QTest::newRow("unknown message") << ben << 9 * step << false << false << "";
        QTest::newRow("unknown chat") << unknownChat << 1 * step << false << false << "Chat not found (400)";
    }

    void deletionOptions()
    {
        QFETCH(qint64, chat);
        QFETCH(qint64, messageId);
        QFETCH(bool, forSelf);
        QFETCH(bool, forEveryone);
        QFETCH(QString, refusal);

        QSignalSpy options(&connection(), &TelegramConnection::deleteOptions);
        connection().requestDeleteOptions(text(chat), messageId);
        // The signal comes even when the message or chat is unknown, with both options false, so
        // whoever asked is not left waiting.
        QTRY_COMPARE(options.size(), 1);
        QCOMPARE(options.first(), (QList<QVariant>{text(chat), messageId, forSelf, forEveryone}));
        QCOMPARE(sent(QStringLiteral("getMessageProperties")),
                 (QList<QJsonObject>{QJsonObject{{"@type", "getMessageProperties"},
                                                 {"chat_id", chat},
                                                 {"message_id", messageId}}}));

        // For oneself, then for everyone: an offered way deletes, the other is refused.
        for (const bool revoke : {false, true}) {
            // The pass is expected to succeed exactly when its option was offered, which ties the
            // answer above to what deletion really does.
            const bool allowed = revoke ? forEveryone : forSelf;
            QSignalSpy deleted(&connection(), &TelegramConnection::messagesDeleted);
            // Boxes gather over the session, so the refusal of the first pass has to be cleared
            // before the second one is judged.
            session->prompter.boxes.clear();
            connection().deleteMessage(text(chat), messageId, revoke);
            settle();
            // The second pass adds another request of this type, so only the latest is compared.
            QCOMPARE(sent(QStringLiteral("deleteMessages")).constLast(),
                     (QJsonObject{{"@type", "deleteMessages"},
                                  {"chat_id", chat},
                                  {"message_ids", QJsonArray{messageId}},
                                  {"revoke", revoke}}));
            if (allowed) {
                QVERIFY(boxTexts().isEmpty());
                QCOMPARE(deleted.size(), 1);
                QCOMPARE(deleted.first().at(0).toString(), text(chat));
                QCOMPARE(deleted.first().at(1).toJsonArray(), QJsonArray{messageId});
                break; // the message is gone
            }
            // A refused deletion must not be reported as done, or the message would vanish from
            // view while it still exists.
            QVERIFY(deleted.isEmpty());
            QCOMPARE(boxTexts(),
                     refusal.isEmpty() ? QStringList()
                                       : QStringList{QStringLiteral("Could not delete the message:\n") + refusal});
        }
    }

    // A warning raised by an answer never runs inside that answer's delivery: when the
    // user signs out and in again while the box is open, the old client is not handing
    // anything over and goes at once, and the new session comes up.
    void newSessionWhileWarningIsOpen()
    {
        // The forced refusal is what opens the box in which the rest of this test takes place.
        fake().fail(QStringLiteral("setMessageSenderBlockList"), 400, QStringLiteral("USER_ID_INVALID"));
        QSignalSpy connectedSpy(&connection(), &TelegramConnection::connected);
        const int oldClient = session->clientId;
        // Starts as true, the value that fails, so the check below also proves that the callback
        // ran.
        bool dispatching = true;
        bool oldClientGone = false;
        // This stands for a user who signs out and in again while the box is still open. The
        // dispatching state is read first, before the client is replaced.
        session->prompter.whileShowingBox = [&] {
            TdClient *client = session->probe->client();
            dispatching = client && client->isDispatching();
            connection().closeSession();
            // The sign-in code is supplied before start(), so that the new sign-in finds an answer
            // when it asks for one.
            session->prompter.answer(fake().world().code);
            connection().start(false);
            // With nothing left retiring and a client of another id in place, the old one was
            // replaced at once and not kept until the box closes.
            oldClientGone = !session->probe->retiring() && session->probe->client()
                && session->probe->client()->id() != oldClient;
        };
        connection().block(text(ben), QString());
        QTRY_COMPARE(session->prompter.boxes.size(), 1);
        QVERIFY(!dispatching);
        QVERIFY(oldClientGone);
        // The fake has seen the old client through to its closed state, so it was shut down
        // properly and not merely dropped.
        QCOMPARE(fake().authorizationState(oldClient), QStringLiteral("authorizationStateClosed"));
        // The spy was made after the first sign-in and sees only the two changes since: false for
        // the closed session, then true for the new one.
        QTRY_COMPARE(connectedSpy.size(), 2);
        QCOMPARE(connectedSpy.at(0).first().toBool(), false);
        QCOMPARE(connectedSpy.at(1).first().toBool(), true);
        // The refused block must not show up as done, neither in the old session nor in the new
        // one.
        QVERIFY(session->log->of(QStringLiteral("addStateUser")).isEmpty());
        // One warning in all: closing and starting again inside the box raises no further one.
        QCOMPARE(boxTexts(), QStringList{QStringLiteral("Could not block the contact:\nUSER_ID_INVALID (400)")});
    }
};

QUILLOR_TEST_MAIN(TestManagement)
#include "tst_management.moc"
