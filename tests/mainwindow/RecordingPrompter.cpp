/*
 * Registers itself as the prompter for its lifetime and turns each question or message into a list
 * entry, which tests read back afterwards.
 */
#include "RecordingPrompter.h"

RecordingPrompter::RecordingPrompter()
{
    Prompter::install(this);
}

RecordingPrompter::~RecordingPrompter()
{
    Prompter::install(nullptr);
}

bool RecordingPrompter::getText(const QString &, const QString &label, bool, QString *text)
{
    // Recorded before the answers are looked at, so cancelled questions are listed too.
    questions << label;
    if (answers.isEmpty())
        return false;
    *text = answers.takeFirst();
    return true;
}

void RecordingPrompter::warning(const QString &, const QString &text)
{
    warnings << text;
}

void RecordingPrompter::information(const QString &, const QString &text)
{
    notices << text;
}
