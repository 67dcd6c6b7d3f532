/*
 * Collects a new password in two fields, or asks for the current one in a single field. Both
 * static functions build a dialog on the heap, run it through ModalRun, take out the typed text
 * and then delete the dialog. Storing and comparing are left to ArchiveLock, so no password
 * outlives the call here.
 */
#include "mainwindow/PasswordDialog.h"

#include "foundation/ArchiveLock.h"
#include "foundation/ModalRun.h"
#include "foundation/PlainMessageBox.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

PasswordDialog::PasswordDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Protect archived chats"));
    auto *label = new QLabel(tr("It will be asked every time you want to show the archived chats."), this);
    label->setWordWrap(true);

    passwordEdit = new QLineEdit(this);
    passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    passwordEdit->setEchoMode(QLineEdit::Password);
    repeatEdit = new QLineEdit(this);
    repeatEdit->setObjectName(QStringLiteral("repeatEdit"));
    repeatEdit->setEchoMode(QLineEdit::Password);

    auto *form = new QFormLayout;
    form->addRow(tr("&Password:"), passwordEdit);
    form->addRow(tr("&Repeat it:"), repeatEdit);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(passwordEdit, &QLineEdit::textChanged, this, [this]() { validate(); });
    connect(repeatEdit, &QLineEdit::textChanged, this, [this]() { validate(); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Run once by hand, since no textChanged has come yet: both fields are empty and OK must start
    // disabled. It needs the button box, so it comes after that is built.
    validate();
}

void PasswordDialog::validate()
{
    const QString password = passwordEdit->text();
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!password.isEmpty() && password == repeatEdit->text());
}

bool PasswordDialog::chooseNew(QWidget *parent)
{
    auto *dialog = new PasswordDialog(parent);
    // On false the pointer is neither read nor deleted, because the dialog may already be gone
    // together with its parent.
    if (!ModalRun::exec(dialog))
        return false;
    const bool accepted = dialog->result() == QDialog::Accepted;
    if (accepted)
        ArchiveLock::setPassword(dialog->passwordEdit->text());
    delete dialog;
    return accepted;
}

bool PasswordDialog::verify(QWidget *parent, const QString &title)
{
    auto *ask = new QInputDialog(parent);
    ask->setWindowTitle(title);
    ask->setLabelText(tr("Password for the archived chats:"));
    ask->setTextEchoMode(QLineEdit::Password);
    if (!ModalRun::exec(ask))
        return false;
    const bool ok = ask->result() == QDialog::Accepted;
    // The text is copied out before the dialog that holds it is deleted.
    const QString password = ask->textValue();
    delete ask;
    // Cancelling ends quietly; the warning below is for a wrong password alone.
    if (!ok)
        return false;
    if (ArchiveLock::check(password))
        return true;
    runPlainMessageBox(parent, QMessageBox::Warning, title, tr("The password is not correct."), QMessageBox::Ok);
    return false;
}
