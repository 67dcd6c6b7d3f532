#include "support/TestMain.h"

#include "ConnectionLog.h"
#include "TestJson.h"
#include "WorldSession.h"
#include "faketd/FakeChats.h"
#include "faketd/FakeRequest.h"
#include "foundation/Settings.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>

namespace {

const QString archivedNews = QStringLiteral("-1000000003004");

QJsonObject readInbox(qint64 chatId, int count)
{
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateChatReadInbox")},
                       {QStringLiteral("chat_id"), chatId},
                       {QStringLiteral("last_read_inbox_message_id"), 1},
                       {QStringLiteral("unread_count"), count}};
}

QJsonObject chatPosition(qint64 chatId, const char *list, const QString &order)
{
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateChatPosition")},
                       {QStringLiteral("chat_id"), chatId},
                       {QStringLiteral("position"), FakeChats::position(QLatin1String(list), order)}};
}

// The membership of the contacts only.
QString contactMembership(const QJsonObject &membership, const QList<qint64> &contacts)
{
    QJsonObject only;
    for (const qint64 id : contacts)
        only.insert(QString::number(id), membership.value(QString::number(id)));
    return ConnectionLog::membershipList(only);
}

}

class TestPublishing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        Settings::setGroup(QStringLiteral("Settings"));
        Settings::writeEntry(QStringLiteral("ShowArchived"), QStringLiteral("no"));
    }

    void archiveShownAndHidden()
    {
        WorldSession session(FakeChats::richWorld());
        QVERIFY(session.signIn());
        QVERIFY(!session.log->publications.last().membership.contains(QStringLiteral("1007")));
        QVERIFY(!session.log->publications.last().membership.contains(archivedNews));
        session.log->clear();

        session.connection->setShowArchived(true);
        const QString groups = QStringLiteral("1002 Work; 1003 Friends; 0 Other contacts; 997 Group chats; 995 Channels; "
                                              "996 Other chats");
        QCOMPARE(session.log->entries,
                 (QStringList{"groupChat(" + archivedNews + ", Archived News)", "channelChat(" + archivedNews + ", true)",
                              "chatReadOnly(" + archivedNews + ", true)", "groupChatUnread(" + archivedNews + ", 5)",
                              "groupChat(1007, Hana Archive)", "chatReadOnly(1007, false)",
                              "groupChatUnread(1007, 2)", "groupsChanged(" + groups + "; 994 Archived chats)"}));
        const QJsonObject membership = session.log->publications.last().membership;
        QCOMPARE(membership.value(QStringLiteral("1007")).toArray(), QJsonArray{994});
        QCOMPARE(membership.value(archivedNews).toArray(), QJsonArray{994});
        // A contact's archived chat stays a contact.
        QCOMPARE(membership.value(QStringLiteral("1004")).toArray(), QJsonArray{1003});
        // The groups were scheduled as well: published once more, alike.
        QTRY_COMPARE(session.log->publications.size(), 2);
        QCOMPARE(session.log->publications.last().groups, session.log->publications.first().groups);
        QVERIFY(!session.probe->groupsScheduled());

        session.log->clear();
        session.connection->setShowArchived(true);
        QCOMPARE(session.log->entries, QStringList());
        QVERIFY(!session.probe->groupsScheduled());

        session.connection->setShowArchived(false);
        QCOMPARE(session.log->entries, (QStringList{"remStateUser(" + archivedNews + ", 0)", "remStateUser(1007, 0)",
                                                    "groupsChanged(" + groups + ")"}));
        QVERIFY(!session.log->publications.last().membership.contains(QStringLiteral("1007")));
        QVERIFY(!session.log->publications.last().membership.contains(archivedNews));
    }

    // Before sign-in the setting is only kept; the first publication follows it.
    void archiveShownFromTheStart()
    {
        WorldSession session(FakeChats::richWorld());
        session.connection->setShowArchived(true);
        QVERIFY(session.log->entries.isEmpty());
        QVERIFY(session.probe->showArchived());
        QVERIFY(session.signIn());
        const QStringList &log = session.log->entries;
        QVERIFY(log.contains("groupChatUnread(" + archivedNews + ", 5)"));
        QVERIFY(log.contains(QStringLiteral("groupChatUnread(1007, 2)")));
        QVERIFY(log.last().endsWith(QStringLiteral("; 996 Other chats; 994 Archived chats)")));
        // Archived chats never count in the total.
        QCOMPARE(session.log->of(QStringLiteral("unreadChanged")), QStringList{"unreadChanged(9, 1003, Dev Other)"});
    }

    void folderGroups_data()
    {
        // Folders in list order: id, the name in the list, and the details getChatFolder
        // gives ("fail": an error instead).
        QTest::addColumn<QByteArray>("folders");
        QTest::addColumn<QString>("groups");
        QTest::addColumn<QString>("contacts"); // membership of 1001 1002 1004 1005 1006

        const QString chats = QStringLiteral("997 Group chats; 995 Channels; 996 Other chats");
        QTest::newRow("no folders") << QByteArray("[]") << "0 Contacts; " + chats
                                    << "1001:0 1002:0 1004:0 1005:0 1006:0";
        QTest::newRow("a contact in no folder")
            << QByteArray(R"([{"id":2,"name":"Work","details":{"name":{"text":{"text":"Work"}},"included_chat_ids":[1001],
                               "pinned_chat_ids":[1002]}},
                              {"id":3,"name":"Friends","details":{"name":"Friends","include_contacts":true,
                               "excluded_chat_ids":[1002,"1006"]}}])")
            << "1002 Work; 1003 Friends; 0 Other contacts; " + chats << "1001:1002,1003 1002:1002 1004:1003 1005:1003 1006:0";
        QTest::newRow("every contact in a folder")
            << QByteArray(R"([{"id":3,"name":"Friends","details":{"name":"Friends","include_contacts":true}},
                              {"id":2,"name":"Work","details":{"title":"Work","included_chat_ids":[1001,1005]}}])")
            << "1003 Friends; 1002 Work; " + chats << "1001:1003,1002 1002:1003 1004:1003 1005:1003,1002 1006:1003";
        QTest::newRow("every folder failed")
            << QByteArray(R"([{"id":2,"name":"Work","details":"fail"},{"id":3,"name":"Friends","details":"fail"}])")
            << "0 Contacts; " + chats << "1001:0 1002:0 1004:0 1005:0 1006:0";
        QTest::newRow("one folder failed")
            << QByteArray(R"([{"id":2,"name":"Work","details":"fail"},
                              {"id":3,"name":"Friends","details":{"name":"Friends","included_chat_ids":["1004"]}}])")
            << "1003 Friends; 0 Other contacts; " + chats << "1001:0 1002:0 1004:1003 1005:0 1006:0";
        QTest::newRow("excluded wins over included")
            << QByteArray(R"([{"id":4,"name":"Close","details":{"name":"Close","included_chat_ids":[1001,1002],
                               "pinned_chat_ids":[1004],"excluded_chat_ids":[1001,1004],"include_contacts":true}}])")
            << "1004 Close; 0 Other contacts; " + chats << "1001:0 1002:1004 1004:0 1005:1004 1006:1004";
        QTest::newRow("name from the list when the details have none")
            << QByteArray(R"([{"id":7,"name":"Listed","details":{"name":{"text":{"text":""}},"include_contacts":true}}])")
            << "1007 Listed; " + chats << "1001:1007 1002:1007 1004:1007 1005:1007 1006:1007";
    }

    void folderGroups()
    {
        QFETCH(QByteArray, folders);
        QFETCH(QString, groups);
        QFETCH(QString, contacts);

        FakeWorld world = FakeChats::richWorld();
        world.folders.clear();
        QHash<int, QJsonValue> details;
        for (const QJsonValue &value : QJsonDocument::fromJson(folders).array()) {
            const QJsonObject folder = value.toObject();
            const int id = folder.value(QLatin1String("id")).toInt();
            world.folders.append(qMakePair(id, QJsonObject{{QStringLiteral("name"), folder.value(QLatin1String("name"))}}));
            details.insert(id, folder.value(QLatin1String("details")));
        }
        WorldSession session(world);
        session.fake.setHandler(QStringLiteral("getChatFolder"), [details](FakeRequest &request) {
            const QJsonValue answer = details.value(request.value(QStringLiteral("chat_folder_id")).toInt());
            if (answer.isObject())
                request.reply(answer.toObject());
            else
                request.error(400, QStringLiteral("CHAT_FOLDER_NOT_FOUND"));
        });
        QVERIFY(session.signIn());
        const ConnectionLog::Groups last = session.log->publications.last();
        QCOMPARE(ConnectionLog::groupList(last.groups), groups);
        QCOMPARE(contactMembership(last.membership, {1001, 1002, 1004, 1005, 1006}), contacts);
        QCOMPARE(session.fake.requests(QStringLiteral("getChatFolder")).size(), details.size());
        for (qint64 id : {1001, 1002, 1004, 1005, 1006}) {
            QJsonArray single = session.probe->foldersOf(id);
            if (single.isEmpty())
                single = QJsonArray{0};
            QCOMPARE(last.membership.value(QString::number(id)).toArray(), single);
        }
    }

    // A new folder list while the details of the last are still asked for: each round
    // publishes when its own answers are in, and the last round decides.
    void overlappingFolderRounds()
    {
        WorldSession session(FakeChats::richWorld());
        QVERIFY(session.signIn());
        session.log->clear();
        session.fake.hold(QStringLiteral("getChatFolder"));
        const FakeWorld world = session.fake.world();
        auto foldersUpdate = [&](const QList<int> &ids) {
            QJsonArray infos;
            for (const auto &folder : world.folders) {
                if (ids.contains(folder.first))
                    infos.append(FakeChats::folderInfo(folder.first, folder.second));
            }
            return QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateChatFolders")},
                               {QStringLiteral("chat_folders"), infos}};
        };
        session.fake.push(session.clientId, foldersUpdate({2, 3}));
        QTRY_COMPARE(session.fake.requests(QStringLiteral("getChatFolder")).size(), 4);
        session.fake.push(session.clientId, foldersUpdate({3}));
        QTRY_COMPARE(session.fake.requests(QStringLiteral("getChatFolder")).size(), 5);
        QVERIFY(session.log->entries.isEmpty());

        session.fake.release(QStringLiteral("getChatFolder"));
        QTRY_COMPARE(session.log->publications.size(), 2);
        for (const ConnectionLog::Groups &publication : qAsConst(session.log->publications))
            QCOMPARE(ConnectionLog::groupList(publication.groups),
                     QStringLiteral("1003 Friends; 0 Other contacts; 997 Group chats; 995 Channels; 996 Other chats"));
        QCOMPARE(session.probe->folderDetails().keys(), QList<int>{3});

        // No folders at all: published at once, nothing asked.
        session.log->clear();
        session.fake.push(session.clientId, foldersUpdate({}));
        QTRY_COMPARE(session.log->publications.size(), 1);
        QCOMPARE(ConnectionLog::groupList(session.log->publications.first().groups),
                 QStringLiteral("0 Contacts; 997 Group chats; 995 Channels; 996 Other chats"));
        QVERIFY(session.probe->folderDetails().isEmpty());
        QCOMPARE(session.fake.requests(QStringLiteral("getChatFolder")).size(), 5);
    }

    // A burst of chat changes is published once, 150 ms after the last of them.
    void burstsPublishOnce()
    {
        WorldSession session(FakeChats::richWorld());
        QVERIFY(session.signIn());
        session.log->clear();

        for (int i = 0; i < 40; ++i)
            session.fake.push(session.clientId, chatPosition(1003, "chatListMain", i % 2 ? QStringLiteral("5") : "0"));
        QVERIFY(session.fake.waitUntilTaken());
        QElapsedTimer clock;
        clock.start();
        QTRY_COMPARE(session.log->publications.size(), 1);
        QTest::qWait(300);
        QCOMPARE(session.log->publications.size(), 1);
        QCOMPARE(session.log->of(QStringLiteral("remStateUser")).size(), 20);
        QCOMPARE(session.log->publications.first().membership.value(QStringLiteral("1003")).toArray(), QJsonArray{996});

        // Changes 60 ms apart keep postponing the publication.
        session.log->clear();
        clock.restart();
        for (int i = 0; i < 4; ++i) {
            session.fake.push(session.clientId, chatPosition(1003, "chatListMain", i % 2 ? QStringLiteral("5") : "0"));
            QTest::qWait(60);
            QCOMPARE(session.log->publications.size(), 0);
        }
        QTRY_COMPARE(session.log->publications.size(), 1);
        QVERIFY(clock.elapsed() >= 3 * 60 + 150);
        QTest::qWait(250);
        QCOMPARE(session.log->publications.size(), 1);
    }

    void unread_data()
    {
        QTest::addColumn<QByteArray>("updates"); // JSON array, applied in order
        QTest::addColumn<QStringList>("expected");

        // At the start: 1001 2 unread (last message 5000), 1003 3 (7000), Family 4 (6000),
        // muted Weekend plans 7 (9000), channels 10 and 5, archived Hana 2: total 9, newest 1003.
        QTest::newRow("counted group muted")
            << QByteArray(R"([{"@type":"updateChatNotificationSettings","chat_id":-2001,
                               "notification_settings":{"mute_for":3600}}])")
            << QStringList{"unreadChanged(5, 1003, Dev Other)"};
        QTest::newRow("muted group unmuted")
            << QByteArray(R"([{"@type":"updateChatNotificationSettings","chat_id":-1000000003001,
                               "notification_settings":{"mute_for":0}}])")
            << QStringList{"unreadChanged(16, -1000000003001, Weekend plans)"};
        QTest::newRow("newest chat read")
            << QByteArray(R"([{"@type":"updateChatReadInbox","chat_id":1003,"unread_count":0}])")
            << QStringList{"groupChatUnread(1003, 0)", "unreadChanged(6, -2001, Family)"};
        QTest::newRow("same count again")
            << QByteArray(R"([{"@type":"updateChatReadInbox","chat_id":1003,"unread_count":3}])") << QStringList();
        QTest::newRow("hidden archived chat")
            << QByteArray(R"([{"@type":"updateChatReadInbox","chat_id":1007,"unread_count":6}])") << QStringList();
        QTest::newRow("channel")
            << QByteArray(R"([{"@type":"updateChatReadInbox","chat_id":-1000000003002,"unread_count":11}])")
            << QStringList{"groupChatUnread(-1000000003002, 11)"};
        QTest::newRow("negative count")
            << QByteArray(R"([{"@type":"updateChatReadInbox","chat_id":-2001,"unread_count":-1}])")
            << QStringList{"groupChatUnread(-2001, 0)", "unreadChanged(5, 1003, Dev Other)"};
        QTest::newRow("own chat") << QByteArray(R"([{"@type":"updateChatReadInbox","chat_id":1000,"unread_count":4}])")
                                  << QStringList();
        QTest::newRow("unknown group")
            << QByteArray(R"([{"@type":"updateChatReadInbox","chat_id":-999,"unread_count":4}])") << QStringList();
        QTest::newRow("contact's chat, older message")
            << QByteArray(R"([{"@type":"updateChatReadInbox","chat_id":1002,"unread_count":1}])")
            << QStringList{"unreadChanged(10, 1003, Dev Other)"};
        QTest::newRow("newer message elsewhere")
            << QByteArray(R"([{"@type":"updateChatLastMessage","chat_id":-2001,"last_message":{"@type":"message","id":9500,
                               "chat_id":-2001},"positions":[]},
                              {"@type":"updateChatReadInbox","chat_id":-2001,"unread_count":5}])")
            << QStringList{"groupChatUnread(-2001, 5)", "unreadChanged(10, -2001, Family)"};
        QTest::newRow("equal newest message ids: the smaller chat id")
            << QByteArray(R"([{"@type":"updateChatLastMessage","chat_id":1001,"last_message":{"@type":"message","id":7000,
                               "chat_id":1001},"positions":[]},
                              {"@type":"updateChatReadInbox","chat_id":1001,"unread_count":2}])")
            << QStringList{"unreadChanged(9, 1001, Ben Example)"};
        QTest::newRow("newest chat archived, the total follows at once")
            << QByteArray(R"([{"@type":"updateChatPosition","chat_id":1003,"position":{"list":{"@type":"chatListArchive"},
                               "order":"5"}},
                              {"@type":"updateChatPosition","chat_id":1003,"position":{"list":{"@type":"chatListMain"},
                               "order":"0"}},
                              {"@type":"updateChatReadInbox","chat_id":1001,"unread_count":3}])")
            << QStringList{"groupChat(1003, Dev Other)", "chatReadOnly(1003, false)", "remStateUser(1003, 0)",
                           "unreadChanged(6, -2001, Family)", "unreadChanged(7, -2001, Family)"};
        QTest::newRow("archived chat back in the main list counts again")
            << QByteArray(R"([{"@type":"updateChatPosition","chat_id":1007,"position":{"list":{"@type":"chatListMain"},
                               "order":"7"}}])")
            << QStringList{"groupChat(1007, Hana Archive)", "chatReadOnly(1007, false)", "unreadChanged(11, 1003, Dev Other)"};
    }

    void unread()
    {
        QFETCH(QByteArray, updates);
        QFETCH(QStringList, expected);
        WorldSession session(FakeChats::richWorld());
        QVERIFY(session.signIn());
        QCOMPARE(session.probe->lastUnreadTotal(), 9);
        QCOMPARE(session.probe->lastUnreadChat(), QStringLiteral("1003"));
        session.log->clear();
        const QJsonArray list = QJsonDocument::fromJson(updates).array();
        for (const QJsonValue &update : list)
            session.probe->update(update.toObject());
        QCOMPARE(session.log->without({"groupsChanged"}), expected);
    }

    // Whatever happens to the chats, the announced total and chat are those a fresh
    // count of the model gives.
    void unreadFollowsTheModel()
    {
        WorldSession session(FakeChats::richWorld());
        QVERIFY(session.signIn());
        TelegramConnectionProbe &probe = *session.probe;
        const QList<qint64> chats{1001, 1002, 1003, 1004, 1007, 1008, 1009, -2001, -2002, -1000000003001,
                                  -1000000003002, -1000000003003, -1000000003004, -1000000003005, 1000, -424242};
        QRandomGenerator random(20240611);
        qint64 nextMessage = 10000;
        for (int step = 0; step < 3000; ++step) {
            const qint64 chat = chats.at(random.bounded(int(chats.size())));
            switch (random.bounded(7)) {
            case 0:
            case 1:
                probe.update(readInbox(chat, random.bounded(-1, 6)));
                break;
            case 2:
                probe.update(chatPosition(chat, random.bounded(2) ? "chatListMain" : "chatListArchive",
                                          random.bounded(3) ? QStringLiteral("7") : QStringLiteral("0")));
                break;
            case 3:
                probe.update(QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateChatNotificationSettings")},
                                         {QStringLiteral("chat_id"), chat},
                                         {QStringLiteral("notification_settings"),
                                          QJsonObject{{QStringLiteral("mute_for"), random.bounded(2) * 60}}}});
                break;
            case 4:
                nextMessage += random.bounded(3); // equal ids now and then
                probe.update(QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateChatLastMessage")},
                                         {QStringLiteral("chat_id"), chat},
                                         {QStringLiteral("last_message"),
                                          QJsonObject{{QStringLiteral("id"), nextMessage}}}});
                break;
            case 5:
                session.connection->setShowArchived(random.bounded(2));
                break;
            default: {
                // The chat told of anew, or a new chat.
                const qint64 id = random.bounded(4) ? chat : 5000 + random.bounded(20);
                const QJsonArray positions{FakeChats::position(
                    random.bounded(2) ? QStringLiteral("chatListMain") : QStringLiteral("chatListArchive"),
                    QString::number(random.bounded(3)))};
                QJsonObject newChat = id > 0
                    ? FakeChats::privateChat(id, QStringLiteral("Chat"), positions, random.bounded(4))
                    : FakeChats::supergroupChat(-id - 1000000000000LL, QStringLiteral("Group"), random.bounded(2),
                                                positions, random.bounded(4));
                if (id < 0 && id > -1000000000000LL)
                    newChat = FakeChats::basicGroupChat(-id, QStringLiteral("Group"), positions, random.bounded(4));
                newChat.insert(QStringLiteral("notification_settings"),
                               QJsonObject{{QStringLiteral("mute_for"), random.bounded(2) * 60}});
                probe.update(QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateNewChat")},
                                         {QStringLiteral("chat"), newChat}});
                break;
            }
            }
            // Every change is followed by a count, as the next read count brings one.
            probe.update(readInbox(1002, random.bounded(0, 2)));

            qint64 total = 0;
            qint64 newest = 0;
            qint64 newestMessage = 0;
            for (auto it = probe.unreadCounts().cbegin(); it != probe.unreadCounts().cend(); ++it) {
                const qint64 id = it.key();
                const bool group = probe.groupChats().contains(id);
                const TelegramConnection::GroupChat record = group ? probe.groupChats().value(id)
                                                                   : probe.otherChats().value(id);
                if ((group && (record.muted || record.isChannel)) || probe.isArchived(id))
                    continue;
                total += it.value();
                const qint64 last = probe.lastMessageIds().value(id);
                if (newest == 0 || last > newestMessage || (last == newestMessage && id < newest)) {
                    newest = id;
                    newestMessage = last;
                }
            }
            QCOMPARE(probe.lastUnreadTotal(), int(total));
            QCOMPARE(probe.lastUnreadChat(), newest ? QString::number(newest) : QString());
        }
    }

    void ownStatus_data()
    {
        QTest::addColumn<QStringList>("calls"); // "status N" or "away 0/1"
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<QStringList>("online"); // the "online" option values sent
        QTest::newRow("2 is appear offline") << QStringList{"status 2"} << QStringList{"3"} << QStringList{"false"};
        QTest::newRow("3") << QStringList{"status 3"} << QStringList{"3"} << QStringList{"false"};
        QTest::newRow("anything else is online") << QStringList{"status 7"} << QStringList{"0"} << QStringList{"true"};
        QTest::newRow("away and back") << QStringList{"away 1", "away 0"} << QStringList{"1", "0"}
                                       << QStringList{"false", "true"};
        QTest::newRow("away twice") << QStringList{"away 1", "away 1"} << QStringList{"1"} << QStringList{"false"};
        QTest::newRow("no away while appearing offline")
            << QStringList{"status 3", "away 1", "away 0"} << QStringList{"3"} << QStringList{"false"};
        QTest::newRow("a chosen status ends the away")
            << QStringList{"away 1", "status 0", "away 0", "away 1"} << QStringList{"1", "0", "1"}
            << QStringList{"false", "true", "false"};
    }

    void ownStatus()
    {
        QFETCH(QStringList, calls);
        QFETCH(QStringList, statuses);
        QFETCH(QStringList, online);
        FakeWorld world = FakeWorld::defaultWorld();
        WorldSession session(world);
        QVERIFY(session.signIn());
        session.log->clear();
        const int optionsBefore = int(session.fake.requests(QStringLiteral("setOption")).size());
        for (const QString &call : calls) {
            const int value = call.section(QLatin1Char(' '), 1).toInt();
            if (call.startsWith(QLatin1String("status")))
                session.connection->setStatus(value);
            else
                session.connection->setAway(value != 0);
        }
        QStringList emitted;
        for (const QString &entry : session.log->of(QStringLiteral("statusChanged")))
            emitted.append(entry.mid(14, entry.size() - 15));
        QCOMPARE(emitted, statuses);
        QTRY_COMPARE(int(session.fake.requests(QStringLiteral("setOption")).size()), optionsBefore + online.size());
        QStringList sent;
        const QList<QJsonObject> options = session.fake.requests(QStringLiteral("setOption")).mid(optionsBefore);
        for (const QJsonObject &option : options) {
            QCOMPARE(option.value(QLatin1String("name")).toString(), QStringLiteral("online"));
            QCOMPARE(option.value(QLatin1String("value")).toObject().value(QLatin1String("@type")).toString(),
                     QStringLiteral("optionValueBoolean"));
            sent.append(option.value(QLatin1String("value")).toObject().value(QLatin1String("value")).toBool()
                            ? QStringLiteral("true")
                            : QStringLiteral("false"));
        }
        QCOMPARE(sent, online);
    }

    // Without a session the status is kept and told, nothing is sent, no away.
    void ownStatusWithoutSession()
    {
        TelegramConnection connection;
        TelegramConnectionProbe probe(&connection);
        ConnectionLog log(&connection);
        connection.setAway(true);
        connection.setStatus(2);
        connection.setAway(true);
        QCOMPARE(log.entries, QStringList{"statusChanged(3)"});
        QCOMPARE(probe.ownStatus(), 3);
        QVERIFY(!probe.autoAway());
        QCOMPARE(QJsonDocument(onlineOptionRequest(true)).toJson(QJsonDocument::Compact),
                 QByteArray(R"({"@type":"setOption","name":"online","value":{"@type":"optionValueBoolean","value":true}})"));
    }

    void folderHelpers_data()
    {
        QTest::addColumn<QByteArray>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("includes42"); // "included_chat_ids" holds chat 42
        QTest::newRow("name object") << QByteArray(R"({"name":{"text":{"text":"Work"}},"included_chat_ids":[1,42]})")
                                     << "Work" << true;
        QTest::newRow("name text") << QByteArray(R"({"name":"Home","included_chat_ids":["42"]})") << "Home" << true;
        QTest::newRow("title only") << QByteArray(R"({"title":"Old","included_chat_ids":[4,2]})") << "Old" << false;
        QTest::newRow("nothing") << QByteArray(R"({"included_chat_ids":"42"})") << "" << false;
    }

    void folderHelpers()
    {
        QFETCH(QByteArray, folder);
        QFETCH(QString, name);
        QFETCH(bool, includes42);
        QCOMPARE(folderName(TestJson::parse(folder)), name);
        QCOMPARE(containsChatId(TestJson::parse(folder), QStringLiteral("included_chat_ids"), 42), includes42);
        QVERIFY(!containsChatId(TestJson::parse(folder), QStringLiteral("excluded_chat_ids"), 42));
    }
};

QUILLOR_TEST_MAIN(TestPublishing)
#include "tst_publishing.moc"
