#pragma once

#include <functional>

class QDialog;
class QPushButton;

// Drives the modal dialogs that the windows run with exec().
class ModalDialog
{
public:
    // Runs `inside` on the modal dialog that `open` shows, then rejects it if it is
    // still open; fails the test when no dialog showed.
    static void run(const std::function<void(QDialog *)> &inside, const std::function<void()> &open);
    // The OK button of the dialog's button box.
    static QPushButton *okButton(QDialog *dialog);
};
