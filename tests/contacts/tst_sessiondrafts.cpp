// A draft typed just before the program lets go of its conversations, sooner than the
// two seconds after which it is stored while typing, is kept on the fake Telegram: it
// is in the conversation again once signed in again.

#include "support/TestMain.h"

#include "HubWorld.h"
#include "chat/ChatWindow.h"
#include "chat/ChatWindowProbe.h"
#include "contacts/ContactList.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MainWindow.h"
#include "session/FakeAccount.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

#include <memory>

class TestSessionDrafts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        HubWorld::prepareProgram();
    }

    void draftKept_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("Sign Out") << "sign out";
        QTest::newRow("Exit") << "exit";
        QTest::newRow("the main window deleted") << "deleted";
    }

    void draftKept()
    {
        QFETCH(QString, end);
        FakeAccount account(HubWorld::make());
        const QString ben = QString::number(HubWorld::ben);

        auto window = std::make_unique<MainWindow>();
        window->show();
        QVERIFY(account.signIn(*window->centralView()));
        ContactList *list = window->centralView()->contactList;
        QTRY_VERIFY(list->findUser(ben));
        QPointer<ChatWindow> chat = list->openChat(list->findUser(ben));
        QVERIFY(QTest::qWaitForWindowActive(chat));
        QTest::keyClicks(ChatWindowProbe(*chat).input(), QStringLiteral("half a thought :)"));

        // At once, well within the two seconds.
        if (end == QLatin1String("sign out")) {
            window->item(6)->trigger();
            QVERIFY(!window->centralView()->isSignedIn());
        } else {
            // As the program runs: Exit ends the event loop, and the window goes after it.
            // Deleted without Exit, the main window takes the conversations with it.
            if (end == QLatin1String("exit")) {
                QTimer::singleShot(0, window.get(), [&window]() { window->item(12)->trigger(); });
                QCOMPARE(QApplication::exec(), 0);
            }
            window.reset();
            window = std::make_unique<MainWindow>();
            window->show();
        }
        QTRY_VERIFY(!chat);

        QVERIFY(account.signIn(*window->centralView()));
        list = window->centralView()->contactList;
        QTRY_VERIFY(list->findUser(ben));
        QPointer<ChatWindow> again = list->openChat(list->findUser(ben));
        QVERIFY(again);
        QTRY_COMPARE(ChatWindowProbe(*again).input()->toPlainText(), QStringLiteral("half a thought \U0001F642"));
    }
};

QUILLOR_TEST_MAIN(TestSessionDrafts)
#include "tst_sessiondrafts.moc"
