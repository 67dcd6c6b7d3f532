/*
 * Runs a test step inside a modal dialog by queueing it before the blocking call, so that the
 * dialog's own event loop carries it out.
 */
#include "ModalDialog.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

void ModalDialog::run(const std::function<void(QDialog *)> &inside, const std::function<void()> &open)
{
    bool ran = false;
    QTimer::singleShot(0, [&]() {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (dialog) {
            ran = true;
            inside(dialog);
            // A dialog that `inside` left open would keep open() from returning.
            if (dialog->isVisible())
                dialog->reject();
        }
    });
    open();
    QVERIFY(ran);
}

QPushButton *ModalDialog::okButton(QDialog *dialog)
{
    return dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
}
