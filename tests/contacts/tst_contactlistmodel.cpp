/*
 * Drives a ContactList with the calls that announce users, groups and states, and reads the
 * outcome through a ContactListProbe: group order, row texts, header counts and pending sorts.
 * Records come from newUser() and telegramGroup(), rows from newUser() and regroup(); sortUsers()
 * orders the rows, and a paint brings the header counts up to date. A record outlives its rows,
 * and clearAll() ends both. Settings and open alerts are shared by all lists, so cleanup() resets
 * them after each test.
 */
#include "support/TestMain.h"

#include "ContactListProbe.h"
#include "support/TestSettings.h"
#include "chat/ChatWindow.h"
#include "contacts/Notification.h"
#include "foundation/DataDirectory.h"
#include "foundation/Settings.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QSoundEffect>
#include <QTranslator>

namespace {

// Keeps the order of the argument, as the tests depend on the order in which groups are published.
// The id is a JSON value, so its type is passed on as it is.
QJsonArray published(const QList<QPair<QJsonValue, QString>> &groups)
{
    QJsonArray array;
    for (const auto &group : groups)
        array.append(QJsonObject{{QStringLiteral("id"), group.first}, {QStringLiteral("nombre"), group.second}});
    return array;
}

// The four drawn groups a connection publishes.
QJsonArray chatGroups()
{
    // Listed in the order in which they appear in the list.
    return published({{997, QStringLiteral("Group chats")},
                      {996, QStringLiteral("Other chats")},
                      {995, QStringLiteral("Channels")},
                      {994, QStringLiteral("Archived chats")}});
}

// Counts the sound effects owned directly by the application object. signInAlert() compares the
// number before and after a change to learn whether a sound was started.
int players()
{
    return QCoreApplication::instance()->findChildren<QSoundEffect *>(QString(), Qt::FindDirectChildrenOnly).size();
}

// Translates a few texts of the list, as a loaded language would.
class Spanish : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string means "no translation", and Qt then falls back to the source text. This
        // leaves other contexts alone, and texts missing from the table below as well.
        if (qstrcmp(context, "ContactList") != 0)
            return QString();
        const QHash<QString, QString> texts{{QStringLiteral("Online"), QStringLiteral("Conectados")},
                                            {QStringLiteral("Not Online"), QStringLiteral("Desconectados")},
                                            {QStringLiteral("Blocked"), QStringLiteral("Bloqueado")},
                                            {QStringLiteral("%1 unread messages"), QStringLiteral("%1 mensajes sin leer")}};
        return texts.value(QLatin1String(source));
    }
    // A translator without a loaded file counts as empty, and installTranslator() then returns
    // false and announces no language change.
    bool isEmpty() const override { return false; }
};

} // namespace

// In these tests a status is 0 for online, 1 for away and 2 for offline. The third argument of
// newUser() and the last one of addStateUser() and remStateUser() name a list: 0 makes a contact,
// 2 blocks. Groups 998 and 999 are Online and Not Online, which a list has from the start.
class TestContactListModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        setDataDirectory(TestEnvironment::sourceDir() + QStringLiteral("/data"));
        Settings::load();
        // Off for all tests but signInAlert(), which turns sounds on for its own rows.
        TestSettings::put(QStringLiteral("Sounds"), QStringLiteral("no"));
    }

    // Runs after each test and each data row, failed ones included. An alert left open would spoil
    // the counts in signInAlert(), and a stored ShowOffline would decide how the next list starts.
    void cleanup()
    {
        Notification::closeAll();
        TestSettings::put(QStringLiteral("Sounds"), QStringLiteral("no"));
        TestSettings::put(QStringLiteral("ShowOffline"), QStringLiteral("no"));
    }

    void groupOrder_data()
    {
        QTest::addColumn<QJsonArray>("groups");
        QTest::addColumn<QList<unsigned>>("order");

        // Folders by their upper-cased names compared as UTF-16, so É comes after Z;
        // then Contacts, Group chats, Other chats, Channels, Archived, Online, Not Online.
        const QList<unsigned> all{1003, 1002, 1005, 1004, 0, 997, 996, 995, 994, 998, 999};
        // "beta" is compared as BETA and so falls between Alpha and Zed. É is U+00C9 and Z is
        // U+005A, which puts Éclair last among the folders.
        QTest::newRow("published in any order")
            << published({{1002, "beta"}, {994, "Archived chats"}, {1003, "Alpha"}, {0, "Contacts"},
                          {1004, QStringLiteral("Éclair")}, {997, "Group chats"}, {1005, "Zed"},
                          {995, "Channels"}, {996, "Other chats"}})
            << all;
        // The same nine groups in another order, which must not affect the result.
        QTest::newRow("published backwards")
            << published({{996, "Other chats"}, {995, "Channels"}, {1005, "Zed"}, {997, "Group chats"},
                          {1004, QStringLiteral("Éclair")}, {0, "Contacts"}, {1003, "Alpha"}, {994, "Archived chats"},
                          {1002, "beta"}})
            << all;
        // Names equal but for case compare equal; groups are inserted at the front, so
        // the later published comes first and the sort keeps it there.
        QTest::newRow("names equal but for case")
            << published({{1002, "news"}, {1003, "NEWS"}, {1004, "Mail"}})
            << QList<unsigned>{1004, 1003, 1002, 998, 999};
        // A repeated id is not merged; both groups stay in the list.
        QTest::newRow("two groups of one id keep their order")
            << published({{997, "first"}, {997, "second"}}) << QList<unsigned>{997, 997, 998, 999};
        // The text "1002" is not converted to a number, so both entries end up with id 0.
        QTest::newRow("id missing or not a number is 0")
            << QJsonArray{QJsonObject{{"nombre", "no id"}}, QJsonObject{{"id", "1002"}, {"nombre", "text id"}}}
            << QList<unsigned>{0, 0, 998, 999};
    }

    void groupOrder()
    {
        QFETCH(QJsonArray, groups);
        QFETCH(QList<unsigned>, order);
        ContactList list;
        ContactListProbe probe(list);
        // The two groups of its own are there before anything is published.
        QCOMPARE(probe.groupOrder(), (QList<unsigned>{998, 999}));
        // The empty membership keeps rows out of it; only the order of the groups matters here.
        list.regroup(groups, QJsonObject());
        QCOMPARE(probe.groupOrder(), order);
    }

    // Online and away before offline, then by name without regard to case; names
    // equal but for case keep the order they had.
    void memberOrderAndCounts()
    {
        ContactList list;
        ContactListProbe probe(list);
        // Two pairs differ only in case, one online and one offline, to show that the sort is
        // stable on both sides.
        const QList<QPair<QString, uint>> contacts{{"bob", 2},  {"Alice", 0}, {"alice", 0},
                                                    {"Carl", 1}, {"Dora", 2},  {"BOB", 2}};
        for (int i = 0; i < contacts.size(); ++i) {
            const QString id = QString::number(i + 1);
            list.newUser(id, contacts[i].first, 0, 998);
            // The empty name leaves the name as it was announced.
            list.changeStateUser(id, contacts[i].second, QString());
        }
        // Rows stand at the front of their group until the next sort.
        QCOMPARE(probe.members(998), (QStringList{"BOB", "Dora", "Carl", "alice", "Alice", "bob"}));
        list.sortUsers();
        // "alice" precedes "Alice" because it was added later and so stood in front before the
        // sort; "BOB" precedes "bob" for the same reason.
        QCOMPARE(probe.members(998), (QStringList{"alice", "Alice", "Carl", "BOB", "bob", "Dora"}));
        // Alice, alice and Carl: somebody who is away counts as online.
        QCOMPARE(probe.headerText(998), QStringLiteral("Online (3)"));
        QCOMPARE(probe.headerText(999), QStringLiteral("Not Online (3)"));
        QCOMPARE(probe.shownCount(998), 3);
        // Offline contacts are counted under 999 although members(998) still lists them: all six
        // rows belong to group 998.
        QCOMPARE(probe.shownCount(999), 3);

        // A re-sort keeps an order that is right.
        list.sortUsers();
        QCOMPARE(probe.members(998), (QStringList{"alice", "Alice", "Carl", "BOB", "bob", "Dora"}));

        // Everybody offline: no count after Online.
        for (int i = 1; i <= contacts.size(); ++i)
            list.changeStateUser(QString::number(i), 2, QString());
        list.sortUsers();
        // A count of zero is left out, not written as "(0)".
        QCOMPARE(probe.headerText(998), QStringLiteral("Online"));
        QCOMPARE(probe.headerText(999), QStringLiteral("Not Online (6)"));
        // With one status for everybody only the names decide, so Carl moves behind both Bobs.
        QCOMPARE(probe.members(998), (QStringList{"alice", "Alice", "BOB", "bob", "Carl", "Dora"}));
    }

    void chatGroupHeaders()
    {
        ContactList list;
        ContactListProbe probe(list);
        list.telegramGroup("-1", "Family");
        list.telegramGroup("-2", "Work");
        list.telegramGroup("-3", "News");
        // Membership maps the id of a chat to the ids of its groups. Until this call the three
        // chats are records without rows.
        list.regroup(chatGroups(), QJsonObject{{"-1", QJsonArray{997}}, {"-2", QJsonArray{997}}, {"-3", QJsonArray{995}}});
        QCOMPARE(probe.headerText(997), QStringLiteral("Group chats (2)"));
        QCOMPARE(probe.headerText(995), QStringLiteral("Channels (1)"));
        // Groups without rows still have a header, but no count.
        QCOMPARE(probe.headerText(996), QStringLiteral("Other chats"));
        QCOMPARE(probe.headerText(994), QStringLiteral("Archived chats"));
        QCOMPARE(probe.members(997), (QStringList{"Family", "Work"}));

        // Removing a row: the count follows at the next paint, without a sort.
        list.remStateUser("-2", 0);
        QCOMPARE(probe.members(997), QStringList{"Family"});
        // Removal leaves the remaining rows in order, so no sort is requested.
        QVERIFY(!probe.sortPending());
        probe.paint();
        QCOMPARE(probe.headerText(997), QStringLiteral("Group chats (1)"));
        list.sortUsers();
        QCOMPARE(probe.headerText(997), QStringLiteral("Group chats (1)"));

        // A row added stands first, out of order, and is counted at the next paint.
        list.telegramGroup("-4", "Zebras");
        // telegramGroup() only makes the record; this call adds the row, at the front of group
        // 997.
        list.newUser("-4", "Zebras", 0, 997);
        probe.paint();
        QCOMPARE(probe.members(997), (QStringList{"Zebras", "Family"}));
        QCOMPARE(probe.headerText(997), QStringLiteral("Group chats (2)"));
    }

    // An alert needs three things: a known contact, notifications switched on, and a change from
    // offline to online or away. Each row without an alert lacks at least one of them.
    void signInAlert_data()
    {
        QTest::addColumn<bool>("notify");
        QTest::addColumn<QString>("mail");
        QTest::addColumn<uint>("before");
        QTest::addColumn<uint>("after");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("alert"); // empty: none

        QTest::newRow("offline to online") << true << "7" << 2u << 0u << "" << "Ann\nhas just signed in.";
        QTest::newRow("offline to away") << true << "7" << 2u << 1u << "" << "Ann\nhas just signed in.";
        // A name that comes with the change is already used in the alert.
        QTest::newRow("offline to online, new name") << true << "7" << 2u << 0u << "Annie" << "Annie\nhas just signed in.";
        QTest::newRow("away to online") << true << "7" << 1u << 0u << "" << "";
        QTest::newRow("online to away") << true << "7" << 0u << 1u << "" << "";
        QTest::newRow("online to offline") << true << "7" << 0u << 2u << "" << "";
        QTest::newRow("offline stays") << true << "7" << 2u << 2u << "" << "";
        QTest::newRow("while signing in") << false << "7" << 2u << 0u << "" << "";
        QTest::newRow("unknown chat") << true << "8" << 2u << 0u << "" << "";
    }

    void signInAlert()
    {
        QFETCH(bool, notify);
        QFETCH(QString, mail);
        QFETCH(uint, before);
        QFETCH(uint, after);
        QFETCH(QString, name);
        QFETCH(QString, alert);
        // With sounds off no player would be created, and the player counts below could not tell
        // the cases apart.
        TestSettings::put(QStringLiteral("Sounds"), QStringLiteral("yes"));
        TestSettings::put(QStringLiteral("SoundSignIn"), QStringLiteral("yes"));

        ContactList list;
        ContactListProbe probe(list);
        list.newUser("7", "Ann", 0, 998);
        list.changeStateUser("7", before, QString());
        list.resize(100, 100);
        // Painting carries out the sort that the set-up asked for, so that a pending sort seen
        // later can only come from the change under test.
        probe.paint();
        list.setNotify(notify);
        QVERIFY(!probe.sortPending());
        const int playersBefore = players();

        list.changeStateUser(mail, after, name);
        // Expected for all rows, even when the status stays the same or the chat is unknown.
        QVERIFY(probe.sortPending());
        const QList<Notification *> &open = Notification::openAlerts();
        if (alert.isEmpty()) {
            QVERIFY(open.isEmpty());
            // Without an alert there must be no sound either.
            QCOMPARE(players(), playersBefore);
        } else {
            QCOMPARE(open.size(), 1);
            QCOMPARE(open.first()->kind(), Notification::Login);
            QCOMPARE(open.first()->mail(), QStringLiteral("7"));
            QCOMPARE(open.first()->text(), alert);
            // One alert starts exactly one sound.
            QCOMPARE(players(), playersBefore + 1);
        }
    }

    void statusAndNameReachTheRowsAndTheWindow()
    {
        ContactList list;
        ContactListProbe probe(list);
        list.newUser("5", "Pat", 0, 998);
        list.changeStateUser("5", 0, QString());
        // The record stays in place while its fields change, so one pointer serves for the whole
        // test.
        ContactList::User *user = list.findUser("5");
        ChatWindow *window = list.createChat(user);
        QCOMPARE(user->chat, window);

        list.changeStateUser("5", 1, QString());
        QCOMPARE(user->status, 1u);
        // An empty name in a status change means "unchanged" and does not erase the name.
        QCOMPARE(user->name, QStringLiteral("Pat"));
        QCOMPARE(probe.members(998), QStringList{"Pat"});
        QCOMPARE(window->subtitle(), QStringLiteral("Away"));
        list.changeStateUser("5", 2, QStringLiteral("Patricia"));
        QCOMPARE(probe.members(998), QStringList{"Patricia"});
        QCOMPARE(window->subtitle(), QStringLiteral("Offline"));

        auto *input = window->findChild<QPlainTextEdit *>();
        // isHidden() tells whether the input itself was hidden. isVisible() would also be false
        // while its window is not shown.
        QVERIFY(input && !input->isHidden());
        list.setReadOnly("5", true);
        QVERIFY(user->readOnly);
        QVERIFY(input->isHidden());
        list.setReadOnly("5", false);
        QVERIFY(!input->isHidden());
        // An unknown id has to be ignored; there is no record to change.
        list.setReadOnly("unknown", true);
    }

    // The rows of a user are found through the user's own list: every one of them in
    // every group, and none that was destroyed.
    void rowsOfOneUser()
    {
        ContactList list;
        ContactListProbe probe(list);
        // A private chat that is not a contact, then becomes one.
        list.telegramGroup("5", "Sam");
        // Gives the chat its row in group 996, which it did not have as a mere record.
        list.regroup(chatGroups(), QJsonObject{{"5", QJsonArray{996}}});
        QCOMPARE(probe.members(996), QStringList{"Sam"});
        // The record exists already, so the name is ignored. The id has no minus sign, and the
        // entry stops being a group chat.
        list.newUser("5", "ignored", 0, 998);
        QVERIFY(!list.findUser("5")->groupChat);
        QCOMPARE(probe.linksOf("5"), 2);

        list.changeStateUser("5", 0, QStringLiteral("Samuel"));
        QCOMPARE(probe.members(996), QStringList{"Samuel"});
        QCOMPARE(probe.members(998), QStringList{"Samuel"});

        // A second row in one group, then removal of the first row of each group.
        list.newUser("5", QString(), 0, 998);
        // One row in 996 and two in 998.
        QCOMPARE(probe.rowsOf("5"), 3);
        QCOMPARE(probe.linksOf("5"), 3);
        // Takes one row from each group: 996 becomes empty and 998 keeps one of its two.
        list.remStateUser("5", 0);
        QCOMPARE(probe.rowsOf("5"), 1);
        // Rows found through the groups and links held by the user have to agree, or a later
        // status change would reach a destroyed row.
        QCOMPARE(probe.linksOf("5"), 1);
        QVERIFY(probe.members(996).isEmpty());

        // A rebuild keeps the rows of 998 and drops the others.
        list.addStateUser("5", QString(), 0);
        // A group named twice gives two rows, which makes three with the one in 998.
        list.regroup(chatGroups(), QJsonObject{{"5", QJsonArray{996, 996}}});
        QCOMPARE(probe.rowsOf("5"), 3);
        QCOMPARE(probe.linksOf("5"), 3);
        // The new name has to arrive in all three rows, in both groups.
        list.changeStateUser("5", 1, QStringLiteral("Sammy"));
        QCOMPARE(probe.members(996), (QStringList{"Sammy", "Sammy"}));
        QCOMPARE(probe.members(998), QStringList{"Sammy"});
    }

    // A rebuild gives every row the text of its user as it is now, also rows it keeps.
    void rebuiltRowsShowTheirUserAsItIs()
    {
        ContactList list;
        ContactListProbe probe(list);
        list.telegramGroup("5", "Sam");
        // The number is set while there is no row yet, and regroup() shows it in the row it
        // builds.
        list.groupUnread("5", 2);
        list.regroup(chatGroups(), QJsonObject{{"5", QJsonArray{996}}});
        QCOMPARE(probe.members(996), QStringList{"Sam (2)"});
        // Becoming a contact changes no row text by itself.
        list.newUser("5", QString(), 0, 998);
        // The row still has the text from the time when the entry was a group chat.
        QCOMPARE(probe.members(996), QStringList{"Sam (2)"});
        QCOMPARE(probe.members(998), QStringList{"Sam"});
        list.regroup(chatGroups(), QJsonObject{{"5", QJsonArray{996}}});
        // Contacts show no unread number, so the suffix disappears once the row is built anew.
        QCOMPARE(probe.members(996), QStringList{"Sam"});
        QCOMPARE(probe.linksOf("5"), 2);
    }

    // The suffix depends on the kind of entry. A contact shows "(Blocked)" and ignores its unread
    // number; a group chat shows the number if it is above zero and ignores blocking.
    void rowTexts_data()
    {
        QTest::addColumn<QString>("mail");
        QTest::addColumn<bool>("groupChat");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<uint>("unread");
        QTest::addColumn<QString>("text");

        QTest::newRow("contact") << "4" << false << false << 0u << "Name";
        QTest::newRow("blocked contact") << "4" << false << true << 0u << "Name (Blocked)";
        QTest::newRow("contact ignores unread") << "4" << false << false << 3u << "Name";
        QTest::newRow("group with unread") << "-4" << true << false << 3u << "Name (3)";
        QTest::newRow("blocked group with unread") << "-4" << true << true << 3u << "Name (3)";
        // The positive id makes no difference here: the entry came through telegramGroup() and is
        // treated as a group chat.
        QTest::newRow("blocked private chat entry") << "4" << true << true << 0u << "Name";
    }

    void rowTexts()
    {
        QFETCH(QString, mail);
        QFETCH(bool, groupChat);
        QFETCH(bool, blocked);
        QFETCH(uint, unread);
        QFETCH(QString, text);
        ContactList list;
        ContactListProbe probe(list);
        // The two kinds get their row in different ways: a chat through regroup() into 996, a
        // contact directly through newUser() into 998.
        if (groupChat) {
            list.telegramGroup(mail, "Name");
            list.regroup(chatGroups(), QJsonObject{{mail, QJsonArray{996}}});
        } else {
            list.newUser(mail, "Name", 0, 998);
        }
        // Called when the row exists already, so its text has to change in place.
        list.groupUnread(mail, unread);
        if (blocked)
            list.addStateUser(mail, "ignored", 2);
        QCOMPARE(probe.members(groupChat ? 996 : 998), QStringList{text});
    }

    void blockingAndUnblocking()
    {
        ContactList list;
        ContactListProbe probe(list);
        list.newUser("3", "Kim", 0, 998);
        // A known user announced on list 2 is only marked as blocked: the empty name keeps "Kim",
        // and there is no group 0 here to add a row to.
        list.newUser("3", QString(), 2, 0);
        QCOMPARE(probe.members(998), QStringList{"Kim (Blocked)"});
        // Leaving list 2 lifts the block and nothing more; the row and the place among the
        // contacts remain.
        list.remStateUser("3", 2);
        QCOMPARE(probe.members(998), QStringList{"Kim"});
        QVERIFY(list.findUser("3")->inList);
        list.addStateUser("3", QString(), 2);
        QCOMPARE(probe.members(998), QStringList{"Kim (Blocked)"});
        list.addStateUser("unknown", QString(), 2);
        list.remStateUser("unknown", 2);
        // Blocking or unblocking an unknown id makes no record.
        QCOMPARE(probe.userCount(), 1);
    }

    void announcingUsers()
    {
        ContactList list;
        ContactListProbe probe(list);
        list.newUser(QString(), "Nobody", 0, 998);
        // Without an id there is nothing to file a record under, so none is made.
        QCOMPARE(probe.userCount(), 0);

        list.newUser("12", QString(), 1, 998);
        // The id stands in for an empty name, and a later announcement does not replace it.
        QCOMPARE(list.findUser("12")->name, QStringLiteral("12"));
        QVERIFY(!list.findUser("12")->inList);
        // List 1 makes a record but no row, although group 998 was named.
        QCOMPARE(probe.rowsOf("12"), 0);

        // Never renamed by a later announcement; twice in one group gives two rows.
        list.newUser("12", "Twelve", 0, 998);
        list.newUser("12", "Other", 0, 998);
        QCOMPARE(probe.members(998), (QStringList{"12", "12"}));
        // A group that does not exist gives no row.
        list.newUser("13", "Thirteen", 0, 4242);
        QCOMPARE(probe.rowsOf("13"), 0);
        // The user still becomes a contact; only the row is missing.
        QVERIFY(list.findUser("13")->inList);

        // Group chats keep their flag; a private chat loses it when it becomes a contact.
        list.telegramGroup("-14", "Club");
        list.newUser("-14", QString(), 0, 998);
        // Unlike "5" in rowsOfOneUser(), whose id has no minus sign and which loses the flag in
        // the same call.
        QVERIFY(list.findUser("-14")->groupChat);

        // A title that is empty is still the name; the entry counts as online.
        list.telegramGroup("-15", QString());
        // Here the id does not stand in for the name, as it does for newUser().
        QCOMPARE(list.findUser("-15")->name, QString());
        QCOMPARE(list.findUser("-15")->status, 0u);
        list.setChannel("-15", true);
        QVERIFY(list.findUser("-15")->isChannel);
    }

    void removalKeepsRecordAndWindow()
    {
        ContactList list;
        ContactListProbe probe(list);
        list.newUser("9", "Lee", 0, 998);
        ChatWindow *window = list.createChat(list.findUser("9"));
        // Takes away the rows and the place among the contacts, while the record and its open
        // window stay usable.
        list.remStateUser("9", 0);
        QCOMPARE(probe.rowsOf("9"), 0);
        QCOMPARE(list.findUser("9")->chat, window);
        QVERIFY(!list.findUser("9")->inList);
        // Status changes of a record without rows still reach its window.
        list.changeStateUser("9", 0, "Leo");
        QCOMPARE(list.findUser("9")->name, QStringLiteral("Leo"));
    }

    void regroupRebuilds()
    {
        ContactList list;
        ContactListProbe probe(list);
        list.telegramGroup("-1", "Family");
        list.telegramGroup("-2", "Daily News");
        list.telegramGroup("-3", "Old");
        list.telegramGroup("7", "Pat");
        list.newUser("10", "Ann", 0, 998);
        list.newUser("11", "Bea", 0, 998);
        list.telegramGroup("-99", "Not in the list any more");
        // Leaves a record without rows that is not in the list, although the membership below
        // still assigns it to 997.
        list.remStateUser("-99", 0);
        // Contains entries that must come to nothing: 4242 is not published, 0 and 1002 get no
        // rows, and -99 has left the list.
        const QJsonObject membership{{"-1", QJsonArray{997, 1002, 4242}},
                                     {"-2", QJsonArray{995}},
                                     {"-3", QJsonArray{994}},
                                     {"7", QJsonArray{996}},
                                     {"10", QJsonArray{0, 1002}},
                                     {"11", QJsonArray{0}},
                                     {"-99", QJsonArray{997}}};
        QJsonArray groups = chatGroups();
        groups.append(QJsonObject{{"id", 0}, {"nombre", "Contacts"}});
        groups.append(QJsonObject{{"id", 1002}, {"nombre", "Work"}});
        list.regroup(groups, membership);
        // The folder stands first and Contacts second, although both were published last.
        QCOMPARE(probe.groupOrder(), (QList<unsigned>{1002, 0, 997, 996, 995, 994, 998, 999}));
        QCOMPARE(probe.members(997), QStringList{"Family"});
        QCOMPARE(probe.members(996), QStringList{"Pat"});
        QCOMPARE(probe.members(995), QStringList{"Daily News"});
        QCOMPARE(probe.members(994), QStringList{"Old"});
        // Nothing draws Contacts and folders: no rows there.
        QVERIFY(probe.members(0).isEmpty());
        QVERIFY(probe.members(1002).isEmpty());
        // Contacts keep their rows in 998 through a rebuild, even though the membership does not
        // mention that group.
        QCOMPARE(probe.members(998), (QStringList{"Ann", "Bea"}));
        QCOMPARE(probe.headerText(997), QStringLiteral("Group chats (1)"));

        // Collapsed groups stay collapsed; Online and Not Online keep their state.
        list.collapse(list.findGroup(997), false);
        // The second argument is the new expanded state: true opens a group and false collapses
        // it.
        list.collapse(list.findGroup(999), true);
        list.regroup(groups, membership);
        QVERIFY(!list.findGroup(997)->expanded);
        QVERIFY(list.findGroup(996)->expanded);
        QVERIFY(list.findGroup(999)->expanded);
        QCOMPARE(probe.members(998), (QStringList{"Ann", "Bea"}));

        // A group that is gone takes its rows along; one that comes back is rebuilt.
        list.regroup(published({{995, "Channels"}}), membership);
        QCOMPARE(probe.groupOrder(), (QList<unsigned>{995, 998, 999}));
        // Rows that go with their group must also be taken out of the user's own list.
        QCOMPARE(probe.linksOf("-1"), 0);
        list.regroup(groups, membership);
        // The collapsed state was lost while the group was missing, so it comes back open.
        QVERIFY(list.findGroup(997)->expanded);
        QCOMPARE(probe.linksOf("-1"), 1);
    }

    void collapsingNotOnlineIsRemembered()
    {
        {
            ContactList list;
            // ShowOffline is "no" at this point, so Not Online starts collapsed.
            QVERIFY(!list.findGroup(999)->expanded);
            list.collapse(list.findGroup(999), true);
            QCOMPARE(TestSettings::get("ShowOffline"), QStringLiteral("yes"));
            list.collapse(list.findGroup(998), false);
            // Only Not Online is stored; collapsing Online leaves the setting alone.
            QCOMPARE(TestSettings::get("ShowOffline"), QStringLiteral("yes"));
        }
        // The first list is gone by now, so the state can only come from the setting.
        ContactList list;
        QVERIFY(list.findGroup(999)->expanded);
        QVERIFY(list.findGroup(998)->expanded);
        list.collapse(list.findGroup(999), false);
        QCOMPARE(TestSettings::get("ShowOffline"), QStringLiteral("no"));
        // The value is read without regard to case.
        TestSettings::put("ShowOffline", "YES");
        list.clearAll();
        // Reads the setting again, so a list that is kept across a sign-out takes up the new value
        // too.
        list.initValues();
        QVERIFY(list.findGroup(999)->expanded);
    }

    // Zero and one have texts of their own; from two upwards the number is put into a shared text.
    void unreadLine_data()
    {
        QTest::addColumn<uint>("total");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0u << "No unread messages";
        QTest::newRow("one") << 1u << "1 unread message";
        QTest::newRow("two") << 2u << "2 unread messages";
        QTest::newRow("many") << 1234u << "1234 unread messages";
    }

    void unreadLine()
    {
        QFETCH(uint, total);
        QFETCH(QString, text);
        ContactList list;
        ContactListProbe probe(list);
        // The line shows the total that is passed in; the chat named with it has no unread number
        // of its own here.
        list.unreadChanged(total, "-5", "Club");
        QCOMPARE(probe.unreadText(), text);
    }

    void signOutAndBackIn()
    {
        ContactList list;
        ContactListProbe probe(list);
        list.telegramGroup("-1", "Family");
        list.newUser("10", "Ann", 0, 998);
        list.regroup(chatGroups(), QJsonObject{{"-1", QJsonArray{997}}});
        // Collapsed so that the end of the test can tell a forgotten state from a kept one.
        list.collapse(list.findGroup(997), false);
        list.unreadChanged(3, "-1", "Family");
        // A QPointer turns null when its object is deleted, which is how the test sees that the
        // window and later the menu are gone.
        QPointer<ChatWindow> window = list.openChat(list.findUser("-1"));
        list.resize(200, 300);
        probe.paint();
        list.showMenu(list.findUser("10"), 10, 10);
        QPointer<QMenu> menu = probe.menu();
        QVERIFY(menu);

        list.setNotify(false);
        list.clearAll();
        // The window is deleted within clearAll() itself, before any event is processed.
        QVERIFY(!window);
        QCOMPARE(probe.userCount(), 0);
        QVERIFY(!list.findUser("-1"));
        // Even Online and Not Online are gone until initValues() creates them again, so the list
        // is not ready for use between the two calls.
        QCOMPARE(probe.groupOrder(), QList<unsigned>{});
        list.initValues();
        // The menu is deleted later, through an event. No event loop is running in the test, so
        // the event is delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!menu);
        QCOMPARE(probe.unreadText(), QStringLiteral("No unread messages"));
        QCOMPARE(probe.groupOrder(), (QList<unsigned>{998, 999}));
        // Scrolling starts from the top again, with the scroll bar hidden.
        QCOMPARE(probe.firstRow(), 0);
        QVERIFY(probe.scrollBar()->isHidden());

        // The collapsed set does not survive a sign-out.
        list.telegramGroup("-1", "Family");
        list.regroup(chatGroups(), QJsonObject{{"-1", QJsonArray{997}}});
        // The same group as before, now expanded.
        QVERIFY(list.findGroup(997)->expanded);
    }

    // Windows are deleted while no record can be found any more.
    void clearAllDeletesWindowsAfterForgettingRecords()
    {
        ContactList list;
        list.newUser("1", "One", 0, 998);
        list.newUser("2", "Two", 0, 998);
        QPointer<ChatWindow> first = list.createChat(list.findUser("1"));
        list.createChat(list.findUser("2"));
        // -1 means that the window was never destroyed, 0 that the record was no longer found at
        // that moment, and 1 that it still was.
        int found = -1;
        // Looks for the other user while the first window is being deleted, so the records have to
        // be forgotten before the windows go.
        connect(first.data(), &QObject::destroyed, this, [&]() { found = list.findUser("2") != nullptr; });
        list.clearAll();
        QVERIFY(!first);
        QCOMPARE(found, 0);
    }

    void languageChange()
    {
        ContactList list;
        ContactListProbe probe(list);
        list.newUser("1", "One", 0, 998);
        list.newUser("2", "Two", 0, 998);
        // Blocked but never given a status, so "Two" counts as offline in the header below.
        list.addStateUser("2", QString(), 2);
        list.changeStateUser("1", 0, QString());
        list.sortUsers();
        list.unreadChanged(4, "1", "One");
        Spanish spanish;
        QCoreApplication::installTranslator(&spanish);
        // Builds the texts anew while the translator is installed. They stay Spanish after its
        // removal, which is why the checks can follow later.
        list.loadLanguage();
        QCoreApplication::removeTranslator(&spanish);
        QCOMPARE(probe.headerText(998), QStringLiteral("Conectados (1)"));
        QCOMPARE(probe.headerText(999), QStringLiteral("Desconectados (1)"));
        QCOMPARE(probe.members(998), (QStringList{"One", "Two (Bloqueado)"}));
        // The total of 4 is remembered from unreadChanged() and put into the translated text.
        QCOMPARE(probe.unreadText(), QStringLiteral("4 mensajes sin leer"));
    }
};

QUILLOR_TEST_MAIN(TestContactListModel)
#include "tst_contactlistmodel.moc"
