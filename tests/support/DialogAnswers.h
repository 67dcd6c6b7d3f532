#pragma once

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// What a user does in the small dialogs of the program, for ModalScript steps.
namespace DialogAnswers {

// Types into the archived chats' password dialog: both fields, then OK when asked to.
inline void typePasswords(QWidget *dialog, const QString &password, const QString &repeat, bool confirm = true)
{
    QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("passwordEdit")), password);
    QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("repeatEdit")), repeat);
    if (confirm)
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
}

// Gives the text to a one-line input dialog and accepts it.
inline void answer(QInputDialog *dialog, const QString &text)
{
    dialog->setTextValue(text);
    dialog->accept();
}

// Presses Enter as the keyboard does: into the widget that has the dialog's focus once
// the dialog is the active window, so the button Enter stands for answers.
inline void pressEnter(QWidget *dialog)
{
    (void)QTest::qWaitForWindowActive(dialog);
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus && dialog->isAncestorOf(focus) ? focus : dialog, Qt::Key_Return);
}

}
