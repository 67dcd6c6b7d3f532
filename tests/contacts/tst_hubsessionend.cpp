// The session ends on the server's side while a dialog is open over a conversation
// window (which the end of the session deletes) or over the main window (which stays):
// nothing is left behind, nothing is sent on the answer, and signing in again works.

#include "support/TestMain.h"

#include "HubWorld.h"
#include "chat/ChatWindow.h"
#include "contacts/ContactList.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MainWindow.h"
#include "session/FakeAccount.h"
#include "support/ActionWithText.h"
#include "support/ModalScript.h"
#include "telegram/TelegramConnection.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>

class TestHubSessionEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        HubWorld::prepareProgram();
    }

    void sessionEnds_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("deleting a message") << "delete message";
        QTest::newRow("told a message cannot be deleted") << "cannot delete";
        QTest::newRow("saving a conversation") << "save";
        QTest::newRow("leaving a group") << "leave";
        QTest::newRow("choosing a contact") << "choose";
    }

    void sessionEnds()
    {
        QFETCH(QString, dialog);
        FakeAccount account(HubWorld::make());
        MainWindow window;
        window.show();
        MainView *view = window.centralView();
        QVERIFY(account.signIn(*view));
        ContactList *list = view->contactList;
        const QString ben = QString::number(HubWorld::ben);
        const QString weekend = QString::number(HubWorld::weekend());
        QTRY_VERIFY(list->findUser(ben) && list->findUser(weekend));
        QPointer<ChatWindow> benWindow = list->openChat(list->findUser(ben));
        QPointer<ChatWindow> groupWindow = list->openChat(list->findUser(weekend));
        QVERIFY(QTest::qWaitForWindowActive(groupWindow));

        // The answer the user gives once the session ended, when the dialog is still on
        // the screen; the windows are off it at once.
        bool answered = false;
        bool windowsHidden = false;
        auto endThen = [&](QWidget *shown, const std::function<void()> &answer) {
            const QPointer<QWidget> open = shown;
            QVERIFY(account.endSession(*view));
            windowsHidden = (!benWindow || !benWindow->isVisible()) && (!groupWindow || !groupWindow->isVisible());
            if (open && open->isVisible()) {
                answered = true;
                answer();
            }
        };
        ModalScript script;
        if (dialog == QLatin1String("delete message") || dialog == QLatin1String("cannot delete")) {
            script.then<QMessageBox>([&](QMessageBox *box) {
                endThen(box, [box]() { box->buttons().first()->click(); });
            });
            const bool allowed = dialog == QLatin1String("delete message");
            Q_EMIT view->connection->deleteOptions(ben, 1048576, allowed, allowed);
        } else if (dialog == QLatin1String("save")) {
            script.then<QFileDialog>([&](QFileDialog *chooser) {
                endThen(chooser, [chooser]() { static_cast<QDialog *>(chooser)->accept(); });
            });
            actionWithText(benWindow, QStringLiteral("&Save Conversation As..."))->trigger();
        } else if (dialog == QLatin1String("leave")) {
            script.then<QMessageBox>([&](QMessageBox *box) {
                endThen(box, [box]() { box->button(QMessageBox::Yes)->click(); });
            });
            list->showMenu(list->findUser(weekend), 20, 20);
            QMenu *menu = list->findChild<QMenu *>();
            menu->hide();
            actionWithText(menu, QStringLiteral("&Leave group"))->trigger();
        } else {
            script.then<QInputDialog>([&](QInputDialog *chooser) {
                endThen(chooser, [chooser]() {
                    chooser->setTextValue(QStringLiteral("Cleo Sample"));
                    chooser->accept();
                });
            });
            view->sendMessage();
        }

        QVERIFY(script.done());
        QVERIFY(!view->isSignedIn());
        QVERIFY(windowsHidden);
        QTRY_VERIFY(!benWindow);
        QTRY_VERIFY(!groupWindow);
        // Over a conversation the dialog was dismissed with its window; the main window's
        // were answered, and their answer did nothing.
        const bool overConversation
            = dialog != QLatin1String("leave") && dialog != QLatin1String("choose");
        QCOMPARE(answered, !overConversation);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        for (const char *request : { "deleteMessages", "leaveChat", "openChat" })
            QCOMPARE(account.fake.requests(QLatin1String(request)).size(),
                QLatin1String(request) == QLatin1String("openChat") ? 2 : 0);
        QCOMPARE(account.prompter.boxes.size(), 1);
        QCOMPARE(account.prompter.boxes.first().text,
            QStringLiteral("Your Telegram session has been closed."));

        // Signing in again brings the list and its conversations back.
        QVERIFY(account.signIn(*view));
        QTRY_VERIFY(list->findUser(ben));
        ChatWindow *again = list->openChat(list->findUser(ben));
        QVERIFY(QTest::qWaitForWindowActive(again));
        QCOMPARE(account.fake.requests(QStringLiteral("openChat")).size(), 3);
    }
};

QUILLOR_TEST_MAIN(TestHubSessionEnd)
#include "tst_hubsessionend.moc"
