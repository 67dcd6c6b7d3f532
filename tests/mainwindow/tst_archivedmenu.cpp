/*
 * Triggers the archive command of a real main window and checks what follows in three places: the
 * menu item's check mark, the state of the connection and the stored setting. Each test first puts
 * the lock and settings into a known state, then creates the window, queues the expected dialogs
 * in a ModalScript and only then triggers the item, because the dialogs open during that call. The
 * script must be used up afterwards, which proves that the expected dialogs appeared.
 */
#include "support/TestMain.h"

#include "RecordingPrompter.h"
#include "TestSettings.h"
#include "support/DialogAnswers.h"
#include "support/ModalScript.h"
#include "foundation/ArchiveLock.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PasswordDialog.h"
#include "options/OptionsDialog.h"
#include "session/TelegramConnectionProbe.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {
const int showArchived = 16;

// Matches the full text including the ampersand of the shortcut, so "Not Now" would not find "&Not
// Now". Null when no button has the text.
QPushButton *buttonWithText(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == text)
            return qobject_cast<QPushButton *>(button);
    }
    return nullptr;
}
}

// The Show Archived Chats command: the password when one protects the archive, the
// offer to protect it when none does, and what is written and shown after each.
class TestArchivedMenu : public QObject
{
    Q_OBJECT

private:
    RecordingPrompter *prompter = nullptr;

    // Asks the connection behind the window rather than the menu, so that a check mark without any
    // effect on the chats is noticed.
    static bool shown(MainWindow &window)
    {
        return TelegramConnectionProbe(window.centralView()->connection).showArchived();
    }

private Q_SLOTS:
    void initTestCase()
    {
        prompter = new RecordingPrompter;
        // The tests create and drop one main window after another; the application must not quit
        // when the last of them closes.
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }

    void cleanupTestCase() { delete prompter; }

    // Runs before every test function and every data row, so a password or an answer from one row
    // cannot reach the next.
    void init()
    {
        ArchiveLock::clear();
        TestSettings::put(QStringLiteral("ArchivedAsked"), QStringLiteral("no"));
        TestSettings::put(QStringLiteral("ShowArchived"), QStringLiteral("no"));
    }

    // With a password, only the right one shows the archive; the setting stays "no".
    void password_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("opened");
        QTest::newRow("right") << true << "pw" << true;
        // Differs from the stored "pw" in case only, so the comparison has to be case-sensitive.
        QTest::newRow("wrong") << true << "PW" << false;
        QTest::newRow("cancelled") << false << "" << false;
    }

    void password()
    {
        QFETCH(bool, answered);
        QFETCH(QString, typed);
        QFETCH(bool, opened);
        ArchiveLock::setPassword(QStringLiteral("pw"));
        // A marker the program does not write itself. It tells "no" being written, as after the
        // right password, from nothing being written, as after a wrong or cancelled one.
        TestSettings::put(QStringLiteral("ShowArchived"), QStringLiteral("untouched"));
        MainWindow window;
        QString title;
        ModalScript script;
        script.then<QInputDialog>([&](QInputDialog *dialog) {
            title = dialog->windowTitle();
            dialog->setTextValue(typed);
            if (answered)
                dialog->accept();
            else
                dialog->reject();
        });
        // Only a wrong password brings up a second dialog, a message box. The rows "right" and
        // "cancelled" queue one step, "wrong" queues two.
        if (answered && !opened)
            script.then<QMessageBox>([](QMessageBox *box) { box->accept(); });
        window.item(showArchived)->trigger();
        QVERIFY(script.done());
        QCOMPARE(title, QStringLiteral("Show archived chats"));
        QCOMPARE(window.isItemChecked(showArchived), opened);
        QCOMPARE(shown(window), opened);
        QCOMPARE(TestSettings::get(QStringLiteral("ShowArchived")),
                 opened ? QStringLiteral("no") : QStringLiteral("untouched"));
    }

    // Without a password, the first time offers one; the archive is shown whatever the
    // answer, and "yes" is written unless a password now protects it.
    void offer_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("dontAsk");
        QTest::addColumn<bool>("setPassword");
        QTest::addColumn<QString>("written");
        QTest::newRow("not now") << "&Not Now" << false << false << "yes";
        QTest::newRow("not now, don't ask again") << "&Not Now" << true << false << "yes";
        QTest::newRow("set a password") << "&Set a Password..." << false << true << "no";
        // Choosing the password button is not enough: with the password dialog cancelled the
        // archive stays unprotected, so "yes" is written as for Not Now.
        QTest::newRow("set a password, cancelled") << "&Set a Password..." << false << false << "yes";
        QTest::newRow("escape") << "" << false << false << "yes";
    }

    void offer()
    {
        QFETCH(QString, choice);
        QFETCH(bool, dontAsk);
        QFETCH(bool, setPassword);
        QFETCH(QString, written);
        MainWindow window;
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;
        QString checkText;
        QWidget *parent = nullptr;
        ModalScript script;
        // The box's properties are copied while it is open and compared after the trigger returns,
        // when the box may no longer exist.
        script.then<QMessageBox>([&](QMessageBox *box) {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            parent = box->parentWidget();
            for (QAbstractButton *button : box->buttons())
                buttons << button->text();
            checkText = box->checkBox() ? box->checkBox()->text() : QString();
            // Ticked before a button is pressed, since the press ends the box.
            if (box->checkBox())
                box->checkBox()->setChecked(dontAsk);
            if (choice.isEmpty())
                QTest::keyClick(box, Qt::Key_Escape);
            else if (QPushButton *button = buttonWithText(box, choice))
                button->click();
        });
        // Only the password button leads to a second dialog, so the other rows must not queue a
        // step for it.
        if (choice.startsWith(QLatin1String("&Set"))) {
            script.then<PasswordDialog>([&](PasswordDialog *dialog) {
                DialogAnswers::typePasswords(dialog, QStringLiteral("new"), QStringLiteral("new"), setPassword);
                if (!setPassword)
                    dialog->reject();
            });
        }
        window.item(showArchived)->trigger();
        QVERIFY(script.done());
        QCOMPARE(title, QStringLiteral("Show archived chats"));
        QCOMPARE(text, QStringLiteral("Do you want to protect the archived chats with a password? It will be asked "
                                      "every time you want to show them."));
        QCOMPARE(icon, QMessageBox::Question);
        QCOMPARE(parent, &window);
        // The order of the buttons is left open, as it depends on the platform's dialog layout;
        // only the count and the texts are checked.
        QCOMPARE(buttons.size(), 2);
        QVERIFY(buttons.contains(QStringLiteral("&Set a Password...")));
        QVERIFY(buttons.contains(QStringLiteral("&Not Now")));
        QCOMPARE(checkText, QStringLiteral("&Don't ask again"));

        QVERIFY(window.isItemChecked(showArchived));
        QVERIFY(shown(window));
        QCOMPARE(TestSettings::get(QStringLiteral("ShowArchived")), written);
        QCOMPARE(ArchiveLock::isProtected(), setPassword);
        if (setPassword)
            QVERIFY(ArchiveLock::check(QStringLiteral("new")));
        // The offer counts as settled after the tick or after a password was set. For "not now"
        // and "set a password, cancelled" both are false, so the question is not marked as asked.
        QCOMPARE(ArchiveLock::askedBefore(), dontAsk || setPassword);
    }

    // After Don't ask again: no question, the archive is shown.
    void noOfferOnceDeclined()
    {
        ArchiveLock::setAsked(true);
        MainWindow window;
        ModalScript script(200);
        // A step for any QWidget, there to catch whatever modal window might open. It is expected
        // to stay unused, hence the one remaining step checked below.
        script.then<QWidget>([](QWidget *) {});
        window.item(showArchived)->trigger();
        // Gives a dialog that opens late, from the event loop, time to show up before the count is
        // checked.
        QTest::qWait(50);
        QCOMPARE(script.remaining(), 1);
        QVERIFY(window.isItemChecked(showArchived));
        QVERIFY(shown(window));
        QCOMPARE(TestSettings::get(QStringLiteral("ShowArchived")), QStringLiteral("yes"));

        // Triggering the item again hides the archive and writes "no", also without a question.
        window.item(showArchived)->trigger();
        QVERIFY(!window.isItemChecked(showArchived));
        QVERIFY(!shown(window));
        QCOMPARE(TestSettings::get(QStringLiteral("ShowArchived")), QStringLiteral("no"));
    }

    // Options... opens the dialog over the main window.
    void optionsItem()
    {
        MainWindow window;
        QWidget *parent = nullptr;
        ModalScript script;
        script.then<OptionsDialog>([&](OptionsDialog *dialog) {
            parent = dialog->parentWidget();
            dialog->reject();
        });
        window.item(17)->trigger();
        QVERIFY(script.done());
        QCOMPARE(parent, &window);
    }
};

QUILLOR_TEST_MAIN(TestArchivedMenu)
#include "tst_archivedmenu.moc"
