#pragma once

#include "telegram/Prompter.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// Answers the connection's dialogs from a script and records every dialog and box.
class ScriptedPrompter : public Prompter
{
public:
    struct Ask
    {
        QString title;
        QString label;
        bool masked = false;
    };
    struct Box
    {
        QString kind; // "warning" or "information"
        QString title;
        QString text;
    };

    // Forgets the script, the records and the hooks.
    void reset();
    // The next text dialog is answered with OK and this text.
    void answer(const QString &text);
    // The next text dialog is cancelled (also every dialog beyond the script).
    void cancel();

    bool getText(const QString &title, const QString &label, bool masked, QString *text) override;
    void warning(const QString &title, const QString &text) override;
    void information(const QString &title, const QString &text) override;

    QList<Ask> asked;
    QList<Box> boxes;
    // Run while a dialog or box is open, where a real one runs a nested event loop.
    std::function<void()> whileAsking;
    std::function<void()> whileShowingBox;

    // Runs a nested event loop, as a real dialog does, until done() holds or the time
    // is up; true when done() held.
    static bool runNestedLoopUntil(const std::function<bool()> &done, int timeoutMs = 5000);

private:
    QList<std::optional<QString>> script;
};
