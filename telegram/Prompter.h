#pragma once

#include <QString>

// The one place where the connection asks the user something or tells of a failure:
// modal input dialogs and message boxes without a parent window. Tests install their
// own prompter to answer headless.
class Prompter
{
public:
    virtual ~Prompter();

    // A text input dialog; masked hides the typed text. Returns false when the user
    // cancelled or closed it, else true with the typed text in *text.
    virtual bool getText(const QString &title, const QString &label, bool masked, QString *text);
    // A warning box with an OK button, waited for.
    virtual void warning(const QString &title, const QString &text);
    // An information box with an OK button, waited for.
    virtual void information(const QString &title, const QString &text);

    // The installed prompter, or the one that shows real dialogs.
    static Prompter *current();
    // Installs a prompter (not owned); nullptr goes back to the real dialogs.
    static void install(Prompter *prompter);
};
