/*
 * Signs in to a fake Telegram and checks what the contact loading asks for and what it publishes.
 * A test builds a FakeWorld, hands it to a WorldSession, and then either calls signIn() or calls
 * start() and waits by hand when the sign-in is meant to stall or fail. Handlers, held answers and
 * planned errors are set between building the session and starting it, since the first requests go
 * out at once. The session's log keeps the published signals as text in the order they came, and
 * the fake keeps the requests. Checks that something does not happen wait a fixed time and then
 * compare again.
 */
#include "support/TestMain.h"

#include "ConnectionLog.h"
#include "WorldSession.h"
#include "faketd/FakeChats.h"
#include "faketd/FakeRequest.h"
#include "foundation/Settings.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

namespace {

// Each request of these types as "type field=value", in the order sent.
QStringList requestLog(const FakeTelegram &fake, const QStringList &types)
{
    // Keeps the order of sending across types, so one comparison checks both which requests went
    // out and how they interleave.
    QStringList result;
    for (const QJsonObject &request : fake.requests()) {
        const QString type = request.value(QLatin1String("@type")).toString();
        if (!types.contains(type))
            continue;
        // A type without a branch below, such as getMe or getContacts, is logged by its name
        // alone.
        QString line = type;
        // User ids are read with toInteger() because they can exceed 32 bits. A missing number
        // reads as 0 and a missing string as empty, so the log does not tell an absent offset from
        // an offset of 0. The setOption branch passes both texts to one arg() call, so a percent
        // sign in the first cannot be taken for the second's placeholder.
        if (type == QLatin1String("getUser"))
            line += QStringLiteral(" %1").arg(request.value(QLatin1String("user_id")).toInteger());
        else if (type == QLatin1String("loadChats"))
            line += QStringLiteral(" %1 %2")
                        .arg(request.value(QLatin1String("chat_list")).toObject().value(QLatin1String("@type")).toString())
                        .arg(request.value(QLatin1String("limit")).toInt());
        else if (type == QLatin1String("getBlockedMessageSenders"))
            line += QStringLiteral(" %1 %2 %3")
                        .arg(request.value(QLatin1String("block_list")).toObject().value(QLatin1String("@type")).toString())
                        .arg(request.value(QLatin1String("offset")).toInt())
                        .arg(request.value(QLatin1String("limit")).toInt());
        else if (type == QLatin1String("getChatFolder"))
            line += QStringLiteral(" %1").arg(request.value(QLatin1String("chat_folder_id")).toInt());
        else if (type == QLatin1String("setOption"))
            line += QStringLiteral(" %1 %2")
                        .arg(request.value(QLatin1String("name")).toString(),
                             QString::fromUtf8(QJsonDocument(request.value(QLatin1String("value")).toObject())
                                                   .toJson(QJsonDocument::Compact)));
        result.append(line);
    }
    return result;
}

// A world of contacts only: ids first .. first + count - 1.
FakeWorld contactsWorld(qint64 first, int count)
{
    // Starts from the default world and clears its contacts and chats, but not its users: those
    // stay known without being contacts.
    FakeWorld world = FakeWorld::defaultWorld();
    world.contacts.clear();
    world.chats.clear();
    for (qint64 id = first; id < first + count; ++id) {
        // The id doubles as the last name, so 2001 is published as "Contact 2001" and a wrong
        // pairing of id and name shows in the log.
        world.users.insert(id, FakeWorld::user(id, QStringLiteral("Contact"), QString::number(id), QString(),
                                               QStringLiteral("userStatusOffline"), true));
        // A contact needs both entries, the user object and the id in the contact list. An id in
        // the list alone is a contact whose getUser finds no user, which userAnswersInAnyOrder()
        // uses on purpose.
        world.contacts.append(id);
    }
    return world;
}

}

// Qt Test runs the private slots one by one, and a slot ending in _data supplies the rows for the
// slot of the same name. The tests share no session: one is built on the stack for every run and
// ends with it.
class TestContactsLoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every test function and again before every data row. The expected
    // lists leave archived chats out, so ShowArchived has to be "no" before a session is built.
    void init()
    {
        Settings::setGroup(QStringLiteral("Settings"));
        Settings::writeEntry(QStringLiteral("ShowArchived"), QStringLiteral("no"));
    }

    // Sign-in on a world with contacts, groups, channels, other chats, an archive,
    // folders and blocked users: the first publication in its order, then the blocked
    // contacts and the groups with the folders.
    void firstPublication()
    {
        WorldSession session(FakeChats::richWorld());
        QVERIFY(session.signIn());

        // Written as text because the ids are pasted into the expected log lines below.
        const QString quiet = QStringLiteral("-1000000003005");
        const QString mine = QStringLiteral("-1000000003003");
        const QString news = QStringLiteral("-1000000003002");
        const QString weekend = QStringLiteral("-1000000003001");
        // Contacts come first by rising id, each with its name and then its status. Chats follow,
        // also by rising id, which puts the large negative ids first and the private chats 1003,
        // 1008 and 1009 last; those three have no channelChat line. The group list, the own status
        // and connected(true) close the first publication. What comes after connected(true)
        // depends on later answers: the blocked contact 1005 and the folders.
        const QStringList expected{
            "newPublicName(Ada Test)",
            "newUser(1001, Ben Example, 0, 998)", "changeStateUser(1001, 0, Ben Example)",
            "newUser(1002, Cleo Sample, 0, 998)", "changeStateUser(1002, 2, Cleo Sample)",
            "newUser(1004, Eve Recent, 0, 998)", "changeStateUser(1004, 1, Eve Recent)",
            "newUser(1005, Finn, 0, 998)", "changeStateUser(1005, 2, Finn)",
            "newUser(1006, 15550106, 0, 998)", "changeStateUser(1006, 2, 15550106)",
            "groupChat(" + quiet + ", Quiet corner)", "channelChat(" + quiet + ", false)",
            "chatReadOnly(" + quiet + ", true)", "groupChatUnread(" + quiet + ", 0)",
            "groupChat(" + mine + ", My Channel)", "channelChat(" + mine + ", true)",
            "chatReadOnly(" + mine + ", false)", "groupChatUnread(" + mine + ", 0)",
            "groupChat(" + news + ", Daily News)", "channelChat(" + news + ", true)",
            "chatReadOnly(" + news + ", true)", "groupChatUnread(" + news + ", 10)",
            "groupChat(" + weekend + ", Weekend plans)", "channelChat(" + weekend + ", false)",
            "chatReadOnly(" + weekend + ", false)", "groupChatUnread(" + weekend + ", 7)",
            "groupChat(-2002, Old class)", "channelChat(-2002, false)", "chatReadOnly(-2002, true)",
            "groupChatUnread(-2002, 0)",
            "groupChat(-2001, Family)", "channelChat(-2001, false)", "chatReadOnly(-2001, false)",
            "groupChatUnread(-2001, 4)",
            "groupChat(1003, Dev Other)", "chatReadOnly(1003, false)", "groupChatUnread(1003, 3)",
            "groupChat(1008, Deleted account)", "chatReadOnly(1008, true)", "groupChatUnread(1008, 0)",
            "groupChat(1009, Helper Bot)", "chatReadOnly(1009, false)", "groupChatUnread(1009, 0)",
            "groupsChanged(0 Contacts; 997 Group chats; 995 Channels; 996 Other chats)",
            "statusChanged(0)",
            "connected(true)",
            "unreadChanged(9, 1003, Dev Other)",
            "addStateUser(1005, , 2)",
            "groupsChanged(1002 Work; 1003 Friends; 0 Other contacts; 997 Group chats; 995 Channels; 996 Other chats)",
        };
        // Compares the whole log, so an extra, missing or reordered signal fails here. QCOMPARE
        // does not wait, so this relies on signIn() returning after the folder groups are
        // published.
        QCOMPARE(session.log->entries, expected);
        // Reads as "id:group,group". User ids and group ids overlap: in "1002:1002" the left
        // number is the contact Cleo Sample and the right one is the group Work. Contact 1001 is
        // in two folders, and 1006 is in none and so falls back to group 0. Being read-only does
        // not make a channel: -1000000003005 is read-only yet sits in 997 with the groups.
        QCOMPARE(ConnectionLog::membershipList(session.log->publications.last().membership),
                 QStringLiteral("-1000000003001:997 -1000000003002:995 -1000000003003:995 -1000000003005:997 "
                                "-2001:997 -2002:997 1001:1002,1003 1002:1002 1003:996 1004:1003 1005:1003 1006:0 "
                                "1008:996 1009:996"));
        // Before the folders were known every contact was in group 0.
        QCOMPARE(ConnectionLog::membershipList(session.log->publications.first().membership),
                 QStringLiteral("-1000000003001:997 -1000000003002:995 -1000000003003:995 -1000000003005:997 "
                                "-2001:997 -2002:997 1001:0 1002:0 1003:996 1004:0 1005:0 1006:0 1008:996 1009:996"));

        // Requests of other types are ignored, so adding one to the sign-in does not break the
        // comparison below.
        const QStringList types{"getMe", "getContacts", "getUser", "setOption", "loadChats",
                                "getBlockedMessageSenders", "getChatFolder"};
        // The own user comes first, then the contact ids, then one getUser per contact; chats,
        // blocked users and folders wait until those are through. Folders 2 and 3 turn up in the
        // log as groups 1002 and 1003.
        QCOMPARE(requestLog(session.fake, types),
                 (QStringList{"getMe", "getContacts", "getUser 1001", "getUser 1002", "getUser 1004", "getUser 1005",
                              "getUser 1006", R"(setOption online {"@type":"optionValueBoolean","value":true})",
                              "loadChats chatListMain 100", "loadChats chatListArchive 100",
                              "getBlockedMessageSenders blockListMain 0 100", "getChatFolder 2", "getChatFolder 3"}));
        QVERIFY(session.probe->signedIn());
        QCOMPARE(session.connection->myFirstName(), QStringLiteral("Ada"));
        QCOMPARE(session.connection->myLastName(), QStringLiteral("Test"));
        QVERIFY(session.prompter.boxes.isEmpty());
    }

    // The world file's groups, channels, folders and blocked users reach the first
    // publication like those of a world built in code.
    void worldFromFile()
    {
        // Found through the source directory, so the test does not depend on the working directory
        // it is started from.
        QFile file(TestEnvironment::sourceDir() + QStringLiteral("/tests/faketd/example-world.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const FakeWorld world = FakeWorld::fromJson(QJsonDocument::fromJson(file.readAll()).object());
        // Checks the parsed world before signing in, so a mistake in reading the file shows up
        // here and not as a puzzling difference in the publication.
        QCOMPARE(world.supergroups.size(), 2);
        QCOMPARE(world.basicGroups.size(), 1);
        QCOMPARE(world.folders.size(), 1);
        QCOMPARE(world.blocked, QList<qint64>{1003});
        QVERIFY(world.chatsAtStart);

        WorldSession session(world);
        QVERIFY(session.signIn());
        // The last publication is the one made with the folder known, so it has the group 1002
        // that the contact 1001 belongs to below.
        QCOMPARE(ConnectionLog::groupList(session.log->publications.last().groups),
                 QStringLiteral("1002 Family; 0 Other contacts; 997 Group chats; 995 Channels; 996 Other chats"));
        QCOMPARE(ConnectionLog::membershipList(session.log->publications.last().membership),
                 QStringLiteral("-1001234567890:997 -1001234567891:995 1001:1002 1002:0 1003:996"));
        // A reference to the session's own list, not a copy, so it also shows entries added later.
        const QStringList &log = session.log->entries;
        QVERIFY(log.contains(QStringLiteral("chatReadOnly(-1001234567891, true)")));
        QVERIFY(log.contains(QStringLiteral("groupChatUnread(-1001234567891, 12)")));
        // A blocked user who is no contact is not marked.
        QVERIFY(session.log->of(QStringLiteral("addStateUser")).isEmpty());
        // The archived group stays hidden, and its unread message does not count; nor
        // do the channel's. No chat has a known last message: the smaller id is named.
        QVERIFY(!log.join(QLatin1Char('\n')).contains(QLatin1String("-4242")));
        // The channel's 12 unread messages are published for the channel itself, as checked above,
        // but the total is 7 and not 19.
        QCOMPARE(session.log->of(QStringLiteral("unreadChanged")),
                 QStringList{"unreadChanged(7, -1001234567890, Weekend plans)"});
        // Hidden is not the same as unknown: the connection still holds the archived group
        // although no signal named it.
        QVERIFY(session.probe->groupChats().contains(-4242));
    }

    // The "getUser" answers may come in any order, errors among them: the contact list
    // is published once, after the last.
    void userAnswersInAnyOrder()
    {
        // Contacts 2001 and 2002 have user objects. The 2099 added below has none, so it stands
        // for a contact whose lookup fails.
        FakeWorld world = contactsWorld(2001, 2);
        world.contacts.append(2099); // a contact whose user object never comes
        WorldSession session(world);
        // Keeps the requests in the order they were sent: index 0 is 2001, 1 is 2002 and 2 is
        // 2099. The answers below pick their request by this index.
        QList<QJsonObject> asked;
        // Marking the request as answered keeps the fake from replying itself, which leaves the
        // test in charge of when and in what order the answers come.
        session.fake.setHandler(QStringLiteral("getUser"), [&](FakeRequest &request) {
            asked.append(request.request());
            request.answered = true; // answered later, by hand
        });
        // start() and not signIn(), because the sign-in cannot complete while the three answers
        // are outstanding.
        session.start();
        // All three requests must be out before the first answer: they are sent together, and
        // answer() indexes into the list.
        QTRY_COMPARE(asked.size(), 3);

        // TDLib matches an answer to its request by the "@extra" value, so it has to be copied
        // over; without it the object would not count as the answer to that request.
        auto answer = [&](int index, QJsonObject object) {
            object.insert(QStringLiteral("@extra"), asked.at(index).value(QLatin1String("@extra")));
            session.fake.push(session.clientId, object);
        };
        // Answers in the reverse of the order asked, and begins with the error, so a failed lookup
        // has to count as an answer too.
        answer(2, QJsonObject{{QStringLiteral("@type"), QStringLiteral("error")}, {QStringLiteral("code"), 404},
                              {QStringLiteral("message"), QStringLiteral("User not found")}});
        answer(1, world.users.value(2002));
        // First waits until the pushed answers are taken, then gives the event loop 50 ms to act
        // on them. With one of three answers outstanding, nothing may be published yet.
        QVERIFY(session.fake.waitUntilTaken());
        QTest::qWait(50);
        QCOMPARE(session.connectedAt(), -1);
        QVERIFY(session.log->of(QStringLiteral("newUser")).isEmpty());

        // The last outstanding answer releases the publication. Its order is by id although the
        // answers came as 2099, 2002, 2001, and the contact without a user object gets the name
        // "User 2099".
        answer(0, world.users.value(2001));
        QTRY_VERIFY(session.connectedAt() >= 0);
        QCOMPARE(session.log->of(QStringLiteral("newUser")),
                 (QStringList{"newUser(2001, Contact 2001, 0, 998)", "newUser(2002, Contact 2002, 0, 998)",
                              "newUser(2099, User 2099, 0, 998)"}));
        QCOMPARE(session.log->of(QStringLiteral("connected")), QStringList{"connected(true)"});
        // Waits once more to catch a second publication that a late count of the answers could set
        // off.
        QTest::qWait(50);
        QCOMPARE(session.log->of(QStringLiteral("connected")), QStringList{"connected(true)"});
    }

    // The first line of the box names the step that failed; the second is made of the error's
    // message and code, "Boom" and 500.
    void chainErrors_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("box");
        QTest::newRow("getMe") << "getMe" << "Could not sign in:\nBoom (500)";
        QTest::newRow("getContacts") << "getContacts" << "Could not load your contacts:\nBoom (500)";
    }

    // An error in either of the first two requests ends the sign-in: one message box,
    // connected(false), and no contacts or groups published.
    void chainErrors()
    {
        QFETCH(QString, failing);
        QFETCH(QString, box);
        WorldSession session(FakeChats::richWorld());
        // Has to be set before start(), since getMe is the first of the requests in the chain.
        session.fake.fail(failing, 500, QStringLiteral("Boom"));
        session.start();
        QTRY_COMPARE(session.log->of(QStringLiteral("connected")), QStringList{"connected(false)"});
        QCOMPARE(session.prompter.boxes.size(), 1);
        QCOMPARE(session.prompter.boxes.first().text, box);
        QVERIFY(!session.probe->signedIn());
        QVERIFY(session.log->of(QStringLiteral("newUser")).isEmpty());
        QVERIFY(session.log->of(QStringLiteral("groupsChanged")).isEmpty());
        // Holds for both rows: getUser needs the ids that getContacts returns, so the chain must
        // stop before it.
        QVERIFY(session.fake.requests(QStringLiteral("getUser")).isEmpty());
    }

    // Without contacts nothing is published before the connection is signed in.
    void accountWithoutContacts()
    {
        // Clears the contact list and also the flag in every user object. If one of the two were
        // left, the world would contradict itself about who is a contact.
        FakeWorld world = FakeChats::richWorld();
        world.contacts.clear();
        for (auto it = world.users.begin(); it != world.users.end(); ++it)
            it->insert(QStringLiteral("is_contact"), false);
        WorldSession session(world);
        QVERIFY(session.signIn());
        // The position of connected(true) in the log splits it into what came before the sign-in
        // completed and what came after.
        const int connectedAt = session.connectedAt();
        QVERIFY(session.log->of(QStringLiteral("newUser")).isEmpty());
        QCOMPARE(session.log->entries.mid(0, connectedAt).filter(QStringLiteral("groupsChanged")), QStringList());
        // Taken from connected(true) onwards. The one group list expected has no "0 Other
        // contacts", as there is no contact to put in it.
        const QStringList groups = session.log->entries.mid(connectedAt).filter(QStringLiteral("groupsChanged"));
        QCOMPARE(groups, QStringList{"groupsChanged(1002 Work; 1003 Friends; 997 Group chats; 995 Channels; 996 Other chats)"});
        // Contacts of old are other chats now.
        QVERIFY(session.log->entries.contains(QStringLiteral("groupChat(1001, Ben Example)")));
    }

    void signInStatus_data()
    {
        // Not written at all, it reads as online: the sign-ins above.
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("online");
        QTest::addColumn<int>("status");
        // The setting is compared with its case: "hidden" signs in as not online with status 3,
        // while "Hidden" is not recognised and falls back to online with status 0.
        QTest::newRow("hidden") << "hidden" << false << 3;
        QTest::newRow("Hidden") << "Hidden" << true << 0;
        QTest::newRow("online") << "online" << true << 0;
    }

    // Checks that one setting drives two things that must agree: the "online" option sent to TDLib
    // and the status shown to the windows.
    void signInStatus()
    {
        QFETCH(QString, setting);
        QFETCH(bool, online);
        QFETCH(int, status);
        Settings::setGroup(QStringLiteral("Settings"));
        // Written before the session is built, so the sign-in finds it whenever it reads it.
        Settings::writeEntry(QStringLiteral("SignInStatus"), setting);

        WorldSession session(contactsWorld(2001, 1));
        QVERIFY(session.signIn());
        const QList<QJsonObject> options = session.fake.requests(QStringLiteral("setOption"));
        QCOMPARE(options.size(), 1);
        QCOMPARE(options.first().value(QLatin1String("name")).toString(), QStringLiteral("online"));
        // The option's value is an object of its own, {"@type": "optionValueBoolean", "value":
        // true}, hence the two lookups of "value".
        QCOMPARE(options.first().value(QLatin1String("value")).toObject().value(QLatin1String("value")).toBool(), online);
        const int at = session.connectedAt();
        // The own status must come directly before connected(true), so a window already knows it
        // when it learns of the connection.
        QCOMPARE(session.log->entries.at(at - 1), QStringLiteral("statusChanged(%1)").arg(status));
        QCOMPARE(session.probe->ownStatus(), status);
    }

    // Blocked senders come in pages of 100; only contacts are marked.
    void blockedPages()
    {
        // Contacts 3000 to 3159, of which 3000 to 3149 are blocked below. The last ten stay
        // unmarked, so marking every contact would fail the count.
        FakeWorld world = contactsWorld(3000, 160);
        for (qint64 id = 3000; id < 3150; ++id)
            world.blocked.append(id);
        // Makes 151 blocked senders, which need two pages: 100 and 51. Placed at index 50, the
        // stranger falls into the first page, which therefore holds 99 contacts. The second offset
        // must still be 100, because it counts senders received and not contacts marked.
        world.blocked.insert(50, 1003); // not a contact
        WorldSession session(world);
        QVERIFY(session.signIn());
        // The blocked list is loaded after the sign-in, so both the requests and the marks have to
        // be waited for.
        QTRY_COMPARE(session.fake.requests(QStringLiteral("getBlockedMessageSenders")).size(), 2);
        QTRY_COMPARE(session.log->of(QStringLiteral("addStateUser")).size(), 150);
        QCOMPARE(requestLog(session.fake, {"getBlockedMessageSenders"}),
                 (QStringList{"getBlockedMessageSenders blockListMain 0 100",
                              "getBlockedMessageSenders blockListMain 100 100"}));
        QVERIFY(!session.log->entries.contains(QStringLiteral("addStateUser(1003, , 2)")));
        // First and last mark together with the count of 150 show that the marks follow the order
        // of the pages.
        QCOMPARE(session.log->of(QStringLiteral("addStateUser")).first(), QStringLiteral("addStateUser(3000, , 2)"));
        QCOMPARE(session.log->of(QStringLiteral("addStateUser")).last(), QStringLiteral("addStateUser(3149, , 2)"));
    }

    // An empty page ends the paging whatever the total says.
    void blockedEmptyPage()
    {
        // A total of 500 with no senders: paging that trusted the total would ask again at the
        // same offset without end.
        WorldSession session(contactsWorld(3000, 2));
        session.fake.setHandler(QStringLiteral("getBlockedMessageSenders"), [](FakeRequest &request) {
            request.reply(QJsonObject{{QStringLiteral("@type"), QStringLiteral("messageSenders")},
                                      {QStringLiteral("total_count"), 500},
                                      {QStringLiteral("senders"), QJsonArray()}});
        });
        QVERIFY(session.signIn());
        // Gives a wrong second request time to arrive before the count is checked.
        QTest::qWait(100);
        QCOMPARE(session.fake.requests(QStringLiteral("getBlockedMessageSenders")).size(), 1);
    }

    // Answers whose total never ends: the paging ends at a page that brings nobody new,
    // and after ten pages at the most, as for the chat lists.
    void hostileBlockedPages_data()
    {
        // Tells apart the two reasons to stop: a page without new senders, and the limit of ten
        // pages.
        QTest::addColumn<bool>("freshSenders"); // false: the same senders on every page
        QTest::addColumn<QStringList>("offsets");
        QTest::newRow("the same page again and again") << false << QStringList{"0", "100"};
        // Ten pages of 100 give offsets 0 to 900; an eleventh request at 1000 would fail the
        // comparison.
        QTest::newRow("new senders on every page")
            << true << QStringList{"0", "100", "200", "300", "400", "500", "600", "700", "800", "900"};
    }
    // The senders are 5000 and up, none of them a contact, so paging must count strangers as new
    // senders too.
    void hostileBlockedPages()
    {
        QFETCH(bool, freshSenders);
        QFETCH(QStringList, offsets);
        WorldSession session(contactsWorld(3000, 2));
        session.fake.setHandler(QStringLiteral("getBlockedMessageSenders"), [freshSenders](FakeRequest &request) {
            // With fresh senders, offset 0 gives 5000 to 5099 and offset 100 gives 5100 to 5199.
            // Without them each page is 5000 to 5099, so the second page brings nobody new and
            // ends the paging.
            const qint64 first = 5000 + (freshSenders ? request.value(QStringLiteral("offset")).toInt() : 0);
            QJsonArray senders;
            for (qint64 id = first; id < first + 100; ++id)
                senders.append(QJsonObject{{QStringLiteral("@type"), QStringLiteral("messageSenderUser")},
                                           {QStringLiteral("user_id"), id}});
            // The total is the largest 32-bit signed number, so the senders received cannot reach
            // it and the paging has to end for another reason.
            request.reply(QJsonObject{{QStringLiteral("@type"), QStringLiteral("messageSenders")},
                                      {QStringLiteral("total_count"), 2147483647},
                                      {QStringLiteral("senders"), senders}});
        });
        QVERIFY(session.signIn());
        // Waits for the expected number of requests, then 100 ms longer, so that one request too
        // many is seen in the list below.
        QTRY_COMPARE(session.fake.requests(QStringLiteral("getBlockedMessageSenders")).size(), offsets.size());
        QTest::qWait(100);
        QStringList sent;
        for (const QJsonObject &request : session.fake.requests(QStringLiteral("getBlockedMessageSenders")))
            sent.append(QString::number(request.value(QLatin1String("offset")).toInt()));
        QCOMPARE(sent, offsets);
    }

    // Each chat list is asked while the answers succeed, ten times at most.
    void chatListsTenTimesAtMost()
    {
        WorldSession session(contactsWorld(3000, 1));
        // TDLib reports the end of a chat list with an error. Answering ok every time withholds
        // that end, so the limit alone stops the requests.
        session.fake.setHandler(QStringLiteral("loadChats"), [](FakeRequest &request) { request.ok(); });
        QVERIFY(session.signIn());
        // Ten for the main list and ten for the archive. The count is checked again after a pause,
        // then split by list, so 11 and 9 would not pass.
        QTRY_COMPARE(session.fake.requests(QStringLiteral("loadChats")).size(), 20);
        QTest::qWait(100);
        const QStringList sent = requestLog(session.fake, {"loadChats"});
        QCOMPARE(sent.size(), 20);
        QCOMPARE(sent.filter(QStringLiteral("chatListMain")).size(), 10);
        QCOMPARE(sent.filter(QStringLiteral("chatListArchive")).size(), 10);
    }

    // Chats that TDLib hands out page by page arrive after sign-in and are published
    // together once the burst is over.
    void chatsPageByPage()
    {
        FakeWorld world = contactsWorld(3000, 1);
        // Keeps the chats back until loadChats asks for them, so they arrive after the contacts
        // are published.
        world.chatsAtStart = false;
        // With 100 chats to a request, these 250 come as 100, 100 and 50. The fourth request is
        // the one that finds the list finished.
        for (int i = 1; i <= 250; ++i)
            world.chats.append(FakeChats::basicGroupChat(
                i, QStringLiteral("Group %1").arg(i),
                QJsonArray{FakeChats::position(QStringLiteral("chatListMain"), QString::number(1000 + i))}));
        // The ids go on from 251, so archived chats cannot replace those of the main list.
        for (int i = 251; i <= 280; ++i)
            world.chats.append(FakeChats::basicGroupChat(
                i, QStringLiteral("Group %1").arg(i),
                QJsonArray{FakeChats::position(QStringLiteral("chatListArchive"), QString::number(1000 + i))}));
        WorldSession session(world);
        QVERIFY(session.signIn());
        // The connection knows all 280 chats, the 30 archived ones included, although those are
        // not published.
        QTRY_COMPARE(session.probe->groupChats().size(), 280);
        // Three full pages and an error for the main list, one page and an error for the archive.
        QTRY_COMPARE(requestLog(session.fake, {"loadChats"}).filter(QStringLiteral("chatListMain")).size(), 4);
        QCOMPARE(requestLog(session.fake, {"loadChats"}).filter(QStringLiteral("chatListArchive")).size(), 2);
        QTRY_VERIFY(session.log->publications.size() >= 3);
        // 250 chats of the main list and the one contact; the archived chats are missing because
        // init() turned ShowArchived off.
        QTRY_COMPARE(session.log->publications.last().membership.size(), 251);
        // Remembers the count once the groups are complete. The 300 ms that follow are longer than
        // the 150 ms delay of a group publication, so one still due would show.
        const int published = session.log->publications.size();
        QTest::qWait(300);
        QCOMPARE(session.log->publications.size(), published);
        // One groupChat per chat, however many publications the pages led to: a chat already
        // announced is not announced again.
        QCOMPARE(session.log->of(QStringLiteral("groupChat")).size(), 250);
    }

    // Nothing reaches the windows once the session has ended: not a group publication
    // that was due, nor one that waited for folder details, nor the first publication.
    void nothingAfterSignOut_data()
    {
        // Names the request type to hold back; an empty text holds nothing, and the test then has
        // a delayed group publication pending instead.
        QTest::addColumn<QString>("held"); // answers held back until after the sign-out
        QTest::addColumn<bool>("signedIn"); // the sign-out comes after the sign-in completed
        QTest::newRow("publication due") << "" << true;
        QTest::newRow("folder details pending") << "getChatFolder" << true;
        QTest::newRow("user objects pending") << "getUser" << false;
    }

    // Brings the session to a point where something is still to come, closes it, then lets that
    // something arrive and checks that the log stays as it was.
    void nothingAfterSignOut()
    {
        QFETCH(QString, held);
        QFETCH(bool, signedIn);
        WorldSession session(FakeChats::richWorld());
        if (!held.isEmpty())
            session.fake.hold(held);
        // The held rows wait until the requests are really out: two for the folders, five for the
        // contacts of the rich world. Closing earlier would leave no answer to arrive late.
        if (held == QLatin1String("getChatFolder")) {
            session.start();
            QTRY_VERIFY(session.connectedAt() >= 0);
            QTRY_COMPARE(session.fake.requests(held).size(), 2);
        } else if (held == QLatin1String("getUser")) {
            session.start();
            QTRY_COMPARE(session.fake.requests(held).size(), 5);
        } else {
            QVERIFY(session.signIn());
            // An other chat leaves the list: the groups are due in 150 ms.
            session.fake.push(session.clientId,
                              QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateChatPosition")},
                                          {QStringLiteral("chat_id"), 1003},
                                          {QStringLiteral("position"),
                                           FakeChats::position(QStringLiteral("chatListMain"), QStringLiteral("0"))}});
            // Closing must happen while the delayed publication is still waiting, so the test goes
            // on as soon as it is scheduled and does not wait for it to run.
            QTRY_VERIFY(session.probe->groupsScheduled());
        }
        // Confirms that the row reached the state it is about; with the user objects held, the
        // sign-in must not have completed.
        QCOMPARE(session.probe->signedIn(), signedIn);
        // connected(false) must be logged before closeSession() returns, as the next lines read
        // the log without waiting. Its length then marks where silence begins.
        session.connection->closeSession();
        const int ended = session.log->entries.size();
        QCOMPARE(session.log->entries.last(), QStringLiteral("connected(false)"));
        // Released after the close on purpose: the late answers now meet a session that has ended.
        if (!held.isEmpty())
            session.fake.release(held);
        // Well beyond the 150 ms of the group delay, so a timer left running would have fired by
        // now.
        QTest::qWait(400);
        QCOMPARE(session.log->entries.mid(ended), QStringList());
        QVERIFY(!session.probe->groupsScheduled());
    }
};

// The .moc line below is needed because the Q_OBJECT class is defined in a .cpp file; without it
// the class's meta-object code would be missing at link time.
QUILLOR_TEST_MAIN(TestContactsLoad)
#include "tst_contactsload.moc"
