/*
 * Asks and informs the user through application-modal dialogs, behind virtual methods that a
 * replacement can override. Callers reach it through current(), which picks the installed object
 * if there is one and a shared default otherwise.
 */
#include "Prompter.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace {
Prompter *&installed()
{
    static Prompter *prompter = nullptr;
    return prompter;
}
}

Prompter::~Prompter() = default;

bool Prompter::getText(const QString &title, const QString &label, bool masked, QString *text)
{
    QInputDialog dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    // exec blocks until the dialog closes; on cancel *text keeps its former value.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *text = dialog.textValue();
    return true;
}

void Prompter::warning(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void Prompter::information(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

Prompter *Prompter::current()
{
    static Prompter dialogs;
    return installed() ? installed() : &dialogs;
}

void Prompter::install(Prompter *prompter)
{
    // Only the pointer is stored, so the object must outlive its installation; install nullptr
    // before destroying it.
    installed() = prompter;
}
