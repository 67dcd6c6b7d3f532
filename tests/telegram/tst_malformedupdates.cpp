/*
 * Hands JSON update arrays with out-of-range numbers, missing ids or wrongly typed fields to a
 * signed-in connection and checks which signals and requests come out. Each data row holds the
 * updates, the expected log entries and, where wanted, the requests of one type. The driver signs
 * in, lets pending work finish, clears the log and only then passes the updates on in array order,
 * so what the log holds afterwards was caused by the row. A row that expects an empty list demands
 * silence apart from groupsChanged.
 */
#include "support/TestMain.h"

#include "TestJson.h"
#include "WorldSession.h"
#include "faketd/FakeChats.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <limits>

// Updates that TDLib would never send, or that a hostile peer might: every one is taken
// without undefined behaviour, and none reaches records it does not name.
class TestMalformedUpdates : public QObject
{
    Q_OBJECT

    // The rich world, plus a folder whose group id (1000 + id) no int holds.
    static FakeWorld world()
    {
        FakeWorld world = FakeChats::richWorld();
        // 1000 + 2147483647 is 2147484647, one thousand past what an int holds. The world is built
        // anew for each row, so every row signs in to an account that has this folder.
        world.folders.append(qMakePair(std::numeric_limits<int>::max(),
                                       FakeChats::folder(QStringLiteral("Huge"), {1001}, {}, {}, true)));
        return world;
    }

private Q_SLOTS:
    void updates_data()
    {
        QTest::addColumn<QByteArray>("updates");      // a JSON array, handled in order
        QTest::addColumn<QStringList>("expected");    // the signals, groupsChanged left out
        QTest::addColumn<QString>("requestType");     // empty: requests not checked
        // An empty list beside a set type is a check of its own: the getMe row demands that no
        // such request goes out, whereas an empty type skips the comparison.
        QTest::addColumn<QStringList>("requests");    // the requests of that type sent meanwhile

        // DATE is a bare token, so this template is not valid JSON until dated() fills it in.
        // Leaving it unquoted lets a row put a number or a quoted string there.
        const QByteArray message = R"({"@type":"updateNewMessage","message":{"@type":"message","id":9000,
            "chat_id":1001,"sender_id":{"@type":"messageSenderUser","user_id":1001},"is_outgoing":false,
            "content":{"@type":"messageText","text":{"@type":"formattedText","text":"hi"}},"date":DATE}})";
        // replace() changes the array in place, hence the copy of message. The brackets make the
        // one update the array that updates() expects: dated("1e300") ends in "date":1e300}}].
        auto dated = [&message](const char *date) { return "[" + QByteArray(message).replace("DATE", date) + "]"; };
        // Converting a double outside the 64-bit range to an integer is undefined in C++. The
        // message must still be delivered, with 0 for its date.
        QTest::newRow("date beyond 64 bits") << dated("1e300") << QStringList{"newMessage(1001, 9000, 0)"}
                                             << QString() << QStringList();
        // The lowest 64-bit value is about -9.22e18, so -9.3e18 lies just past that end of the
        // range.
        QTest::newRow("date below 64 bits") << dated("-9.3e18") << QStringList{"newMessage(1001, 9000, 0)"}
                                            << QString() << QStringList();
        // The fraction is cut off, not rounded: 1700000000.7 gives 1700000000 and not 1700000001.
        QTest::newRow("date with a fraction") << dated("1700000000.7")
                                              << QStringList{"newMessage(1001, 9000, 1700000000)"} << QString()
                                              << QStringList();
        // Digits in quotes do not count as a date, so this gives 0 like the numbers out of range.
        QTest::newRow("date as text") << dated("\"1700000000\"") << QStringList{"newMessage(1001, 9000, 0)"}
                                      << QString() << QStringList();

        // Ids missing, 0 or of the wrong type: the update names nothing.
        QTest::newRow("supergroup without id")
            << QByteArray(R"([{"@type":"updateSupergroup","supergroup":{"@type":"supergroup","member_count":77,
                "status":{"@type":"chatMemberStatusLeft"}}}])")
            << QStringList() << QString() << QStringList();
        // Here the id is present, but quoted and 0. It must match no record, not even one whose
        // own group id is unset.
        QTest::newRow("supergroup id 0 as text")
            << QByteArray(R"([{"@type":"updateSupergroup","supergroup":{"@type":"supergroup","id":"0","member_count":77,
                "status":{"@type":"chatMemberStatusLeft"}}}])")
            << QStringList() << QString() << QStringList();
        // The member count and the banned status are there to be noticed: applied to some group by
        // mistake, they could show up as membersChanged or chatReadOnly.
        QTest::newRow("basic group without id")
            << QByteArray(R"([{"@type":"updateBasicGroup","basic_group":{"@type":"basicGroup","member_count":4,
                "status":{"@type":"chatMemberStatusBanned"}}}])")
            << QStringList() << QString() << QStringList();
        // Title, type and a main list position with a proper text order are all given, so the
        // missing id alone has to keep this chat from being announced.
        QTest::newRow("private chat without id")
            << QByteArray(R"([{"@type":"updateNewChat","chat":{"@type":"chat","title":"Ghost","unread_count":3,
                "type":{"@type":"chatTypePrivate","user_id":5},
                "positions":[{"@type":"chatPosition","list":{"@type":"chatListMain"},"order":"9"}]}}])")
            << QStringList() << QString() << QStringList();
        QTest::newRow("user without id")
            << QByteArray(R"([{"@type":"updateUser","user":{"@type":"user","first_name":"Ghost","is_contact":true}}])")
            << QStringList() << QString() << QStringList();
        QTest::newRow("status of nobody")
            << QByteArray(R"([{"@type":"updateUserStatus","status":{"@type":"userStatusOnline","expires":1}}])")
            << QStringList() << QString() << QStringList();
        QTest::newRow("draft of no chat")
            << QByteArray(R"([{"@type":"updateChatDraftMessage","draft_message":{"@type":"draftMessage",
                "content":{"@type":"draftMessageContentText","text":{"@type":"formattedText","text":"boo"}}}}])")
            << QStringList() << QString() << QStringList();
        // The driver writes messagesDeleted to the log, so a deletion reported for a chat with an
        // empty or 0 id would fail this row.
        QTest::newRow("deletion in no chat")
            << QByteArray(R"([{"@type":"updateDeleteMessages","message_ids":[1],"is_permanent":true,"from_cache":false}])")
            << QStringList() << QString() << QStringList();
        // The bool must not turn into chat 1, nor the count of 5 reach another chat.
        QTest::newRow("chat id as a bool")
            << QByteArray(R"([{"@type":"updateChatReadInbox","chat_id":true,"unread_count":5}])") << QStringList()
            << QString() << QStringList();

        // Fields of the wrong type read as absent, never as being in a list.
        QTest::newRow("numeric order keeps an archived chat out of the main list")
            << QByteArray(R"([{"@type":"updateChatPosition","chat_id":1007,"position":{"@type":"chatPosition",
                "list":{"@type":"chatListMain"},"order":5}}])")
            << QStringList() << QString() << QStringList();
        // TDLib takes a chat out of a list by giving it order 0, and an absent order has to read
        // the same way. The chat is outside the main list already, so there is nothing to tell.
        QTest::newRow("missing order keeps an archived chat out of the main list")
            << QByteArray(R"([{"@type":"updateChatPosition","chat_id":1007,"position":{"@type":"chatPosition",
                "list":{"@type":"chatListMain"}}}])")
            << QStringList() << QString() << QStringList();
        // The same numeric order on a chat seen for the first time: without a usable position it
        // is not announced at all.
        QTest::newRow("new chat with a numeric order is in no list")
            << QByteArray(R"([{"@type":"updateNewChat","chat":{"@type":"chat","id":1010,"title":"Ivan Spam",
                "type":{"@type":"chatTypePrivate","user_id":1010},"unread_count":0,
                "positions":[{"@type":"chatPosition","list":{"@type":"chatListMain"},"order":5}]}}])")
            << QStringList() << QString() << QStringList();

        // A chat whose type names both a supergroup and a basic group: the basic group's
        // update counts its members as those of a group, never a channel.
        QTest::newRow("basic group update names no channel")
            << QByteArray(R"([{"@type":"updateNewChat","chat":{"@type":"chat","id":-5000,"title":"Mixed",
                "type":{"@type":"chatTypeSupergroup","supergroup_id":77,"is_channel":true,"basic_group_id":4242},
                "positions":[{"@type":"chatPosition","list":{"@type":"chatListMain"},"order":"9"}]}},
                {"@type":"updateBasicGroup","basic_group":{"@type":"basicGroup","id":4242,"member_count":9,
                "status":{"@type":"chatMemberStatusMember"}}}])")
            << QStringList{"groupChat(-5000, Mixed)", "channelChat(-5000, true)", "chatReadOnly(-5000, true)",
                           "chatReadOnly(-5000, true)", "membersChanged(-5000, 9, false)"}
            << QString() << QStringList();

        // Unread counts whose sum no int holds.
        QTest::newRow("unread total stays at the most an int holds")
            << QByteArray(R"([{"@type":"updateChatReadInbox","chat_id":1001,"unread_count":2147483647},
                              {"@type":"updateChatReadInbox","chat_id":1003,"unread_count":2147483647}])")
            << QStringList{"unreadChanged(2147483647, 1003, Dev Other)", "groupChatUnread(1003, 2147483647)"}
            << QString() << QStringList();

        // A repeated ready state does not load everything again.
        QTest::newRow("ready again while signed in")
            << QByteArray(R"([{"@type":"updateAuthorizationState","authorization_state":{
                "@type":"authorizationStateReady"}}])")
            << QStringList() << QStringLiteral("getMe") << QStringList();

        // Folder ids whose group id would not be an int above the program's own groups.
        QTest::newRow("folders with ids beyond the folder groups")
            << QByteArray(R"([{"@type":"updateChatFolders","chat_folders":[{"@type":"chatFolderInfo","id":2},
                {"@type":"chatFolderInfo","id":2147483647},{"@type":"chatFolderInfo","id":-6},
                {"@type":"chatFolderInfo","id":0},{"@type":"chatFolderInfo","id":3}]}])")
            << QStringList() << QStringLiteral("getChatFolder")
            << QStringList{R"({"@type":"getChatFolder","chat_folder_id":2})",
                           R"({"@type":"getChatFolder","chat_folder_id":3})"};
    }

    void updates()
    {
        QFETCH(QByteArray, updates);
        QFETCH(QStringList, expected);
        QFETCH(QString, requestType);
        QFETCH(QStringList, requests);

        WorldSession session(world());
        QVERIFY(session.signIn());
        // Sign-in leaves updates and queued signals behind. Both waits are needed before the log
        // is cleared, or these leftovers would be counted as the row's own.
        QVERIFY(session.fake.waitUntilTaken());
        QCoreApplication::processEvents();
        // These two signals are logged by hand, in the form the expected strings use. The lambdas
        // hold the local session by reference and rely on the connection not emitting once session
        // is gone.
        connect(session.connection.get(), &TelegramConnection::newMessage, this,
                [&session](QString id, QString, QString, QString, bool, qlonglong msgId, qlonglong date) {
                    session.log->entries.append(QStringLiteral("newMessage(%1, %2, %3)").arg(id).arg(msgId).arg(date));
                });
        connect(session.connection.get(), &TelegramConnection::messagesDeleted, this,
                [&session](QString id) { session.log->entries.append(QStringLiteral("messagesDeleted(%1)").arg(id)); });
        // Sign-in may already have sent requests of this type, so their number is kept and the
        // comparison below starts after them.
        const qsizetype sentBefore = session.fake.requests(requestType).size();
        session.log->clear();

        // Text that does not parse gives an empty array. The check below then fails the row, where
        // a typing error would otherwise pass as an update that caused nothing.
        const QJsonArray list = QJsonDocument::fromJson(updates).array();
        QVERIFY(!list.isEmpty());
        for (const QJsonValue &update : list)
            session.probe->update(update.toObject());
        // Without this second wait a row expecting silence could pass before late signals or
        // requests had a chance to appear.
        QVERIFY(session.fake.waitUntilTaken());
        QCoreApplication::processEvents();
        // Order and repeats count: the mixed chat row expects chatReadOnly(-5000, true) twice in a
        // row.
        QCOMPARE(session.log->without({"groupsChanged"}), expected);

        if (requestType.isEmpty())
            return;
        QStringList sent;
        const QList<QJsonObject> all = session.fake.requests(requestType);
        for (qsizetype i = sentBefore; i < all.size(); ++i) {
            QJsonObject request = all.at(i);
            // Both envelope fields belong to the single sending and not to what is asked, so they
            // go before the comparison. QJsonObject keeps its keys sorted, which is why the
            // expected text has "@type" ahead of "chat_folder_id".
            request.remove(QStringLiteral("@extra"));
            request.remove(QStringLiteral("@client_id"));
            sent.append(QString::fromUtf8(TestJson::compact(request)));
        }
        // In the folder row 1000 + 2147483647 overflows, 1000 - 6 is 994 and 1000 + 0 is 1000, so
        // only folders 2 and 3 are asked for, in that order.
        QCOMPARE(sent, requests);
    }
};

// The class is defined in a .cpp file, so its moc output must be included after the definition or
// the meta-object functions stay undefined.
QUILLOR_TEST_MAIN(TestMalformedUpdates)
#include "tst_malformedupdates.moc"
