// The session ends, by Sign Out or on the server's side, while a dialog runs that was
// opened from a conversation window's own menu, by keys or with the mouse, on an X
// server of the test's own: the menu is still handling its key or click under the
// dialog's event loop. The program lives on, the conversation is off the screen at once
// and goes only once that loop and the menu's handling have returned, and signing in
// again works.

#include "support/PrivateXServer.h"

#include "HubWorld.h"
#include "chat/ChatWindow.h"
#include "chat/ChatWindowProbe.h"
#include "contacts/ContactList.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MainWindow.h"
#include "options/OptionsDialog.h"
#include "session/FakeAccount.h"
#include "support/ActionWithText.h"
#include "support/ModalScript.h"

#include <QDialog>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QThread>
#include <QWindow>

#include <functional>

namespace {
QList<QWidget *> shownWindows()
{
    QList<QWidget *> shown;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            shown << widget;
    return shown;
}

// The menu of the bar whose title is `title`.
QMenu *barMenu(QMenuBar *bar, const QString &title)
{
    for (QAction *action : bar->actions())
        if (action->text() == title)
            return action->menu();
    return nullptr;
}
}

class TestMenuSessionEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        HubWorld::prepareProgram();
    }

    void sessionEnds_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("byKeys");
        QTest::addColumn<bool>("byServer");
        for (const char *item : { "Options", "Save" }) {
            for (bool byKeys : { true, false }) {
                for (bool byServer : { false, true }) {
                    QTest::addRow("%s, %s, %s", item, byKeys ? "keys" : "mouse",
                        byServer ? "ended by the server" : "Sign Out")
                        << QString::fromLatin1(item) << byKeys << byServer;
                }
            }
        }
    }

    void sessionEnds()
    {
        QFETCH(QString, item);
        QFETCH(bool, byKeys);
        QFETCH(bool, byServer);

        FakeAccount account(HubWorld::make());
        MainWindow window;
        window.show();
        MainView *view = window.centralView();
        QVERIFY(account.signIn(*view));
        ContactList *list = view->contactList;
        const QString ben = QString::number(HubWorld::ben);
        QTRY_VERIFY(list->findUser(ben));
        QPointer<ChatWindow> chat = list->openChat(list->findUser(ben));
        QVERIFY(QTest::qWaitForWindowActive(chat));
        QWindow *chatWindow = chat->windowHandle();

        // The event-loop level the window goes at: that of this test, outside every
        // loop the window's menu started.
        const int outside = QThread::currentThread()->loopLevel();
        int goneAt = -1;
        connect(chat, &QObject::destroyed, this,
            [&goneAt]() { goneAt = QThread::currentThread()->loopLevel(); });

        bool hiddenAtOnce = false;
        bool signedOut = false;
        const std::function<void(QDialog *)> endSession = [&](QDialog *) {
            if (byServer) {
                signedOut = account.endSession(*view);
            } else {
                // The tray menu shows this very item.
                window.item(6)->trigger();
                signedOut = !view->isSignedIn();
            }
            hiddenAtOnce = !chat || !chat->isVisible();
        };
        ModalScript script;
        if (item == QLatin1String("Options"))
            script.then<OptionsDialog>(endSession);
        else
            script.then<QFileDialog>(endSession);

        const QString menuTitle = item == QLatin1String("Options") ? QStringLiteral("&Tools") : QStringLiteral("&File");
        const QString itemText
            = item == QLatin1String("Options") ? QStringLiteral("&Options...") : QStringLiteral("&Save Conversation As...");
        if (byKeys) {
            QTest::keyClick(chatWindow, item == QLatin1String("Options") ? Qt::Key_T : Qt::Key_F, Qt::AltModifier);
            QMenu *menu = barMenu(ChatWindowProbe(*chat).menuBar(), menuTitle);
            QVERIFY(menu);
            QTRY_VERIFY(menu->isVisible());
            QTest::keyClick(chatWindow, item == QLatin1String("Options") ? Qt::Key_O : Qt::Key_S);
        } else {
            QMenuBar *bar = ChatWindowProbe(*chat).menuBar();
            QMenu *menu = barMenu(bar, menuTitle);
            QVERIFY(menu);
            const QPoint onBar = bar->mapTo(chat, bar->actionGeometry(menu->menuAction()).center());
            QTest::mouseClick(chatWindow, Qt::LeftButton, Qt::NoModifier, onBar);
            QTRY_VERIFY(menu->isVisible() && menu->windowHandle() && QTest::qWaitForWindowExposed(menu));
            const QPoint onItem = menu->actionGeometry(actionWithText(menu, itemText)).center();
            QTest::mousePress(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, onItem);
            QTest::mouseRelease(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, onItem);
        }

        QVERIFY(script.done());
        QVERIFY(signedOut);
        QVERIFY(!view->isSignedIn());
        QVERIFY(hiddenAtOnce);
        QTRY_VERIFY(!chat);
        QCOMPARE(goneAt, outside);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QTRY_COMPARE(shownWindows(), QList<QWidget *> { &window });

        // The program goes on: signed in again, the conversation opens and takes text.
        QVERIFY(account.signIn(*view));
        QTRY_VERIFY(list->findUser(ben));
        QPointer<ChatWindow> again = list->openChat(list->findUser(ben));
        QVERIFY(QTest::qWaitForWindowActive(again));
        QTest::keyClick(again->windowHandle(), Qt::Key_A);
        QCOMPARE(ChatWindowProbe(*again).input()->toPlainText(), QStringLiteral("a"));
    }
};

QUILLOR_TEST_MAIN_PRIVATE_X(TestMenuSessionEnd)
#include "tst_menusessionend.moc"
