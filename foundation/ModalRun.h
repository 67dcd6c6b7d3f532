#pragma once

class QDialog;
class QObject;
class QWidget;

// Runs the program's modal dialogs, and knows which of them are running. A dialog's
// event loop can outlive what it was opened over: the session may end while a dialog
// runs from a conversation window's own menu, whose key or click handling goes on once
// the loop returns. Such a window is taken off the screen at once, its dialogs are
// dismissed, and it is deleted only once the dialogs run here have all returned.
class ModalRun
{
public:
    // Runs `dialog` with exec(). True when the dialog, and `owner` when one is given (the
    // object the caller goes on using), still exist once it returned; false when either
    // went away meanwhile, or the dialog was dismissed, and then the caller leaves both
    // alone. Otherwise the caller reads the dialog's answer and deletes it.
    static bool exec(QDialog *dialog, QObject *owner = nullptr);

    // Rejects every dialog run here that is running over `window` (its child, or a child
    // of such a dialog), innermost first; their runs return false, whatever is done to the
    // dialogs afterwards. The dialogs go with the window.
    static void dismissOver(const QWidget *window);

    // Deletes `object` at once while no dialog run here is running. Otherwise it is
    // deleted once the outermost of them has returned and the event being handled where
    // that one was started is done (deleteLater from there): never inside the dialog's
    // own loop, where code that started it is still waiting to go on.
    static void deleteWhenUnwound(QObject *object);
};
