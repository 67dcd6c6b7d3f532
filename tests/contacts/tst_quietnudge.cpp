// A nudge into a chat that has no window, while the user works in another window: the
// conversation comes to the front, shaking, with a nudge alert, but takes neither the
// focus nor the chat's unread messages. On an X server of the test's own with a window
// manager, which gives the focus to every window shown unless it asks not to have it
// (the offscreen platform activates every window shown, so there this cannot be seen).

#include "support/PrivateXServer.h"
#include "support/WindowManager.h"

#include "ContactListProbe.h"
#include "HubWorld.h"
#include "chat/ChatWindow.h"
#include "chat/ChatWindowProbe.h"
#include "contacts/ContactList.h"
#include "contacts/Notification.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MainWindow.h"
#include "session/FakeAccount.h"

#include <QDateTime>
#include <QPointer>

namespace {
// The chats that viewMessages requests marked read, in order.
QList<qint64> markedRead(FakeTelegram &fake)
{
    QList<qint64> chats;
    for (const QJsonObject &request : fake.requests(QStringLiteral("viewMessages")))
        chats << request.value(QLatin1String("chat_id")).toInteger();
    return chats;
}
}

class TestQuietNudge : public QObject
{
    Q_OBJECT

    WindowManager windowManager;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(windowManager.start());
        HubWorld::prepareProgram();
    }

    void nudgeWithoutWindow()
    {
        FakeAccount account(HubWorld::make());
        FakeTelegram &fake = account.fake;
        const QString benId = QString::number(HubWorld::ben);
        MainWindow window;
        window.move(20, 20);
        window.resize(300, 600);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        MainView *view = window.centralView();
        ContactList *list = view->contactList;
        QVERIFY(account.signIn(*view));
        const int client = fake.lastClientId();
        QTRY_VERIFY(ContactListProbe(*list).rowTexts().contains(QStringLiteral("Ben Example")));
        QVERIFY(!list->findUser(benId)->chat);

        FakeMessages::nudge(fake, client, HubWorld::ben, QDateTime::currentSecsSinceEpoch());
        QTRY_VERIFY(list->findUser(benId)->chat);
        QPointer<ChatWindow> chat = list->findUser(benId)->chat;
        QVERIFY(QTest::qWaitForWindowExposed(chat));
        QVERIFY(!chat->isMinimized());
        QTRY_VERIFY(ChatWindowProbe(*chat).shaking());
        QTRY_VERIFY(!ChatWindowProbe(*chat).shaking());
        QTRY_COMPARE(Notification::openAlerts().size(), 1);
        QCOMPARE(Notification::openAlerts().first()->text(), QStringLiteral("Ben Example\nhas sent you a nudge."));
        // Time for the window manager to hand the focus on, had the window asked for it.
        QTest::qWait(500);
        QCOMPARE(QApplication::activeWindow(), &window);
        QVERIFY(!chat->isActiveWindow());
        QVERIFY(!markedRead(fake).contains(HubWorld::ben));

        // Once the user turns to it, the chat is read.
        chat->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(chat));
        QTRY_VERIFY(markedRead(fake).contains(HubWorld::ben));
    }
};

QUILLOR_TEST_MAIN_PRIVATE_X(TestQuietNudge)
#include "tst_quietnudge.moc"
