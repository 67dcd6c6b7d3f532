#include "support/TestMain.h"

#include "ContactListProbe.h"
#include "contacts/Notification.h"
#include "faketd/FakeChats.h"
#include "faketd/FakeLargeWorld.h"
#include "foundation/DataDirectory.h"
#include "mainwindow/MainView.h"
#include "support/TestSettings.h"
#include "telegram/TelegramConnection.h"
#include "session/FakeAccount.h"

#include <QMenu>
#include <QSignalSpy>

#include <utility>

// The list on a real central view signed in to the fake Telegram.
class TestContactListWorld : public QObject
{
    Q_OBJECT

private:
    // Signs the view in and waits until the list shows the folders' publication.
    static bool signIn(FakeAccount &fixture, MainView &view)
    {
        view.resize(300, 700);
        view.show();
        return fixture.signIn(view)
            && QTest::qWaitFor([&]() { return view.contactList->findGroup(1002); }, 20000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        setDataDirectory(TestEnvironment::sourceDir() + QStringLiteral("/data"));
        TestSettings::put(QStringLiteral("Sounds"), QStringLiteral("no"));
    }

    void cleanup()
    {
        Notification::closeAll();
        TestSettings::put(QStringLiteral("ShowArchived"), QStringLiteral("no"));
        TestSettings::put(QStringLiteral("ShowOffline"), QStringLiteral("no"));
    }

    void richWorld_data()
    {
        QTest::addColumn<QString>("showArchived");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QList<unsigned>>("order");
        const QStringList top{"9 unread messages", "Group chats (4)", "Family (4)",      "Old class",
                              "Quiet corner",      "Weekend plans (7)", "Other chats (3)", "Deleted account",
                              "Dev Other (3)",     "Helper Bot",        "Channels (2)",    "Daily News (10)",
                              "My Channel"};
        const QStringList contacts{"Online (2)", "Ben Example", "Eve Recent", "Not Online (3)"};
        QTest::newRow("archive hidden") << "no" << top + contacts
                                        << QList<unsigned>{1003, 1002, 0, 997, 996, 995, 998, 999};
        QTest::newRow("archive shown")
            << "yes" << top + QStringList{"Archived chats (2)", "Archived News (5)", "Hana Archive (2)"} + contacts
            << QList<unsigned>{1003, 1002, 0, 997, 996, 995, 994, 998, 999};
    }

    void richWorld()
    {
        QFETCH(QString, showArchived);
        QFETCH(QStringList, rows);
        QFETCH(QList<unsigned>, order);
        TestSettings::put(QStringLiteral("ShowArchived"), showArchived);
        FakeAccount fixture(FakeChats::richWorld());
        MainView view;
        QVERIFY(signIn(fixture, view));
        ContactListProbe probe(*view.contactList);
        probe.paint();
        QCOMPARE(probe.rowTexts(), rows);
        QCOMPARE(probe.groupOrder(), order);

        // A contact comes online: an alert at once, its row moves at the next paint.
        const int online = int(rows.indexOf(QStringLiteral("Online (2)")));
        view.contactList->collapse(view.contactList->findGroup(999), true);
        probe.paint();
        QCOMPARE(probe.rowTexts().mid(online),
                 (QStringList{"Online (2)", "Ben Example", "Eve Recent", "Not Online (3)", "15550106", "Cleo Sample",
                              "Finn (Blocked)"}));
        fixture.fake.push(fixture.fake.lastClientId(), FakeChats::statusUpdate(1002, QStringLiteral("userStatusOnline")));
        QTRY_COMPARE(Notification::openAlerts().size(), 1);
        QCOMPARE(Notification::openAlerts().first()->text(), QStringLiteral("Cleo Sample\nhas just signed in."));
        probe.paint();
        QCOMPARE(probe.rowTexts().mid(online),
                 (QStringList{"Online (3)", "Ben Example", "Cleo Sample", "Eve Recent", "Not Online (2)", "15550106",
                              "Finn (Blocked)"}));

        // Signing out empties the list.
        view.closeSession();
        probe.paint();
        QCOMPARE(probe.rowTexts(), QStringList{"No unread messages"});
    }

    // Delete contact from a row's menu, by keyboard: the row goes, and the heading
    // above the rows counts what is left.
    void deleteContactRecounts()
    {
        FakeAccount fixture(FakeChats::richWorld());
        MainView view;
        QVERIFY(signIn(fixture, view));
        ContactListProbe probe(*view.contactList);
        probe.paint();
        const int online = int(probe.rowTexts().indexOf(QStringLiteral("Online (2)")));
        QVERIFY(online > 0);
        QCOMPARE(probe.rowTexts().mid(online, 4),
                 (QStringList{"Online (2)", "Ben Example", "Eve Recent", "Not Online (3)"}));

        QTest::mouseClick(view.contactList, Qt::RightButton, Qt::NoModifier, probe.rowCentre(online + 1));
        QMenu *menu = probe.menu();
        QVERIFY(menu);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::keyClick(menu, Qt::Key_D);
        fixture.fake.waitForRequest(QStringLiteral("removeContacts"));
        QTRY_VERIFY(!probe.members(998).contains(QStringLiteral("Ben Example")));
        probe.paint();
        QCOMPARE(probe.rowTexts().mid(online, 3), (QStringList{"Online (1)", "Eve Recent", "Not Online (3)"}));
    }

    // A phone's contact sync: contacts removed and added in one burst. Each row moves at
    // once or with the one publication of the groups after the burst.
    void contactBurst()
    {
        FakeAccount fixture(FakeChats::richWorld());
        MainView view;
        QVERIFY(signIn(fixture, view));
        view.contactList->collapse(view.contactList->findGroup(999), true);
        ContactListProbe probe(*view.contactList);
        QSignalSpy published(view.connection, &TelegramConnection::groupsChanged);
        const FakeWorld world = fixture.fake.world();
        for (const auto &[id, contact] : {std::pair<qint64, bool>{1001, false}, {1002, false}, {1003, true}}) {
            QJsonObject user = world.users.value(id);
            user.insert(QStringLiteral("is_contact"), contact);
            fixture.fake.push(fixture.fake.lastClientId(),
                              QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateUser")},
                                          {QStringLiteral("user"), user}});
        }
        QTRY_COMPARE(published.size(), 1);
        QTest::qWait(300);
        QCOMPARE(published.size(), 1);
        probe.paint();
        QCOMPARE(probe.rowTexts(),
                 (QStringList{"9 unread messages", "Group chats (4)", "Family (4)", "Old class", "Quiet corner",
                              "Weekend plans (7)", "Other chats (4)", "Ben Example", "Cleo Sample", "Deleted account",
                              "Helper Bot", "Channels (2)", "Daily News (10)", "My Channel", "Online (1)",
                              "Eve Recent", "Not Online (3)", "15550106", "Dev Other", "Finn (Blocked)"}));
    }

    // Five thousand users and chats with ten folders: every drawn group holds exactly
    // its chats, and every row is known to its user.
    void largeWorld()
    {
        TestSettings::put(QStringLiteral("ShowArchived"), QStringLiteral("yes"));
        TestSettings::put(QStringLiteral("ShowOffline"), QStringLiteral("yes"));
        const int size = 5000;
        FakeAccount fixture(FakeLargeWorld::make(size, size));
        MainView view;
        QVERIFY(signIn(fixture, view));
        QVERIFY(QTest::qWaitFor([&]() { return view.contactList->findGroup(1011); }, 20000));
        ContactListProbe probe(*view.contactList);

        // What the world holds, counted from its recipe: chat i is private with user i
        // for i % 20 < 10, a basic group for 10..13, a supergroup for 14..16 and a
        // channel for 17..19; one in ten is archived; two users in five are contacts.
        int groups = 0, others = 0, channels = 0, archived = 0;
        for (int i = 0; i < size; ++i) {
            const int kind = i % 20;
            const bool contact = kind < 10 && i % 5 < 2;
            if (contact)
                continue;
            if (i % 10 == 9)
                ++archived;
            else if (kind < 10)
                ++others;
            else if (kind < 17)
                ++groups;
            else
                ++channels;
        }
        QCOMPARE(probe.members(997).size(), groups);
        QCOMPARE(probe.members(996).size(), others);
        QCOMPARE(probe.members(995).size(), channels);
        QCOMPARE(probe.members(994).size(), archived);
        QCOMPARE(probe.members(998).size(), size * 2 / 5);
        QCOMPARE(probe.headerText(997), QStringLiteral("Group chats (%1)").arg(groups));
        QCOMPARE(probe.headerText(994), QStringLiteral("Archived chats (%1)").arg(archived));
        QCOMPARE(probe.shownCount(998) + probe.shownCount(999), size * 2 / 5);
        // Folders and Contacts build no rows.
        for (unsigned folder = 1002; folder <= 1011; ++folder)
            QVERIFY(probe.members(folder).isEmpty());
        QVERIFY(probe.members(0).isEmpty());

        probe.paint();
        for (const ContactList::Row &row : probe.rows()) {
            if (!row.link)
                continue;
            const auto &links = row.link->user->links;
            QVERIFY(std::find(links.begin(), links.end(), row.link) != links.end());
        }
        // Every row is laid out: the unread line, four chat groups, Online and Not Online.
        QCOMPARE(probe.rowCount(), 1 + 4 + groups + others + channels + archived + 2 + size * 2 / 5);
    }
};

QUILLOR_TEST_MAIN(TestContactListWorld)
#include "tst_contactlistworld.moc"
