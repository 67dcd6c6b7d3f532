// An afternoon of Ada's on the fake Telegram, through the whole program: she signs in,
// her list fills, she talks with Ben, Ben nudges her, Cleo and the weekend group write
// while she is busy, she signs out with windows and a dialog open, and signs in again.

#include "support/PrivateXServer.h"

#include "ContactListProbe.h"
#include "HubWorld.h"
#include "chat/ChatWindow.h"
#include "chat/ChatWindowProbe.h"
#include "contacts/ContactList.h"
#include "contacts/Notification.h"
#include "faketd/FakeChats.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MainWindow.h"
#include "options/OptionsDialog.h"
#include "session/FakeAccount.h"
#include "support/ActionWithText.h"
#include "support/ModalScript.h"

#include <QDateTime>
#include <QInputDialog>
#include <QJsonDocument>
#include <QPlainTextEdit>
#include <QPointer>

namespace {
using HubWorld::ben;
using HubWorld::cleo;

QJsonObject textFrom(qint64 chatId, qint64 sender, const QString &text)
{
    return FakeMessages::message(
        chatId, 0, FakeMessages::userSender(sender), FakeMessages::textContent(text), 0, false);
}

QStringList alertTexts()
{
    QStringList texts;
    for (const Notification *alert : Notification::openAlerts())
        texts << alert->text();
    return texts;
}

// The last message a conversation window shows: "name: text", "(me) text" when sent.
QString lastShown(ChatWindow *window)
{
    const QList<ChatWindow::Message> &messages = ChatWindowProbe(*window).messages();
    if (messages.isEmpty())
        return QString();
    const ChatWindow::Message &last = messages.last();
    return last.outgoing ? QStringLiteral("(me) ") + last.text
                         : last.name + QStringLiteral(": ") + last.text;
}

QList<ChatWindow *> conversationWindows()
{
    QList<ChatWindow *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<ChatWindow *>(widget))
            windows << window;
    return windows;
}
}

class TestAfternoon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        HubWorld::prepareProgram();
    }

    void afternoon()
    {
        FakeAccount account(HubWorld::make());
        FakeTelegram &fake = account.fake;
        const QString benId = QString::number(ben);
        const QString cleoId = QString::number(cleo);
        const QString weekendId = QString::number(HubWorld::weekend());

        // Ada signs in, and her list fills.
        MainWindow window;
        window.resize(300, 600);
        window.show();
        MainView *view = window.centralView();
        ContactList *list = view->contactList;
        ContactListProbe rows(*list);
        QVERIFY(account.signIn(*view));
        const int client = fake.lastClientId();
        QTRY_VERIFY(rows.paint().width() > 0
            && rows.rowTexts().contains(QStringLiteral("Weekend plans"))
            && rows.rowTexts().contains(QStringLiteral("Cleo Sample")));
        QCOMPARE(rows.rowTexts(),
            (QStringList { "No unread messages", "Group chats (1)", "Weekend plans", "Online (1)",
                "Ben Example", "Not Online (1)", "Cleo Sample" }));

        // She opens Ben's conversation with a double click on his row.
        QTest::mouseDClick(list, Qt::LeftButton, Qt::NoModifier,
            rows.rowCentre(int(rows.rowTexts().indexOf(QStringLiteral("Ben Example")))));
        QPointer<ChatWindow> benWindow = list->findUser(benId)->chat;
        QVERIFY(benWindow);
        QVERIFY(QTest::qWaitForWindowActive(benWindow));
        QCOMPARE(fake.waitForRequest(QStringLiteral("openChat")).value("chat_id").toInteger(), ben);
        QTRY_COMPARE(benWindow->subtitle(), QStringLiteral("Online \u00b7 likes tea"));

        // Ben writes: the open window shows it and reads it at once; no alert.
        FakeMessages::deliver(
            fake, client, textFrom(ben, ben, QStringLiteral("Hi Ada! Coffee later?")));
        QTRY_COMPARE(lastShown(benWindow), QStringLiteral("Ben Example: Hi Ada! Coffee later?"));
        QCOMPARE(
            fake.waitForRequest(QStringLiteral("viewMessages")).value("chat_id").toInteger(), ben);
        QVERIFY(alertTexts().isEmpty());

        // She answers.
        QPlainTextEdit *input = ChatWindowProbe(*benWindow).input();
        QTest::keyClicks(input, QStringLiteral("Sure, at four :)"));
        QTest::keyClick(input, Qt::Key_Return);
        const QJsonObject sent = fake.waitForRequest(QStringLiteral("sendMessage"));
        QCOMPARE(sent.value("chat_id").toInteger(), ben);
        QTRY_COMPARE(lastShown(benWindow), QStringLiteral("(me) Sure, at four \U0001F642"));

        // Ben nudges her, now: the window shakes, in front, still hers.
        FakeMessages::nudge(fake, client, ben, QDateTime::currentSecsSinceEpoch());
        QVERIFY(QTest::qWaitFor([&]() { return ChatWindowProbe(*benWindow).shaking(); }));
        QVERIFY(benWindow->isActiveWindow());
        QTRY_VERIFY(!ChatWindowProbe(*benWindow).shaking());

        // Cleo writes while she is busy with Ben: an alert comes up, Cleo's window waits
        // minimised, and the unread line counts Cleo's message.
        FakeMessages::deliver(
            fake, client, textFrom(cleo, cleo, QStringLiteral("Are you coming tonight?")));
        FakeChats::readInbox(fake, client, cleo, 1);
        QTRY_COMPARE(alertTexts(), QStringList { "Cleo Sample says:\nAre you coming tonight?" });
        ChatWindow *cleoWindow = list->findUser(cleoId)->chat;
        QVERIFY(cleoWindow && cleoWindow->isMinimized());
        QTRY_COMPARE(rows.unreadText(), QStringLiteral("1 unread message"));

        // The weekend group too.
        FakeMessages::deliver(
            fake, client, textFrom(HubWorld::weekend(), ben, QStringLiteral("Tent or cabin?")));
        FakeChats::readInbox(fake, client, HubWorld::weekend(), 1);
        QTRY_COMPARE(alertTexts(),
            (QStringList { "Cleo Sample says:\nAre you coming tonight?",
                "Ben Example (Weekend plans) says:\nTent or cabin?" }));
        QTRY_COMPARE(rows.unreadText(), QStringLiteral("2 unread messages"));

        // She reads Cleo's message on her phone: one unread message is left.
        FakeChats::readInbox(fake, client, cleo, 0);
        QTRY_COMPARE(rows.unreadText(), QStringLiteral("1 unread message"));

        // A click on the group's alert brings its conversation up; reading it there
        // leaves nothing unread.
        Notification *groupAlert = Notification::openAlerts().last();
        QTest::mouseClick(groupAlert, Qt::LeftButton, Qt::NoModifier, QPoint(40, 60));
        QPointer<ChatWindow> groupWindow = list->findUser(weekendId)->chat;
        QVERIFY(groupWindow);
        QVERIFY(QTest::qWaitForWindowActive(groupWindow));
        QTRY_COMPARE(lastShown(groupWindow), QStringLiteral("Ben Example: Tent or cabin?"));
        QTRY_COMPARE(rows.unreadText(), QStringLiteral("No unread messages"));
        QCOMPARE(alertTexts(), QStringList { "Cleo Sample says:\nAre you coming tonight?" });

        // With three conversations and the Options dialog open over Ben's, she signs out
        // from the main window (its tray menu reaches it while the dialog is open).
        QPointer<OptionsDialog> options;
        ModalScript script;
        script.then<OptionsDialog>([&](OptionsDialog *dialog) {
            options = dialog;
            window.item(6)->trigger();
        });
        QPointer<ChatWindow> cleoAlive = cleoWindow;
        actionWithText(benWindow, QStringLiteral("&Options..."))->trigger();
        QVERIFY(script.done());
        QVERIFY(!view->isSignedIn());
        // Off the screen at once, deleted once the dialog's loop has returned.
        QVERIFY(!options || !options->isVisible());
        for (ChatWindow *conversation : conversationWindows())
            QVERIFY(!conversation->isVisible());
        QTRY_VERIFY(!options);
        QTRY_VERIFY(!benWindow && !groupWindow && !cleoAlive);
        QVERIFY(conversationWindows().isEmpty());
        QVERIFY(Notification::openAlerts().isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!list->findUser(benId));
        QTRY_COMPARE(fake.authorizationState(client), QStringLiteral("authorizationStateClosed"));

        // She signs in again: her list is back, without the windows of before, and she
        // writes to Cleo through Send an Instant Message.
        QVERIFY(account.signIn(*view));
        QTRY_VERIFY(
            rows.paint().width() > 0 && rows.rowTexts().contains(QStringLiteral("Cleo Sample")));
        QVERIFY(conversationWindows().isEmpty());
        ModalScript chooser;
        chooser.then<QInputDialog>([](QInputDialog *dialog) {
            dialog->setTextValue(QStringLiteral("Cleo Sample"));
            dialog->accept();
        });
        window.item(13)->trigger();
        QVERIFY(chooser.done());
        ChatWindow *again = list->findUser(cleoId)->chat;
        QVERIFY(again);
        QVERIFY(QTest::qWaitForWindowActive(again));
        QTRY_COMPARE(lastShown(again), QStringLiteral("Cleo Sample: Are you coming tonight?"));
        QCOMPARE(conversationWindows(), QList<ChatWindow *> { again });
    }
};

QUILLOR_TEST_MAIN_PRIVATE_X(TestAfternoon)
#include "tst_afternoon.moc"
