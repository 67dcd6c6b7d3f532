#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLineEdit;

// Chooses the password of the archived chats (typed twice) and checks it. Callers use
// the two static functions; the record itself is kept by ArchiveLock.
//
// Every dialog here lives on the heap behind a guard: its parent may be a window that
// a session change deletes while the dialog runs.
class PasswordDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PasswordDialog(QWidget *parent = nullptr);

    // OK is enabled exactly when the password is not empty and both fields agree.
    void validate();

    // Runs the dialog; on OK stores the new password. True when the user confirmed.
    static bool chooseNew(QWidget *parent);
    // Asks for the current password under `title`; a wrong one is reported once.
    // True only for the right password.
    static bool verify(QWidget *parent, const QString &title);

private:
    QLineEdit *passwordEdit;
    QLineEdit *repeatEdit;
    QDialogButtonBox *buttons;
};
