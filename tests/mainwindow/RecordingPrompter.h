#pragma once

#include "telegram/Prompter.h"

#include <QStringList>

// Answers the connection's questions from a list and records its messages, so that
// nothing modal opens.
class RecordingPrompter : public Prompter
{
public:
    RecordingPrompter();
    ~RecordingPrompter() override;

    bool getText(const QString &title, const QString &label, bool masked, QString *text) override;
    void warning(const QString &title, const QString &text) override;
    void information(const QString &title, const QString &text) override;

    // Answers for getText, used in order; none left means Cancel.
    QStringList answers;
    QStringList questions;
    QStringList warnings;
    QStringList notices;
};
