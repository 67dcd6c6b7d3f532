// The signed-in main window with two conversations opened from its list, and the
// context menus of its entries, on an X server of the test's own. With
// QUILLOR_SCREENSHOT_DIR set, the screen is also saved there as PNG files for a person to
// look at.

#include "support/PrivateXServer.h"

#include "ContactListProbe.h"
#include "HubWorld.h"
#include "chat/ChatWindow.h"
#include "contacts/ContactList.h"
#include "faketd/FakeChats.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MainWindow.h"
#include "session/FakeAccount.h"

#include <QDir>
#include <QMenu>
#include <QScreen>

namespace {
// The part of the screen that holds the given windows, when a folder for screenshots
// is named.
void keep(const QList<QWidget *> &windows, const QString &name)
{
    const QString dir = qEnvironmentVariable("QUILLOR_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QTest::qWait(300); // until the X server shows the last repaints
    QRect area;
    for (const QWidget *window : windows)
        area |= window->frameGeometry();
    QDir().mkpath(dir);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(
        0, area.x() - 8, area.y() - 8, area.width() + 16, area.height() + 16);
    QVERIFY(shot.save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// Messages of a chat for its window's history: sender, text, outgoing.
void addHistory(
    FakeWorld &world, qint64 chatId, const QList<std::tuple<qint64, QString, bool>> &lines)
{
    for (const auto &[sender, text, outgoing] : lines)
        world.messages.add(FakeMessages::message(chatId, 0, FakeMessages::userSender(sender),
            FakeMessages::textContent(text), 0, outgoing));
}
}

class TestHubScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeAccount> account;
    std::unique_ptr<MainWindow> window;

    ContactList *list() const { return window->centralView()->contactList; }

    // The row of the entry named so, with or without its unread count: a chat read in
    // the meantime loses its count.
    int rowOf(const QString &name) const
    {
        const QStringList texts = ContactListProbe(*list()).rowTexts();
        for (int i = 0; i < texts.size(); ++i)
            if (texts.at(i) == name || texts.at(i).startsWith(name + QStringLiteral(" (")))
                return i;
        return -1;
    }

    // Right-clicks the list's row of the entry, as the user does.
    QMenu *rightClick(const QString &name)
    {
        ContactListProbe probe(*list());
        probe.paint();
        const int row = rowOf(name);
        if (row < 0)
            return nullptr;
        const QPoint at = probe.rowCentre(row);
        QTest::mouseClick(list(), Qt::RightButton, Qt::NoModifier, at);
        QMenu *menu = probe.menu();
        if (!menu || !QTest::qWaitForWindowExposed(menu))
            return nullptr;
        return menu;
    }

private Q_SLOTS:
    void initTestCase()
    {
        HubWorld::prepareProgram();
        FakeWorld world = FakeChats::richWorld();
        addHistory(world, 1001,
            { { 1001, QStringLiteral("Are we still on for Saturday?"), false },
                { 1000, QStringLiteral("Yes! Ten o'clock at the station :)"), true },
                { 1001, QStringLiteral("Great, I'll bring the map."), false } });
        const qint64 weekend = FakeChats::supergroupChatId(3001);
        addHistory(world, weekend,
            { { 1002, QStringLiteral("Who brings the tent?"), false },
                { 1001, QStringLiteral("I can, mine sleeps four."), false },
                { 1000, QStringLiteral("Then I'll bring food."), true } });
        world.management.supergroupInfo.insert(3001, FakeManagement::supergroupFullInfo(250));
        world.management.userInfo.insert(
            1001, FakeManagement::userFullInfo(QStringLiteral("likes tea")));
        account = std::make_unique<FakeAccount>(world);
        window = std::make_unique<MainWindow>();
        window->move(20, 20);
        window->resize(300, 600);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(account->signIn(*window->centralView()));
        QTRY_VERIFY(
            list()->findUser(QString::number(weekend)) && list()->findUser(QStringLiteral("1001")));
    }

    void cleanupTestCase()
    {
        window.reset();
        account.reset();
    }

    // Two conversations beside the list: one opened by a double click on its row, the
    // other from its context menu.
    void twoConversations()
    {
        ContactListProbe probe(*list());
        probe.paint();
        const int benRow = int(probe.rowTexts().indexOf(QStringLiteral("Ben Example")));
        QVERIFY(benRow > 0);
        QTest::mouseDClick(list(), Qt::LeftButton, Qt::NoModifier, probe.rowCentre(benRow));
        ChatWindow *ben = list()->findUser(QStringLiteral("1001"))->chat;
        QVERIFY(ben);
        const int beside = window->frameGeometry().right() + 24;
        ben->move(beside, 20);
        QVERIFY(QTest::qWaitForWindowExposed(ben));

        QMenu *menu = rightClick(QStringLiteral("Weekend plans"));
        QVERIFY(menu);
        menu->actions().first()->trigger();
        menu->hide();
        ChatWindow *group
            = list()->findUser(QString::number(FakeChats::supergroupChatId(3001)))->chat;
        QVERIFY(group);
        group->move(beside + 80, ben->frameGeometry().bottom() + 24);
        QVERIFY(QTest::qWaitForWindowExposed(group));
        QTRY_COMPARE(group->subtitle(), QStringLiteral("250 members"));
        QVERIFY(QTest::qWaitForWindowActive(group));

        keep({ window.get(), ben, group }, QStringLiteral("main-window-two-conversations"));
        QCOMPARE(QApplication::activeWindow(), group);
        QVERIFY(ben->isVisible() && !ben->isMinimized());
    }

    // The context menu of each kind of entry, where the pointer was.
    void contextMenus_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("shot");
        QTest::newRow("contact") << "Ben Example"
                                 << QStringList { "Send an Instant &Message", "", "&Block",
                                        "&Delete contact" }
                                 << "menu-contact";
        QTest::newRow("blocked contact")
            << "Finn (Blocked)"
            << QStringList { "Send an Instant &Message", "", "&Unblock", "&Delete contact" }
            << "menu-blocked";
        QTest::newRow("group") << "Weekend plans"
                               << QStringList { "Send an Instant &Message", "", "&Leave group" }
                               << "menu-group";
        QTest::newRow("channel") << "Daily News"
                                 << QStringList { "Send an Instant &Message", "", "&Leave channel" }
                                 << "menu-channel";
        QTest::newRow("other chat")
            << "Dev Other" << QStringList { "Send an Instant &Message", "", "&Delete conversation" }
            << "menu-other-chat";
    }

    void contextMenus()
    {
        QFETCH(QString, row);
        QFETCH(QStringList, items);
        QFETCH(QString, shot);
        QMenu *menu = rightClick(row);
        QVERIFY(menu);
        QStringList texts;
        for (const QAction *action : menu->actions())
            texts << action->text();
        QCOMPARE(texts, items);
        ContactListProbe probe(*list());
        const QPoint pointer = list()->mapToGlobal(probe.rowCentre(rowOf(row)));
        QCOMPARE(menu->geometry().topLeft(), pointer);
        keep({ window.get(), menu }, shot);
        menu->hide();
    }
};

QUILLOR_TEST_MAIN_PRIVATE_X(TestHubScreens)
#include "tst_hubscreens.moc"
