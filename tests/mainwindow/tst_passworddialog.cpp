/*
 * These tests drive the archive password dialog in its two uses: choosing a new password and
 * asking for the stored one. The first tests build the dialog directly and read or type into its
 * widgets, while the later ones go through the static calls chooseNew() and verify(). Those calls
 * return only when their dialog has closed, so each test queues its ModalScript steps beforehand
 * and checks the results afterwards. ArchiveLock holds the stored password that all tests share,
 * which is why it is cleared before each one.
 */
#include "support/TestMain.h"

#include "support/DialogAnswers.h"
#include "support/ModalScript.h"
#include "foundation/ArchiveLock.h"
#include "mainwindow/PasswordDialog.h"

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {
// Finds an edit by its object name. findChild() gives null when no child has that name, and the
// callers use the result directly, so renaming a field in the dialog means changing the names used
// here.
QLineEdit *field(QWidget *dialog, const char *name)
{
    return dialog->findChild<QLineEdit *>(QLatin1String(name));
}

// Goes through the button's standard role instead of its label, so the text on the button doesn't
// matter.
QPushButton *okButton(QWidget *dialog)
{
    return dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
}

}

// Qt Test runs the private slots as tests, and a slot named like another plus "_data" supplies the
// rows for it. Rename such a pair together, or the test loses its rows.
class TestPasswordDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every test function and again before every data row, so a password
    // stored by one row can't reach the next.
    void init() { ArchiveLock::clear(); }

    void layoutAndTexts()
    {
        PasswordDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Protect archived chats"));
        QCOMPARE(dialog.windowType(), Qt::Dialog);
        QStringList labels;
        for (QLabel *label : dialog.findChildren<QLabel *>())
            labels << label->text();
        // The whole list is compared, so the order of the labels counts, as do the ampersands,
        // which text() returns along with the words.
        QCOMPARE(labels, (QStringList{"It will be asked every time you want to show the archived chats.", "&Password:",
                                      "&Repeat it:"}));
        QVERIFY(dialog.findChild<QLabel *>()->wordWrap());
        QCOMPARE(field(&dialog, "passwordEdit")->echoMode(), QLineEdit::Password);
        QCOMPARE(field(&dialog, "repeatEdit")->echoMode(), QLineEdit::Password);
        QCOMPARE(dialog.findChild<QDialogButtonBox *>()->standardButtons(),
                 QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QVERIFY(!okButton(&dialog)->isEnabled());
    }

    void validate_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<bool>("enabled");
        // Equal texts are not enough here: two empty fields match, yet OK has to stay disabled.
        QTest::newRow("both empty") << "" << "" << false;
        QTest::newRow("only the repeat") << "" << "a" << false;
        QTest::newRow("only the password") << "a" << "" << false;
        QTest::newRow("letter case differs") << "a" << "A" << false;
        QTest::newRow("trailing space differs") << "a " << "a" << false;
        // Two spaces in both fields count as a password. Trimming would turn this row into the
        // "both empty" case.
        QTest::newRow("spaces only, not trimmed") << "  " << "  " << true;
        QTest::newRow("same text") << "s3cret!" << "s3cret!" << true;
    }

    void validate()
    {
        QFETCH(QString, password);
        QFETCH(QString, repeat);
        QFETCH(bool, enabled);
        PasswordDialog dialog;
        // The dialog isn't shown; the key events go straight to the field. An empty string sends
        // no keys, so the "both empty" row checks the state the dialog starts in.
        QTest::keyClicks(field(&dialog, "passwordEdit"), password);
        QTest::keyClicks(field(&dialog, "repeatEdit"), repeat);
        QCOMPARE(okButton(&dialog)->isEnabled(), enabled);
        QVERIFY(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->isEnabled());
    }

    // Every change counts, also clearing the password field.
    void validateFollowsEachChange()
    {
        PasswordDialog dialog;
        QLineEdit *password = field(&dialog, "passwordEdit");
        QLineEdit *repeat = field(&dialog, "repeatEdit");
        QTest::keyClicks(password, QStringLiteral("ab"));
        QTest::keyClicks(repeat, QStringLiteral("a"));
        QVERIFY(!okButton(&dialog)->isEnabled());
        QTest::keyClicks(repeat, QStringLiteral("b"));
        QVERIFY(okButton(&dialog)->isEnabled());
        // Now the fields hold "" and "ab", which differ. Clearing the second one as well makes
        // them equal again, but empty, so OK must not come back.
        password->clear();
        QVERIFY(!okButton(&dialog)->isEnabled());
        repeat->clear();
        QVERIFY(!okButton(&dialog)->isEnabled());
    }

    void chooseNewStores()
    {
        QWidget parent;
        ModalScript script;
        QPointer<QWidget> seenParent;
        // Queued before the call below, because chooseNew() doesn't return until its dialog has
        // been answered.
        script.then<PasswordDialog>([&](PasswordDialog *dialog) {
            seenParent = dialog->parentWidget();
            DialogAnswers::typePasswords(dialog, QStringLiteral("open sesame"), QStringLiteral("open sesame"));
        });
        QVERIFY(PasswordDialog::chooseNew(&parent));
        QVERIFY(script.done());
        QCOMPARE(seenParent.data(), &parent);
        QVERIFY(ArchiveLock::isProtected());
        QVERIFY(ArchiveLock::check(QStringLiteral("open sesame")));
        // Differs from the stored password only in its first letter, so the check has to respect
        // letter case.
        QVERIFY(!ArchiveLock::check(QStringLiteral("Open sesame")));
        // The dialog must not stay behind as a child of the parent, or each call would add another
        // one for as long as the window lives.
        QVERIFY(parent.findChildren<PasswordDialog *>().isEmpty());
    }

    void chooseNewCancelledKeepsTheOldPassword_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Escape") << true;
    }

    void chooseNewCancelledKeepsTheOldPassword()
    {
        QFETCH(bool, escape);
        ArchiveLock::setPassword(QStringLiteral("old"));
        ModalScript script;
        script.then<PasswordDialog>([escape](PasswordDialog *dialog) {
            // Both fields match, so OK would be possible. The last argument leaves the dialog
            // open, and the step then closes it by Cancel or Escape.
            DialogAnswers::typePasswords(dialog, QStringLiteral("new"), QStringLiteral("new"), false);
            if (escape)
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        });
        QVERIFY(!PasswordDialog::chooseNew(nullptr));
        QVERIFY(script.done());
        QVERIFY(ArchiveLock::check(QStringLiteral("old")));
        QVERIFY(!ArchiveLock::check(QStringLiteral("new")));
    }

    void verify_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("warned");
        QTest::newRow("right") << true << "door" << true << false;
        QTest::newRow("wrong") << true << "Door" << false << true;
        QTest::newRow("empty still checked") << true << "" << false << true;
        // The typed text is the right password, so the false result can only come from cancelling,
        // and no warning may follow.
        QTest::newRow("cancelled is silent") << false << "door" << false << false;
    }

    void verify()
    {
        QFETCH(bool, answered);
        QFETCH(QString, typed);
        QFETCH(bool, result);
        QFETCH(bool, warned);
        ArchiveLock::setPassword(QStringLiteral("door"));
        QWidget parent;
        // The tags have to arrive unchanged in the titles of both the prompt and the warning.
        const QString title = QStringLiteral("Remove <b>password</b>");
        QString askedTitle;
        QString askedLabel;
        // The starting values from here on differ from the expected ones, so a step that never ran
        // can't pass as a correct dialog. For example, echo starts as Normal and must end as
        // Password.
        QLineEdit::EchoMode echo = QLineEdit::Normal;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString warningTitle;
        QString warningText;
        Qt::TextFormat format = Qt::AutoText;
        QWidget *warningParent = nullptr;

        ModalScript script;
        script.then<QInputDialog>([&](QInputDialog *dialog) {
            askedTitle = dialog->windowTitle();
            askedLabel = dialog->labelText();
            echo = dialog->textEchoMode();
            if (answered)
                DialogAnswers::answer(dialog, typed);
            else
                dialog->reject();
        });
        // The second step is queued only for rows that expect a warning, since script.done() is
        // checked for every row.
        if (warned) {
            script.then<QMessageBox>([&](QMessageBox *box) {
                icon = box->icon();
                warningTitle = box->windowTitle();
                warningText = box->text();
                format = box->textFormat();
                warningParent = box->parentWidget();
                QCOMPARE(box->standardButtons(), QMessageBox::Ok);
                box->accept();
            });
        }
        QCOMPARE(PasswordDialog::verify(&parent, title), result);
        QVERIFY(script.done());
        QCOMPARE(askedTitle, title);
        QCOMPARE(askedLabel, QStringLiteral("Password for the archived chats:"));
        QCOMPARE(echo, QLineEdit::Password);
        if (warned) {
            QCOMPARE(icon, QMessageBox::Warning);
            QCOMPARE(warningTitle, title);
            QCOMPARE(warningText, QStringLiteral("The password is not correct."));
            QCOMPARE(format, Qt::PlainText);
            QCOMPARE(warningParent, &parent);
        }
        QVERIFY(!QApplication::activeModalWidget());
        // Asking must leave the stored password as it was, whatever the answer.
        QVERIFY(ArchiveLock::check(QStringLiteral("door")));
    }

    // Without a stored password every answer is wrong.
    void verifyWithoutPassword()
    {
        ModalScript script;
        bool warned = false;
        // init() has cleared the lock, so nothing is stored. An empty answer is the one that could
        // be mistaken for a match with a missing password.
        script.then<QInputDialog>([](QInputDialog *dialog) { DialogAnswers::answer(dialog, QString()); });
        script.then<QMessageBox>([&](QMessageBox *box) {
            warned = true;
            box->accept();
        });
        QVERIFY(!PasswordDialog::verify(nullptr, QStringLiteral("Show archived chats")));
        QVERIFY(script.done());
        QVERIFY(warned);
    }

    // The window under a dialog may be deleted while the dialog runs (a session that
    // ends deletes the conversation windows): the dialog goes with it, nothing is
    // stored, and no warning opens over the deleted window.
    void parentDeletedWhileOpen_data()
    {
        QTest::addColumn<QString>("during");
        QTest::newRow("choosing") << "choose";
        QTest::newRow("asking") << "ask";
        QTest::newRow("warning") << "warn";
    }

    void parentDeletedWhileOpen()
    {
        QFETCH(QString, during);
        ArchiveLock::setPassword(QStringLiteral("door"));
        // Allocated with new because a script step deletes it while the dialog is open. The
        // QPointer turns null at that moment, which is checked at the end.
        QPointer<QWidget> window = new QWidget;
        window->show();
        ModalScript script;
        // Takes a widget it ignores, so that it can also serve directly as the message box step.
        // The dialog goes with its parent, so a step must not touch its dialog after calling this.
        auto deleteWindow = [&](QWidget *) { delete window.data(); };
        // Starts as true, so the final check passes only if the call really returned false.
        bool result = true;
        if (during == QLatin1String("choose")) {
            script.then<PasswordDialog>([&](PasswordDialog *dialog) {
                DialogAnswers::typePasswords(dialog, QStringLiteral("new"), QStringLiteral("new"), false);
                deleteWindow(dialog);
            });
            result = PasswordDialog::chooseNew(window);
        } else if (during == QLatin1String("ask")) {
            script.then<QInputDialog>([&](QInputDialog *dialog) {
                // The right password is entered but not accepted, so a false result comes from the
                // deleted window and not from a wrong answer.
                dialog->setTextValue(QStringLiteral("door"));
                deleteWindow(dialog);
            });
            result = PasswordDialog::verify(window, QStringLiteral("Remove password"));
        } else {
            // A wrong answer is needed to get as far as the warning, and the window is then
            // deleted under that second dialog.
            script.then<QInputDialog>([](QInputDialog *dialog) { DialogAnswers::answer(dialog, QStringLiteral("wrong")); });
            script.then<QMessageBox>(deleteWindow);
            result = PasswordDialog::verify(window, QStringLiteral("Remove password"));
        }
        QVERIFY(!result);
        QVERIFY(script.done());
        QVERIFY(window.isNull());
        QVERIFY(!QApplication::activeModalWidget());
        // In the "choose" row this also shows that "new", though typed in both fields, was not
        // stored.
        QVERIFY(ArchiveLock::check(QStringLiteral("door")));
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so its moc output has to be included after
// it.
QUILLOR_TEST_MAIN(TestPasswordDialog)
#include "tst_passworddialog.moc"
