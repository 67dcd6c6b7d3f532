/*
 * Feeds TDLib updates as JSON into a TelegramConnection and checks both what it signals and what
 * it keeps. A Model starts from one small world of users, groups and chats, then a test sets the
 * sign-in flag and sends its own updates through the probe. Signals are compared as text from the
 * ConnectionLog, stored state as text from Model::fact(). Changes that move a chat between groups
 * only schedule a publication, which contactChanges() waits for in the event loop. The remaining
 * tests check names, titles, statuses, list positions and the right to write one at a time.
 */
#include "support/TestMain.h"

#include "ConnectionLog.h"
#include "TelegramConnectionProbe.h"
#include "TestJson.h"
#include "faketd/FakeChats.h"
#include "faketd/FakeWorld.h"
#include "telegram/TelegramConnection.h"

#include <QJsonDocument>

#include <algorithm>
#include <memory>

namespace {

// TDLib forms the chat id of a supergroup or channel as -1000000000000 minus its supergroup id, so
// 3001 becomes -1000000003001. A basic group's chat id is its negated id (2001 gives -2001), and a
// private chat has the id of its user.
const qint64 weekendId = -1000000003001LL; // supergroup 3001
const qint64 newsId = -1000000003002LL;    // channel 3002, main list
const qint64 archivedNewsId = -1000000003004LL; // channel 3004, archive list

QJsonObject userUpdate(const QJsonObject &user)
{
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateUser")}, {QStringLiteral("user"), user}};
}

QJsonObject newChat(const QJsonObject &chat)
{
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateNewChat")}, {QStringLiteral("chat"), chat}};
}

// The order is passed as text because TDLib writes 64-bit values as JSON strings. An order of "0"
// means that the chat is not in that list.
QJsonArray inList(const char *list, const char *order)
{
    return QJsonArray{FakeChats::position(QLatin1String(list), QLatin1String(order))};
}

// The separator belongs to the flag, so calls can be chained without knowing which of them print
// something: on, off, on gives "; main; muted" and never an empty part.
QString flag(bool on, const char *name)
{
    return on ? QStringLiteral("; ") + QLatin1String(name) : QString();
}

}

// A connection without a client whose model was filled by updates, as during sign-in.
struct Model
{
    // Declared first because probe and log take its address when they are built, and members are
    // built in declaration order. Destruction runs the other way round, so the connection also
    // outlives both of them.
    TelegramConnection connection;
    TelegramConnectionProbe probe{&connection};
    ConnectionLog log{&connection};

    Model()
    {
        // Our own id has to be set before the user updates below, so that the one for user 1000 is
        // taken as our own name and publicName becomes "Ada Test".
        probe.myId() = 1000;
        const QJsonObject member = FakeChats::memberStatus(QStringLiteral("chatMemberStatusMember"));
        const QJsonObject ada = FakeWorld::user(1000, QStringLiteral("Ada"), QStringLiteral("Test"),
                                                QStringLiteral("15550100"), QStringLiteral("userStatusOnline"), false);
        // A deleted account has neither name nor phone number, and its chat below has an empty
        // title, so nothing in the data names it. The chat still counts as an other chat.
        QJsonObject deleted = FakeWorld::user(1008, QString(), QString(), QString(), QStringLiteral("userStatusEmpty"),
                                              false);
        deleted.insert(QStringLiteral("type"), QJsonObject{{QStringLiteral("@type"), QStringLiteral("userTypeDeleted")}});
        // The bot is a known user without a chat in this world. Tests use that: one row adds its
        // chat as new, others make it a contact while there is no chat to regroup.
        QJsonObject bot = FakeWorld::user(1009, QStringLiteral("Helper"), QStringLiteral("Bot"), QString(),
                                          QStringLiteral("userStatusOnline"), false);
        bot.insert(QStringLiteral("type"), QJsonObject{{QStringLiteral("@type"), QStringLiteral("userTypeBot")}});
        for (const QJsonObject &user :
             {ada,
              FakeWorld::user(1001, QStringLiteral("Ben"), QStringLiteral("Example"), QStringLiteral("15550101"),
                              QStringLiteral("userStatusOnline"), true),
              FakeWorld::user(1002, QStringLiteral("Cleo"), QStringLiteral("Sample"), QStringLiteral("15550102"),
                              QStringLiteral("userStatusOffline"), true),
              FakeWorld::user(1003, QStringLiteral("Dev"), QStringLiteral("Other"), QString(),
                              QStringLiteral("userStatusOffline"), false),
              deleted, bot})
            probe.update(userUpdate(user));
        // Written straight into the connection instead of being left to the updates. Every test
        // starts with these two contacts, so the "contacts" fact reads 1001,1002 until an update
        // changes it.
        probe.contacts() = {1001, 1002};

        // Groups come before their chats, as separate updates, so a member status is already
        // stored under the group's id when the chat arrives. Without a status, a channel chat
        // would count as read-only for a different reason than the one tested.
        probe.update(QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateBasicGroup")},
                                 {QStringLiteral("basic_group"), FakeChats::basicGroup(2001, 5, member)}});
        for (const auto &group : {FakeChats::supergroup(3001, 250, false, member),
                                  FakeChats::supergroup(3002, 12000, true, member),
                                  FakeChats::supergroup(3004, 800, true, member)})
            probe.update(QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateSupergroup")},
                                     {QStringLiteral("supergroup"), group}});

        // Cleo's draft arrives inside the chat object and not by updateChatDraftMessage. The draft
        // rows need one stored text to repeat, replace and remove, while 1001 stays without any
        // draft.
        QJsonObject cleo = FakeChats::privateChat(1002, QStringLiteral("Cleo Sample"), inList("chatListMain", "60"));
        cleo.insert(QStringLiteral("draft_message"),
                    TestJson::parse(R"({"@type":"draftMessage","date":1,"effect_id":"0","content":{
                             "@type":"draftMessageContentText","text":{"@type":"formattedText","text":"half typed",
                             "entities":[]}}})"));
        // Seven chats are in the main list and 3004 only in the archive, which is what the rows
        // about hidden channels rely on. User 1000 gets no chat.
        for (const QJsonObject &chat :
             {FakeChats::privateChat(1001, QStringLiteral("Ben Example"), inList("chatListMain", "90")), cleo,
              FakeChats::privateChat(1003, QStringLiteral("Dev Other"), inList("chatListMain", "80")),
              FakeChats::privateChat(1008, QString(), inList("chatListMain", "70")),
              FakeChats::basicGroupChat(2001, QStringLiteral("Family"), inList("chatListMain", "50")),
              FakeChats::supergroupChat(3001, QStringLiteral("Weekend plans"), false, inList("chatListMain", "40")),
              FakeChats::supergroupChat(3002, QStringLiteral("Daily News"), true, inList("chatListMain", "30")),
              FakeChats::supergroupChat(3004, QStringLiteral("Archived News"), true,
                                        inList("chatListArchive", "20"))})
            probe.update(newChat(chat));
        // Drops whatever the filling signalled, so that a test finds only the signals of its own
        // updates in the log.
        log.clear();
    }

    // One fact about the model, as text.
    QString fact(const QString &key)
    {
        // A key is a word and an optional id separated by one blank: "chat -2001" gives "chat" and
        // -2001. A key without a second part, such as "contacts", gets the id 0, which those
        // branches do not use.
        const QString what = key.section(QLatin1Char(' '), 0, 0);
        const qint64 id = key.section(QLatin1Char(' '), 1, 1).toLongLong();
        if (what == QLatin1String("publicName"))
            return probe.publicName();
        if (what == QLatin1String("contacts")) {
            // Sorted because the container promises no order to the test; {1002, 1001} has to read
            // "1001,1002" on every run.
            QList<qint64> ids(probe.contacts().cbegin(), probe.contacts().cend());
            std::sort(ids.begin(), ids.end());
            QStringList texts;
            for (const qint64 contact : ids)
                texts.append(QString::number(contact));
            return texts.join(QLatin1Char(','));
        }
        if (what == QLatin1String("name"))
            return probe.userName(id);
        if (what == QLatin1String("status")) {
            // Keeps a missing user apart from a user without a status, which would give an empty
            // text. The row about an unknown user's status depends on the difference.
            if (!probe.users().contains(id))
                return QStringLiteral("<no user>");
            return probe.users().value(id).value(QLatin1String("status")).toObject().value(QLatin1String("@type")).toString();
        }
        if (what == QLatin1String("draft"))
            return probe.drafts().contains(id) ? probe.drafts().value(id) : QStringLiteral("<none>");
        // An id without an entry reads as 0, so this fact, like "last" below, cannot tell a
        // missing entry from a stored zero.
        if (what == QLatin1String("unread"))
            return QString::number(probe.unreadCounts().value(id));
        if (what == QLatin1String("last"))
            return QString::number(probe.lastMessageIds().value(id));
        // The status maps use the group's own id, not the chat id: "sgstatus 3001" is right, while
        // "sgstatus -1000000003001" would find nothing and read as empty.
        if (what == QLatin1String("sgstatus"))
            return probe.supergroupStatus().value(id).value(QLatin1String("@type")).toString();
        if (what == QLatin1String("bgstatus"))
            return probe.basicGroupStatus().value(id).value(QLatin1String("@type")).toString();
        if (what == QLatin1String("folders")) {
            QStringList ids;
            for (const QJsonValue &folder : probe.folders())
                ids.append(QString::number(folder.toObject().value(QLatin1String("id")).toInt()));
            return ids.join(QLatin1Char(','));
        }
        if (what == QLatin1String("chat")) {
            const bool group = probe.groupChats().contains(id);
            if (!group && !probe.otherChats().contains(id))
                return QStringLiteral("<none>");
            const TelegramConnection::GroupChat r = group ? probe.groupChats().value(id) : probe.otherChats().value(id);
            // The flags follow in a fixed order, and zero ids are left out: the basic group 2001
            // in the main list reads "title=Family; main; basic; bg=2001". The "basic" flag is
            // printed for groups only, so a private chat never shows it, whatever its record
            // holds.
            return QStringLiteral("title=") + r.title + flag(r.inMain, "main") + flag(r.inArchive, "archive")
                + flag(r.muted, "muted") + flag(r.isChannel, "channel") + (group ? flag(r.canSendBasic, "basic") : QString())
                + (r.supergroupId ? QStringLiteral("; sg=%1").arg(r.supergroupId) : QString())
                + (r.basicGroupId ? QStringLiteral("; bg=%1").arg(r.basicGroupId) : QString());
        }
        // A misspelt key stops the test program here instead of passing as an empty value that a
        // row might happen to expect.
        qFatal("unknown fact %s", qPrintable(key));
        return QString();
    }
};

class TestChatModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row is one update sent to a fresh Model. Several updates appear twice, signed in and
    // not, to show that the model takes the change in both cases while the signals wait for the
    // sign-in. The last column is true where a chat changes its group or list and the groups
    // therefore have to be published again.
    void updates_data()
    {
        QTest::addColumn<QByteArray>("update");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QStringList>("expected"); // signals, in order
        // The key given to Model::fact() after the update, and the text it has to return.
        QTest::addColumn<QString>("fact");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("scheduled"); // a group publication is due

        const QString weekend = QString::number(weekendId);
        const QString news = QString::number(newsId);
        const QString archivedNews = QString::number(archivedNewsId);
        const QString allGroups = QStringLiteral("groupsChanged(0 Contacts; 997 Group chats; 995 Channels; 996 Other chats)");

        // A sign-in state passed to the model's update handling has to leave everything as it was:
        // no signal, no schedule, the same contacts.
        QTest::newRow("authorization state not for the model")
            << QByteArray(R"({"@type":"updateAuthorizationState","authorization_state":{"@type":"authorizationStateClosing"}})")
            << true << QStringList() << "contacts" << "1001,1002" << false;

        // updateUser
        const QByteArray adaLovelace = R"({"@type":"updateUser","user":{"@type":"user","id":1000,"first_name":"Ada",
            "last_name":"Lovelace","phone_number":"15550100","is_contact":false,"status":{"@type":"userStatusOnline"},
            "type":{"@type":"userTypeRegular"}}})";
        // The only row that is signed out and still expects a signal: our own name is told at
        // once, while changes to other users and chats stay silent until sign-in.
        QTest::newRow("own name changes before sign-in")
            << adaLovelace << false << QStringList{"newPublicName(Ada Lovelace)"} << "publicName" << "Ada Lovelace" << false;
        // Blanks around both parts are trimmed before the comparison, so " Ada" and "Test " still
        // make "Ada Test", and an unchanged name sends nothing.
        QTest::newRow("own name unchanged")
            << QByteArray(R"({"@type":"updateUser","user":{"@type":"user","id":1000,"first_name":" Ada","last_name":"Test "}})")
            << true << QStringList() << "publicName" << "Ada Test" << false;
        const QByteArray benjamin = R"({"@type":"updateUser","user":{"@type":"user","id":1001,"first_name":"Benjamin",
            "last_name":"Example","is_contact":true,"status":{"@type":"userStatusOnline","expires":5}}})";
        // A contact's new name travels with the state code, and 0 is what mapStatus() gives for
        // userStatusOnline. No chat changes its group, so nothing is scheduled.
        QTest::newRow("contact renamed") << benjamin << true
                                         << QStringList{"changeStateUser(1001, 0, Benjamin Example)"} << "name 1001"
                                         << "Benjamin Example" << false;
        // The same update while signed out: the new name is stored for later and no signal goes
        // out.
        QTest::newRow("contact renamed before sign-in")
            << benjamin << false << QStringList() << "name 1001" << "Benjamin Example" << false;
        // Dev already has a chat among the other chats, so it is announced again before the
        // contact itself is added. The state follows last and is 2, the code of userStatusOffline.
        // Since the chat changes its group, a publication is due.
        QTest::newRow("other chat's user becomes a contact")
            << QByteArray(R"({"@type":"updateUser","user":{"@type":"user","id":1003,"first_name":"Dev","last_name":"Other",
                "is_contact":true,"status":{"@type":"userStatusOffline","was_online":1}}})")
            << true
            << QStringList{"groupChat(1003, Dev Other)", "newUser(1003, Dev Other, 0, 998)",
                           "changeStateUser(1003, 2, Dev Other)"}
            << "contacts" << "1001,1002,1003" << true;
        // The order counts: the contact entry is removed first, then the same id returns as an
        // other chat. Reversed, the removal would hit the entry just announced.
        QTest::newRow("contact no longer a contact")
            << QByteArray(R"({"@type":"updateUser","user":{"@type":"user","id":1002,"first_name":"Cleo","last_name":"Sample",
                "is_contact":false}})")
            << true << QStringList{"remStateUser(1002, 0)", "groupChat(1002, Cleo Sample)"} << "contacts" << "1001" << true;
        // With both names empty the phone number serves as the name. The user is stored, but there
        // is neither a contact nor a chat to tell about.
        QTest::newRow("stranger without a chat")
            << QByteArray(R"({"@type":"updateUser","user":{"@type":"user","id":1010,"first_name":"","last_name":"",
                "phone_number":"4420","is_contact":false}})")
            << true << QStringList() << "name 1010" << "4420" << false;

        // updateUserStatus
        QTest::newRow("contact's status")
            << QByteArray(R"({"@type":"updateUserStatus","user_id":1002,"status":{"@type":"userStatusRecently","by_my_privacy_settings":false}})")
            << true
            << QStringList{"changeStateUser(1002, 1, )",
                           R"(lastSeenChanged(1002, {"@type":"userStatusRecently","by_my_privacy_settings":false}))"}
            << "status 1002" << "userStatusRecently" << false;
        // A user who is no contact has no state to change, so only the last-seen signal comes. The
        // contact in the row above gets changeStateUser as well, with code 1 for
        // userStatusRecently and an empty name.
        QTest::newRow("non-contact's status")
            << QByteArray(R"({"@type":"updateUserStatus","user_id":1003,"status":{"@type":"userStatusOnline","expires":7}})")
            << true << QStringList{R"(lastSeenChanged(1003, {"@type":"userStatusOnline","expires":7}))"} << "status 1003"
            << "userStatusOnline" << false;
        // A status for an unknown user must not create a half-filled user record. The signal still
        // goes out, but with an empty object because there is no stored status to report.
        QTest::newRow("unknown user's status is not kept")
            << QByteArray(R"({"@type":"updateUserStatus","user_id":4242,"status":{"@type":"userStatusOnline"}})") << true
            << QStringList{"lastSeenChanged(4242, {})"} << "status 4242" << "<no user>" << false;
        // The stored status is the one received, yet the signal carries {"@type":"bot"}: for a bot
        // the last-seen time is replaced when it is told, not when it is kept.
        QTest::newRow("bot's status")
            << QByteArray(R"({"@type":"updateUserStatus","user_id":1009,"status":{"@type":"userStatusOffline","was_online":3}})")
            << true << QStringList{R"(lastSeenChanged(1009, {"@type":"bot"}))"} << "status 1009" << "userStatusOffline"
            << false;
        // Signed out, the new status is kept without a signal, although 1002 is a contact.
        QTest::newRow("status before sign-in")
            << QByteArray(R"({"@type":"updateUserStatus","user_id":1002,"status":{"@type":"userStatusLastMonth"}})") << false
            << QStringList() << "status 1002" << "userStatusLastMonth" << false;

        // updateChatFolders
        QTest::newRow("folders")
            << QByteArray(R"({"@type":"updateChatFolders","chat_folders":[{"@type":"chatFolderInfo","id":2,"name":"A"},
                {"@type":"chatFolderInfo","id":5,"name":"B"}],"main_chat_list_position":0})")
            << true << QStringList() << "folders" << "2,5" << false;

        // updateChatDraftMessage
        const QByteArray seeYou = R"({"@type":"updateChatDraftMessage","chat_id":1001,"draft_message":{"@type":"draftMessage",
            "date":2,"content":{"@type":"draftMessageContentText","text":{"@type":"formattedText","text":"see you"}}},
            "positions":[]})";
        // User 1001 has no draft before this, so the text is new and is both stored and signalled.
        // The next row sends the same update while signed out, where only the storing remains.
        QTest::newRow("new draft") << seeYou << true << QStringList{"draftChanged(1001, see you)"} << "draft 1001"
                                   << "see you" << false;
        QTest::newRow("new draft before sign-in") << seeYou << false << QStringList() << "draft 1001" << "see you" << false;
        // Only the text decides whether a draft changed. This one lacks the stored draft's date
        // and effect but has the same "half typed", so no signal is sent.
        QTest::newRow("same draft again")
            << QByteArray(R"({"@type":"updateChatDraftMessage","chat_id":1002,"draft_message":{"@type":"draftMessage",
                "content":{"@type":"draftMessageContentText","text":{"@type":"formattedText","text":"half typed"}}}})")
            << true << QStringList() << "draft 1002" << "half typed" << false;
        // Only a text draft has text; older TDLib versions kept it elsewhere.
        QTest::newRow("draft of another kind has no text")
            << QByteArray(R"({"@type":"updateChatDraftMessage","chat_id":1002,"draft_message":{"@type":"draftMessage",
                "content":{"@type":"draftMessageContentVoiceNote"}}})")
            << true << QStringList{"draftChanged(1002, )"} << "draft 1002" << "" << false;
        // The text sits in a field that is not read, so the draft counts as empty. As 1001 had
        // none before, empty is no change: no entry is made and nothing is signalled.
        QTest::newRow("draft text where older TDLib versions kept it is not read")
            << QByteArray(R"({"@type":"updateChatDraftMessage","chat_id":1001,"draft_message":{"@type":"draftMessage",
                "input_message_text":{"@type":"inputMessageText","text":{"@type":"formattedText","text":"see you"}}}})")
            << true << QStringList() << "draft 1001" << "<none>" << false;
        QTest::newRow("stored draft removed")
            << QByteArray(R"({"@type":"updateChatDraftMessage","chat_id":1002,"draft_message":null,"positions":[]})") << true
            << QStringList{"draftChanged(1002, )"} << "draft 1002" << "" << false;
        // A missing draft_message means the same as null. Without a stored draft there is nothing
        // to clear, so the map stays without an entry for 1001.
        QTest::newRow("removing a draft never stored")
            << QByteArray(R"({"@type":"updateChatDraftMessage","chat_id":1001})") << true << QStringList() << "draft 1001"
            << "<none>" << false;

        // updateNewChat
        const QByteArray botChat = R"({"@type":"updateNewChat","chat":{"@type":"chat","id":1009,"title":"Helper Bot",
            "type":{"@type":"chatTypePrivate","user_id":1009},"unread_count":2,"last_message":{"@type":"message","id":8000},
            "positions":[{"@type":"chatPosition","list":{"@type":"chatListMain"},"order":"10"}]}})";
        // The chat is announced first, and its read-only state and unread count refer to it
        // afterwards. It has no contact entry, so it joins the other chats and a publication is
        // due.
        QTest::newRow("new other chat")
            << botChat << true
            << QStringList{"groupChat(1009, Helper Bot)", "chatReadOnly(1009, false)", "groupChatUnread(1009, 2)",
                           "unreadChanged(2, 1009, Helper Bot)"}
            << "chat 1009" << "title=Helper Bot; main" << true;
        // Signed out, the unread count of 2 is stored with the chat and no signal goes out. The
        // next row checks the last message id of the same update.
        QTest::newRow("new other chat before sign-in")
            << botChat << false << QStringList() << "unread 1009" << "2" << false;
        QTest::newRow("new chat's last message") << botChat << false << QStringList() << "last 1009" << "8000" << false;
        // Without a permissions object the group counts as one that members may write in, which
        // sets "basic". No member status is known for 2005 either, so that permission decides and
        // the chat is not read-only.
        QTest::newRow("new basic group without permissions")
            << QByteArray(R"({"@type":"updateNewChat","chat":{"@type":"chat","id":-2005,"title":"Book club",
                "type":{"@type":"chatTypeBasicGroup","basic_group_id":2005},
                "positions":[{"@type":"chatPosition","list":{"@type":"chatListMain"},"order":"9"}]}})")
            << true
            << QStringList{"groupChat(-2005, Book club)", "channelChat(-2005, false)", "chatReadOnly(-2005, false)"}
            << "chat -2005" << "title=Book club; main; basic; bg=2005" << true;
        // Here the permissions object exists but lacks can_send_basic_messages, and a missing flag
        // inside it counts as false. The chat is therefore read-only, unlike the row above where
        // the whole object is absent. A mute_for above zero sets "muted".
        QTest::newRow("new supergroup, permissions without basic messages")
            << QByteArray(R"({"@type":"updateNewChat","chat":{"@type":"chat","id":-1000000003007,"title":"Quiet",
                "type":{"@type":"chatTypeSupergroup","supergroup_id":3007},"permissions":{"@type":"chatPermissions"},
                "notification_settings":{"mute_for":60},
                "positions":[{"@type":"chatPosition","list":{"@type":"chatListMain"},"order":"9"}]}})")
            << true
            << QStringList{"groupChat(-1000000003007, Quiet)", "channelChat(-1000000003007, false)",
                           "chatReadOnly(-1000000003007, true)"}
            << "chat -1000000003007" << "title=Quiet; main; muted; sg=3007" << true;
        // The record has "basic" because no permissions came, yet the chat is read-only: in a
        // channel the general permission does not count, and no status here grants the right to
        // post.
        QTest::newRow("new channel")
            << QByteArray(R"({"@type":"updateNewChat","chat":{"@type":"chat","id":-1000000003008,"title":"Announcements",
                "type":{"@type":"chatTypeSupergroup","supergroup_id":3008,"is_channel":true},
                "positions":[{"@type":"chatPosition","list":{"@type":"chatListMain"},"order":"9"}]}})")
            << true
            << QStringList{"groupChat(-1000000003008, Announcements)", "channelChat(-1000000003008, true)",
                           "chatReadOnly(-1000000003008, true)"}
            << "chat -1000000003008" << "title=Announcements; main; channel; basic; sg=3008" << true;
        // With the archive hidden, the chat is recorded but not announced, and no publication is
        // due. Its unread count is still signalled for the chat itself, without the unreadChanged
        // that a shown chat causes.
        QTest::newRow("new archived channel, archive hidden")
            << QByteArray(R"({"@type":"updateNewChat","chat":{"@type":"chat","id":-1000000003009,"title":"Old news",
                "type":{"@type":"chatTypeSupergroup","supergroup_id":3009,"is_channel":true},"unread_count":5,
                "positions":[{"@type":"chatPosition","list":{"@type":"chatListArchive"},"order":"9"}]}})")
            << true << QStringList{"groupChatUnread(-1000000003009, 5)"} << "chat -1000000003009"
            << "title=Old news; archive; channel; basic; sg=3009" << false;
        // A secret chat has its own id and names an ordinary user inside its type. It must not be
        // taken for that user's private chat: neither its unread count of 3 nor its title may
        // reach 1003.
        const QByteArray secret = R"({"@type":"updateNewChat","chat":{"@type":"chat","id":7000000,"title":"Dev Other",
            "type":{"@type":"chatTypeSecret","secret_chat_id":5,"user_id":1003},"unread_count":3,
            "draft_message":{"content":{"@type":"draftMessageContentText","text":{"text":"psst"}}},
            "positions":[{"@type":"chatPosition","list":{"@type":"chatListMain"},"order":"9"}]}})";
        QTest::newRow("secret chat keeps only its draft") << secret << true << QStringList() << "draft 7000000" << "psst"
                                                          << false;
        QTest::newRow("secret chat gets no record") << secret << true << QStringList() << "chat 7000000" << "<none>"
                                                    << false;

        // updateChatReadInbox
        QTest::newRow("other chat read count")
            << QByteArray(R"({"@type":"updateChatReadInbox","chat_id":1003,"last_read_inbox_message_id":1,"unread_count":4})")
            << true << QStringList{"groupChatUnread(1003, 4)", "unreadChanged(4, 1003, Dev Other)"} << "unread 1003" << "4"
            << false;
        // A contact's chat sends only unreadChanged. The other chat in the row above sends
        // groupChatUnread too.
        QTest::newRow("contact's chat read count")
            << QByteArray(R"({"@type":"updateChatReadInbox","chat_id":1001,"unread_count":3})") << true
            << QStringList{"unreadChanged(3, 1001, Ben Example)"} << "unread 1001" << "3" << false;

        // updateChatPosition
        QTest::newRow("other chat leaves the main list")
            << QByteArray(R"({"@type":"updateChatPosition","chat_id":1003,"position":{"@type":"chatPosition",
                "list":{"@type":"chatListMain"},"order":"0"}})")
            << true << QStringList{"remStateUser(1003, 0)"} << "chat 1003" << "title=Dev Other" << true;
        // Order "0" takes a chat out of the list it names and no other. Leaving folder 2 keeps the
        // chat in the main list, so nothing is signalled or scheduled.
        QTest::newRow("position in a folder list")
            << QByteArray(R"({"@type":"updateChatPosition","chat_id":1003,"position":{"@type":"chatPosition",
                "list":{"@type":"chatListFolder","chat_folder_id":2},"order":"0"}})")
            << true << QStringList() << "chat 1003" << "title=Dev Other; main" << false;
        // A position carries no title or type, so it cannot make a record. An unknown chat stays
        // unknown.
        QTest::newRow("position of an unknown chat")
            << QByteArray(R"({"@type":"updateChatPosition","chat_id":5555,"position":{"@type":"chatPosition",
                "list":{"@type":"chatListMain"},"order":"3"}})")
            << true << QStringList() << "chat 5555" << "<none>" << false;
        // Being in both lists is a valid state, and both flags stay set. The group remains visible
        // through the main list and is announced again, and the changed membership calls for a
        // publication.
        QTest::newRow("group also archived")
            << QByteArray(R"({"@type":"updateChatPosition","chat_id":-2001,"position":{"@type":"chatPosition",
                "list":{"@type":"chatListArchive"},"order":"3"}})")
            << true
            << QStringList{"groupChat(-2001, Family)", "channelChat(-2001, false)", "chatReadOnly(-2001, false)"}
            << "chat -2001" << "title=Family; main; archive; basic; bg=2001" << true;
        // The channel was known but hidden. Entering the main list makes it visible, so it gets
        // the full set of signals a new channel gets, with its title, type and read-only state
        // taken from the stored record.
        QTest::newRow("archived channel comes to the main list")
            << QByteArray(R"({"@type":"updateChatPosition","chat_id":-1000000003004,"position":{"@type":"chatPosition",
                "list":{"@type":"chatListMain"},"order":"77"}})")
            << true
            << QStringList{"groupChat(" + archivedNews + ", Archived News)", "channelChat(" + archivedNews + ", true)",
                           "chatReadOnly(" + archivedNews + ", true)"}
            << "chat " + archivedNews << "title=Archived News; main; archive; channel; sg=3004" << true;
        // The record loses "main" and nothing else happens: no signal, and no publication either,
        // since there is none to repeat before sign-in.
        QTest::newRow("position before sign-in")
            << QByteArray(R"({"@type":"updateChatPosition","chat_id":-2001,"position":{"@type":"chatPosition",
                "list":{"@type":"chatListMain"},"order":"0"}})")
            << false << QStringList() << "chat -2001" << "title=Family; basic; bg=2001" << false;

        // updateChatTitle
        QTest::newRow("other chat's title")
            << QByteArray(R"({"@type":"updateChatTitle","chat_id":1003,"title":"Devon"})") << true
            << QStringList{"groupChat(1003, Devon)"} << "chat 1003" << "title=Devon; main" << false;
        // A group is announced with its channel and read-only state each time, so a new title
        // brings three signals where a private chat brings one. It stays in its group, so nothing
        // is scheduled.
        QTest::newRow("group's title")
            << QByteArray(R"({"@type":"updateChatTitle","chat_id":-2001,"title":"Family & friends"})") << true
            << QStringList{"groupChat(-2001, Family & friends)", "channelChat(-2001, false)", "chatReadOnly(-2001, false)"}
            << "chat -2001" << "title=Family & friends; main; basic; bg=2001" << false;
        // The record takes the new title, but a contact is shown under the user's name, so no
        // signal follows.
        QTest::newRow("contact's chat title")
            << QByteArray(R"({"@type":"updateChatTitle","chat_id":1001,"title":"Benny"})") << true << QStringList()
            << "chat 1001" << "title=Benny; main" << false;
        // As with positions, a title alone does not create a record.
        QTest::newRow("unknown chat's title")
            << QByteArray(R"({"@type":"updateChatTitle","chat_id":-77,"title":"X"})") << true << QStringList() << "chat -77"
            << "<none>" << false;

        // updateChatNotificationSettings
        QTest::newRow("group muted")
            << QByteArray(R"({"@type":"updateChatNotificationSettings","chat_id":-2001,
                "notification_settings":{"@type":"chatNotificationSettings","mute_for":3600}})")
            << true << QStringList() << "chat -2001" << "title=Family; main; muted; basic; bg=2001" << false;
        // The mute_for of 3600 that marks the group above as muted has no effect on a private
        // chat's record.
        QTest::newRow("private chat is never muted")
            << QByteArray(R"({"@type":"updateChatNotificationSettings","chat_id":1003,
                "notification_settings":{"@type":"chatNotificationSettings","mute_for":3600}})")
            << true << QStringList() << "chat 1003" << "title=Dev Other; main" << false;

        // updateUserFullInfo
        QTest::newRow("contact blocked")
            << QByteArray(R"({"@type":"updateUserFullInfo","user_id":1001,"user_full_info":{"@type":"userFullInfo",
                "bio":{"@type":"formattedText","text":"Hello there","entities":[]},"block_list":{"@type":"blockListMain"}}})")
            << true << QStringList{"bioChanged(1001, Hello there)", "addStateUser(1001, , 2)"} << "contacts"
            << "1001,1002" << false;
        // A null block list takes the blocked state away even if it was not set before, so the
        // removal is sent without checking the earlier state.
        QTest::newRow("contact not blocked")
            << QByteArray(R"({"@type":"updateUserFullInfo","user_id":1001,"user_full_info":{"@type":"userFullInfo",
                "bio":{"@type":"formattedText","text":"Hi"},"block_list":null}})")
            << true << QStringList{"bioChanged(1001, Hi)", "remStateUser(1001, 2)"} << "contacts" << "1001,1002" << false;
        // Only the main block list counts as blocked. The other list gives the same removal as
        // null, and a missing bio is told as an empty text.
        QTest::newRow("contact in the stories block list")
            << QByteArray(R"({"@type":"updateUserFullInfo","user_id":1002,"user_full_info":{"@type":"userFullInfo",
                "block_list":{"@type":"blockListStories"}}})")
            << true << QStringList{"bioChanged(1002, )", "remStateUser(1002, 2)"} << "contacts" << "1001,1002" << false;
        // For a user who is no contact neither the bio nor the block list is told, even though the
        // latter is set.
        QTest::newRow("full info of a non-contact")
            << QByteArray(R"({"@type":"updateUserFullInfo","user_id":1003,"user_full_info":{"@type":"userFullInfo",
                "block_list":{"@type":"blockListMain"}}})")
            << true << QStringList() << "contacts" << "1001,1002" << false;
        // Signed out, the full info of a contact is not signalled at all.
        QTest::newRow("full info before sign-in")
            << QByteArray(R"({"@type":"updateUserFullInfo","user_id":1001,"user_full_info":{"@type":"userFullInfo"}})")
            << false << QStringList() << "contacts" << "1001,1002" << false;

        // updateSupergroup and updateBasicGroup
        QTest::newRow("supergroup member count, administrator")
            << QByteArray(R"({"@type":"updateSupergroup","supergroup":{"@type":"supergroup","id":3001,"member_count":300,
                "status":{"@type":"chatMemberStatusAdministrator","rights":{"can_post_messages":false}}}})")
            << true << QStringList{"chatReadOnly(" + weekend + ", false)", "membersChanged(" + weekend + ", 300, false)"}
            << "sgstatus 3001" << "chatMemberStatusAdministrator" << false;
        // The right to post makes the channel writable, so read-only turns false. In the
        // supergroup row above, the same right is false and does not matter, because an
        // administrator of a group may write without it.
        QTest::newRow("channel where we may post")
            << QByteArray(R"({"@type":"updateSupergroup","supergroup":{"@type":"supergroup","id":3002,"member_count":12000,
                "is_channel":true,"status":{"@type":"chatMemberStatusAdministrator","rights":{"can_post_messages":true}}}})")
            << true << QStringList{"chatReadOnly(" + news + ", false)", "membersChanged(" + news + ", 12000, true)"}
            << "sgstatus 3002" << "chatMemberStatusAdministrator" << false;
        // A member count of 0 means that it is not known, so no count is signalled. The status is
        // still applied, and a banned member cannot write.
        QTest::newRow("supergroup without a member count")
            << QByteArray(R"({"@type":"updateSupergroup","supergroup":{"@type":"supergroup","id":3001,"member_count":0,
                "status":{"@type":"chatMemberStatusBanned"}}})")
            << true << QStringList{"chatReadOnly(" + weekend + ", true)"} << "sgstatus 3001" << "chatMemberStatusBanned"
            << false;
        // Being hidden in the archive suppresses the read-only signal but not the member count.
        // The update lacks is_channel, so the true in the signal comes from the stored chat.
        QTest::newRow("channel not shown still counts its members")
            << QByteArray(R"({"@type":"updateSupergroup","supergroup":{"@type":"supergroup","id":3004,"member_count":801,
                "status":{"@type":"chatMemberStatusMember"}}})")
            << true << QStringList{"membersChanged(" + archivedNews + ", 801, true)"} << "sgstatus 3004"
            << "chatMemberStatusMember" << false;
        // The status is kept although no chat has this supergroup, so it is there if the chat
        // arrives later. Without a chat there is no id to signal for.
        QTest::newRow("supergroup without a chat")
            << QByteArray(R"({"@type":"updateSupergroup","supergroup":{"@type":"supergroup","id":9999,"member_count":3,
                "status":{"@type":"chatMemberStatusLeft"}}})")
            << true << QStringList() << "sgstatus 9999" << "chatMemberStatusLeft" << false;
        QTest::newRow("supergroup before sign-in")
            << QByteArray(R"({"@type":"updateSupergroup","supergroup":{"@type":"supergroup","id":3001,"member_count":9,
                "status":{"@type":"chatMemberStatusLeft"}}})")
            << false << QStringList() << "sgstatus 3001" << "chatMemberStatusLeft" << false;
        // The update names group 2001, and the signals have to use the chat id -2001. Having left
        // makes the chat read-only; the count is told even though it is still 5.
        QTest::newRow("basic group left")
            << QByteArray(R"({"@type":"updateBasicGroup","basic_group":{"@type":"basicGroup","id":2001,"member_count":5,
                "status":{"@type":"chatMemberStatusLeft"}}})")
            << true << QStringList{"chatReadOnly(-2001, true)", "membersChanged(-2001, 5, false)"} << "bgstatus 2001"
            << "chatMemberStatusLeft" << false;

        // updateChatPermissions
        QTest::newRow("group may no longer write")
            << QByteArray(R"({"@type":"updateChatPermissions","chat_id":-1000000003001,
                "permissions":{"@type":"chatPermissions","can_send_basic_messages":false}})")
            << true << QStringList{"chatReadOnly(" + weekend + ", true)"} << "chat " + weekend
            << "title=Weekend plans; main; sg=3001" << false;
        // Permissions apply to groups only. In the row above the same update removes "basic" from
        // the group and makes it read-only; here neither a flag nor a signal changes.
        QTest::newRow("permissions of a private chat")
            << QByteArray(R"({"@type":"updateChatPermissions","chat_id":1003,
                "permissions":{"@type":"chatPermissions","can_send_basic_messages":false}})")
            << true << QStringList() << "chat 1003" << "title=Dev Other; main" << false;

        // updateChatOnlineMemberCount
        QTest::newRow("online members")
            << QByteArray(R"({"@type":"updateChatOnlineMemberCount","chat_id":-2001,"online_member_count":3})") << true
            << QStringList{"onlineMembersChanged(-2001, 3)"} << "contacts" << "1001,1002" << false;
        // An online count is told for groups only.
        QTest::newRow("online members of a private chat")
            << QByteArray(R"({"@type":"updateChatOnlineMemberCount","chat_id":1003,"online_member_count":1})") << true
            << QStringList() << "contacts" << "1001,1002" << false;
        QTest::newRow("online members before sign-in")
            << QByteArray(R"({"@type":"updateChatOnlineMemberCount","chat_id":-2001,"online_member_count":3})") << false
            << QStringList() << "contacts" << "1001,1002" << false;

        // Not for the model.
        QTest::newRow("unknown update") << QByteArray(R"({"@type":"updateOption","name":"x","value":null})") << true
                                        << QStringList() << "contacts" << "1001,1002" << false;
        // The chat id and title are valid, but without "@type" the object is no update, so the
        // title stays "Family".
        QTest::newRow("no type") << QByteArray(R"({"chat_id":-2001,"title":"X"})") << true << QStringList() << "chat -2001"
                                 << "title=Family; main; basic; bg=2001" << false;
    }

    void updates()
    {
        QFETCH(QByteArray, update);
        QFETCH(bool, signedIn);
        QFETCH(QStringList, expected);
        QFETCH(QString, fact);
        QFETCH(QString, value);
        QFETCH(bool, scheduled);

        // A new Model for each row keeps one update from changing the starting state of the next.
        Model model;
        // Set after the filling, so the flag governs the update under test and not the ones that
        // built the world.
        model.probe.setSignedIn(signedIn);
        model.probe.update(TestJson::parse(update));
        // Compared right after the call, without running the event loop: these signals have to be
        // sent while the update is handled. A publication still waits at this point and shows only
        // in groupsScheduled().
        QCOMPARE(model.log.entries, expected);
        QCOMPARE(model.fact(fact), value);
        QCOMPARE(model.probe.groupsScheduled(), scheduled);
    }

    // Contacts added and removed after sign-in, one or a burst (a phone's contact sync):
    // each change is told at once, and the groups follow in one publication after the
    // burst, with the state the burst leaves.
    void contactChanges_data()
    {
        QTest::addColumn<QStringList>("changes"); // "+id" becomes a contact, "-id" no longer is
        QTest::addColumn<QStringList>("expected"); // signals before the publication, in order
        QTest::addColumn<QString>("membership");   // of the one publication; empty: none

        // Part of every expected membership, written as "chat:group". The numbers are those of the
        // groupsChanged text: 997 for group chats, 995 for channels, 996 for other chats and 0 for
        // contacts. The archived channel 3004 is missing because the archive is hidden.
        const QString groups = "-1000000003001:997 -1000000003002:995 -2001:997 ";
        QTest::newRow("one added")
            << QStringList{"+1003"}
            << QStringList{"groupChat(1003, Dev Other)", "newUser(1003, Dev Other, 0, 998)",
                           "changeStateUser(1003, 2, Dev Other)"}
            << groups + "1001:0 1002:0 1003:0 1008:996";
        // Cleo's chat moves from 0 to 996 and joins 1003 and 1008 there.
        QTest::newRow("one removed")
            << QStringList{"-1002"} << QStringList{"remStateUser(1002, 0)", "groupChat(1002, Cleo Sample)"}
            << groups + "1001:0 1002:996 1003:996 1008:996";
        // The signals keep the order of the changes. User 1009 has no chat, so no groupChat comes
        // before its newUser, yet as a contact it appears in the membership as 1009:0.
        QTest::newRow("a burst")
            << QStringList{"-1001", "-1002", "+1003", "+1009"}
            << QStringList{"remStateUser(1001, 0)", "groupChat(1001, Ben Example)", "remStateUser(1002, 0)",
                           "groupChat(1002, Cleo Sample)", "groupChat(1003, Dev Other)",
                           "newUser(1003, Dev Other, 0, 998)", "changeStateUser(1003, 2, Dev Other)",
                           "newUser(1009, Helper Bot, 0, 998)", "changeStateUser(1009, 0, Helper Bot)"}
            << groups + "1001:996 1002:996 1003:0 1008:996 1009:0";
        // The net effect is nil, and the membership equals that of the untouched Model. The steps
        // are told all the same, with groupChat once for leaving the contacts and once for coming
        // back, and one publication still follows.
        QTest::newRow("removed and added back in one burst")
            << QStringList{"-1002", "+1002"}
            << QStringList{"remStateUser(1002, 0)", "groupChat(1002, Cleo Sample)", "groupChat(1002, Cleo Sample)",
                           "newUser(1002, Cleo Sample, 0, 998)", "changeStateUser(1002, 2, Cleo Sample)"}
            << groups + "1001:0 1002:0 1003:996 1008:996";
        // Its private chat does not become an other chat: nothing to regroup.
        QTest::newRow("contact without a chat removed")
            << QStringList{"+1009", "-1009"}
            << QStringList{"newUser(1009, Helper Bot, 0, 998)", "changeStateUser(1009, 0, Helper Bot)",
                           "remStateUser(1009, 0)"}
            << groups + "1001:0 1002:0 1003:996 1008:996";
    }

    void contactChanges()
    {
        QFETCH(QStringList, changes);
        QFETCH(QStringList, expected);
        QFETCH(QString, membership);
        Model model;
        model.probe.setSignedIn(true);
        for (const QString &change : changes) {
            // Starts from the stored user, so that only is_contact differs and no name or status
            // change adds signals. "+1003" splits into the sign, which gives true, and the id
            // 1003.
            QJsonObject user = model.probe.users().value(change.mid(1).toLongLong());
            user.insert(QStringLiteral("is_contact"), change.startsWith(QLatin1Char('+')));
            model.probe.update(userUpdate(user));
        }
        QCOMPARE(model.log.entries, expected);
        // Right after the burst nothing may have been published yet, only planned. Publishing
        // during the loop would give one publication for each change.
        QVERIFY(model.log.publications.isEmpty());
        QVERIFY(model.probe.groupsScheduled());

        // Runs the event loop until the delayed publication arrives, or fails when the time runs
        // out.
        QTRY_COMPARE(model.log.publications.size(), 1);
        // Waits on after the first publication, since a second one from the same burst would come
        // later and otherwise go unnoticed.
        QTest::qWait(300);
        QCOMPARE(model.log.publications.size(), 1);
        // Skips the signals already checked; what is left has to be exactly one groupsChanged and
        // nothing else.
        QCOMPARE(model.log.entries.mid(expected.size()),
                 QStringList{"groupsChanged(0 Contacts; 997 Group chats; 995 Channels; 996 Other chats)"});
        QCOMPARE(ConnectionLog::membershipList(model.log.publications.first().membership), membership);
    }

    // What the model holds after the updates of a sign-in, before anything was shown.
    void modelBeforeSignIn()
    {
        Model model;
        // The Model's constructor clears the log, so this guards the starting point of the other
        // tests. The schedule flag is not reset there, so the next check shows that the filling
        // itself planned no publication.
        QVERIFY(model.log.entries.isEmpty());
        QVERIFY(!model.probe.groupsScheduled());
        QCOMPARE(model.fact(QStringLiteral("chat 1001")), QStringLiteral("title=Ben Example; main"));
        QCOMPARE(model.fact(QStringLiteral("chat -2001")), QStringLiteral("title=Family; main; basic; bg=2001"));
        QCOMPARE(model.fact(QStringLiteral("chat ") + QString::number(newsId)),
                 QStringLiteral("title=Daily News; main; channel; sg=3002"));
        QCOMPARE(model.fact(QStringLiteral("draft 1002")), QStringLiteral("half typed"));
        QCOMPARE(model.fact(QStringLiteral("sgstatus 3002")), QStringLiteral("chatMemberStatusMember"));
        QCOMPARE(model.probe.publicName(), QStringLiteral("Ada Test"));
        // An other chat is a private chat with someone who is neither a contact nor ourselves. The
        // deleted account 1008 qualifies, although its user has no name.
        QVERIFY(model.probe.isOtherChat(1003));
        QVERIFY(model.probe.isOtherChat(1008));
        QVERIFY(!model.probe.isOtherChat(1001)); // a contact
        QVERIFY(!model.probe.isOtherChat(1000)); // our own
        QVERIFY(model.probe.isArchived(archivedNewsId));
        QVERIFY(!model.probe.isArchived(-2001));
        // An unknown id has to answer false instead of counting as archived.
        QVERIFY(!model.probe.isArchived(424242));
    }

    // The rows follow the order in which a name is found: trimmed first and last name, then the
    // phone number, then "User" with the id. In the row with blanks, "  " and " Lee " give "Lee"
    // without a leading blank.
    void userName_data()
    {
        QTest::addColumn<QByteArray>("user"); // empty: no user stored
        QTest::addColumn<QString>("name");
        QTest::newRow("first and last") << QByteArray(R"({"id":42,"first_name":"Ann","last_name":"Lee"})") << "Ann Lee";
        QTest::newRow("first only") << QByteArray(R"({"id":42,"first_name":"Ann","last_name":""})") << "Ann";
        QTest::newRow("last only, blanks") << QByteArray(R"({"id":42,"first_name":"  ","last_name":" Lee "})") << "Lee";
        QTest::newRow("phone only") << QByteArray(R"({"id":42,"phone_number":"15550142"})") << "15550142";
        QTest::newRow("nothing") << QByteArray(R"({"id":42,"first_name":"","last_name":"","phone_number":""})")
                                 << "User 42";
        QTest::newRow("no user") << QByteArray() << "User 42";
    }

    void userName()
    {
        QFETCH(QByteArray, user);
        QFETCH(QString, name);
        Model model;
        // User 42 is not in the Model's world, so leaving out the update tests the lookup of an id
        // that was never stored. It has to give the same "User 42" as a user with empty fields.
        if (!user.isEmpty())
            model.probe.update(userUpdate(TestJson::parse(user)));
        QCOMPARE(model.probe.userName(42), name);
    }

    // The chat's trimmed title wins. If it is empty, a deleted account gets a fixed text and other
    // users get their own name; a title of " " counts as empty. Without a chat the user's name is
    // used directly.
    void privateChatTitle_data()
    {
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QString>("chatTitle"); // "<none>": no chat
        QTest::addColumn<QString>("title");
        QTest::newRow("chat title trimmed") << QByteArray(R"({"id":42,"first_name":"Ann"})") << "  Annie  " << "Annie";
        QTest::newRow("deleted account")
            << QByteArray(R"({"id":42,"first_name":"","type":{"@type":"userTypeDeleted"}})") << "" << "Deleted account";
        QTest::newRow("empty title, user's name") << QByteArray(R"({"id":42,"first_name":"Ann"})") << " " << "Ann";
        QTest::newRow("no chat") << QByteArray(R"({"id":42,"first_name":"Ann","last_name":"Lee"})") << "<none>"
                                 << "Ann Lee";
    }

    void privateChatTitle()
    {
        QFETCH(QByteArray, user);
        QFETCH(QString, chatTitle);
        QFETCH(QString, title);
        Model model;
        model.probe.update(userUpdate(TestJson::parse(user)));
        if (chatTitle != QLatin1String("<none>"))
            model.probe.update(newChat(FakeChats::privateChat(42, chatTitle, inList("chatListMain", "1"))));
        QCOMPARE(model.probe.privateChatTitle(42), title);
    }

    // Online is 0, recently is 1, and anything else is 2, including an empty object. The type name
    // is compared with its case, so "userstatusonline" is not online.
    void mapStatus_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<uint>("code");
        QTest::newRow("online") << QByteArray(R"({"@type":"userStatusOnline","expires":1})") << 0u;
        QTest::newRow("recently") << QByteArray(R"({"@type":"userStatusRecently"})") << 1u;
        QTest::newRow("offline") << QByteArray(R"({"@type":"userStatusOffline","was_online":1})") << 2u;
        QTest::newRow("last week") << QByteArray(R"({"@type":"userStatusLastWeek"})") << 2u;
        QTest::newRow("empty object") << QByteArray("{}") << 2u;
        QTest::newRow("other case") << QByteArray(R"({"@type":"userstatusonline"})") << 2u;
    }

    void mapStatus()
    {
        QFETCH(QByteArray, status);
        QFETCH(uint, code);
        QCOMPARE(TelegramConnectionProbe::mapStatus(TestJson::parse(status)), code);
    }

    // A position counts when its list is the main list or the archive and its order is not "0".
    // Folder lists are passed over, and the two flags are independent of each other.
    void readPositions_data()
    {
        QTest::addColumn<QByteArray>("positions");
        QTest::addColumn<bool>("inMain");
        QTest::addColumn<bool>("inArchive");
        QTest::newRow("none") << QByteArray("[]") << false << false;
        QTest::newRow("main") << QByteArray(R"([{"list":{"@type":"chatListMain"},"order":"123"}])") << true << false;
        QTest::newRow("main with order 0") << QByteArray(R"([{"list":{"@type":"chatListMain"},"order":"0"}])") << false
                                           << false;
        QTest::newRow("archive and folder")
            << QByteArray(R"([{"list":{"@type":"chatListFolder","chat_folder_id":1},"order":"5"},
                            {"list":{"@type":"chatListArchive"},"order":"9"}])")
            << false << true;
        QTest::newRow("both") << QByteArray(R"([{"list":{"@type":"chatListArchive"},"order":"1"},
                                              {"list":{"@type":"chatListMain"},"order":"2"}])")
                              << true << true;
    }

    void readPositions()
    {
        QFETCH(QByteArray, positions);
        QFETCH(bool, inMain);
        QFETCH(bool, inArchive);
        TelegramConnection::GroupChat record;
        // Both flags start as the opposite of what is expected, so readPositions() has to write
        // each of them. With an empty array they start as true and must end as false, which shows
        // that old values are cleared.
        record.inMain = !inMain;
        record.inArchive = !inArchive;
        TelegramConnectionProbe::readPositions(record, QJsonDocument::fromJson(positions).array());
        QCOMPARE(record.inMain, inMain);
        QCOMPARE(record.inArchive, inArchive);
    }

    // The member status decides first, and the chat's permissions count only where the status
    // leaves it open. To show which one wins, many rows set the two against each other, such as a
    // creator with basicNo who may still write.
    void canSend_data()
    {
        QTest::addColumn<QString>("kind"); // basic, group, channel, private
        QTest::addColumn<QByteArray>("permissions"); // empty: none in the chat
        QTest::addColumn<QByteArray>("status");      // empty: no status known
        QTest::addColumn<bool>("allowed");

        const QByteArray basicOk = R"({"can_send_basic_messages":true})";
        const QByteArray basicNo = R"({"can_send_basic_messages":false})";
        // With no status known, a group falls back on its permissions, and missing permissions
        // allow writing. A channel in the same situation is refused, since writing there needs a
        // known right.
        QTest::newRow("basic group, no status yet") << "basic" << QByteArray() << QByteArray() << true;
        QTest::newRow("channel, no status yet") << "channel" << QByteArray() << QByteArray() << false;
        QTest::newRow("private chat") << "private" << QByteArray() << QByteArray() << true;
        QTest::newRow("member, group may write") << "group" << basicOk
                                                 << QByteArray(R"({"@type":"chatMemberStatusMember"})") << true;
        QTest::newRow("member, group may not write") << "group" << basicNo
                                                     << QByteArray(R"({"@type":"chatMemberStatusMember"})") << false;
        QTest::newRow("creator") << "channel" << basicNo << QByteArray(R"({"@type":"chatMemberStatusCreator"})") << true;
        // is_member is heeded only when it is given: the creator above has no such field and may
        // write, while false here refuses even a creator whose group allows it.
        QTest::newRow("creator, not a member")
            << "group" << basicOk << QByteArray(R"({"@type":"chatMemberStatusCreator","is_member":false})") << false;
        QTest::newRow("channel administrator who may post")
            << "channel" << basicNo
            << QByteArray(R"({"@type":"chatMemberStatusAdministrator","rights":{"can_post_messages":true}})") << true;
        // Empty rights count as no right to post. A channel needs can_post_messages to be true,
        // whereas the group administrator in the next row may write without any rights object.
        QTest::newRow("channel administrator who may not post")
            << "channel" << basicNo << QByteArray(R"({"@type":"chatMemberStatusAdministrator","rights":{}})") << false;
        QTest::newRow("group administrator") << "group" << basicNo
                                             << QByteArray(R"({"@type":"chatMemberStatusAdministrator"})") << true;
        // A restricted member's own permissions replace those of the chat, so true here wins over
        // basicNo.
        QTest::newRow("restricted member who may write")
            << "group" << basicNo
            << QByteArray(R"({"@type":"chatMemberStatusRestricted","is_member":true,
                             "permissions":{"can_send_basic_messages":true}})")
            << true;
        QTest::newRow("restricted, not a member")
            << "group" << basicOk
            << QByteArray(R"({"@type":"chatMemberStatusRestricted","is_member":false,
                             "permissions":{"can_send_basic_messages":true}})")
            << false;
        // Own permissions of a restricted member do not help in a channel: membership and both
        // permissions say yes, and the answer is still no.
        QTest::newRow("restricted in a channel")
            << "channel" << basicOk
            << QByteArray(R"({"@type":"chatMemberStatusRestricted","is_member":true,
                             "permissions":{"can_send_basic_messages":true}})")
            << false;
        // After leaving, or being banned as in the next row, the chat's permissions no longer
        // matter.
        QTest::newRow("left basic group") << "basic" << basicOk << QByteArray(R"({"@type":"chatMemberStatusLeft"})")
                                          << false;
        QTest::newRow("banned") << "group" << basicOk << QByteArray(R"({"@type":"chatMemberStatusBanned"})") << false;
    }

    void canSend()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, permissions);
        QFETCH(QByteArray, status);
        QFETCH(bool, allowed);

        Model model;
        // Ids outside the Model's world, so no status from the filling can take part. They have to
        // match the chats built below: 2042 gives -2042, and 4242 gives -1000000004242.
        const qint64 chatId = kind == QLatin1String("basic") ? -2042 : kind == QLatin1String("private") ? 42
                                                                                                         : -1000000004242;
        QJsonObject chat = kind == QLatin1String("basic")
            ? FakeChats::basicGroupChat(2042, QStringLiteral("G"), inList("chatListMain", "1"))
            : kind == QLatin1String("private")
            ? FakeChats::privateChat(42, QStringLiteral("P"), inList("chatListMain", "1"))
            : FakeChats::supergroupChat(4242, QStringLiteral("S"), kind == QLatin1String("channel"),
                                        inList("chatListMain", "1"));
        // Removes any permissions the helper put in, so that an empty column really tests a chat
        // without them.
        chat.remove(QStringLiteral("permissions"));
        if (!permissions.isEmpty())
            chat.insert(QStringLiteral("permissions"), TestJson::parse(permissions));
        model.probe.update(newChat(chat));
        // Leaving the update out is the only way to get a group without a known status. The
        // private kind always takes this path, as its row has an empty status.
        if (!status.isEmpty()) {
            const bool basic = kind == QLatin1String("basic");
            // Basic groups and supergroups differ in both the update's type and the name of its
            // field, and the id has to be the group's own for the status to be found from the
            // chat.
            model.probe.update(QJsonObject{
                {QStringLiteral("@type"), basic ? QStringLiteral("updateBasicGroup") : QStringLiteral("updateSupergroup")},
                {basic ? QStringLiteral("basic_group") : QStringLiteral("supergroup"),
                 QJsonObject{{QStringLiteral("id"), basic ? 2042 : 4242}, {QStringLiteral("status"), TestJson::parse(status)}}}});
        }
        QCOMPARE(model.probe.canSend(chatId), allowed);
    }
};

QUILLOR_TEST_MAIN(TestChatModel)
#include "tst_chatmodel.moc"
