/*
 * Answers prompts from a queue of scripted replies and records what was asked or shown. One-shot
 * hooks let a test act while a prompt is open.
 */
#include "ScriptedPrompter.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

void ScriptedPrompter::reset()
{
    script.clear();
    asked.clear();
    boxes.clear();
    whileAsking = nullptr;
    whileShowingBox = nullptr;
}

void ScriptedPrompter::answer(const QString &text)
{
    script.append(text);
}

void ScriptedPrompter::cancel()
{
    script.append(std::nullopt);
}

bool ScriptedPrompter::getText(const QString &title, const QString &label, bool masked, QString *text)
{
    asked.append(Ask{title, label, masked});
    if (whileAsking) {
        // Copied and cleared before the call, so a prompt raised inside the hook does not run it
        // again.
        const auto hook = whileAsking;
        whileAsking = nullptr;
        hook();
    }
    // Read after the hook, which may still queue the answer. An empty script acts like cancel().
    const std::optional<QString> next = script.isEmpty() ? std::nullopt : script.takeFirst();
    if (!next)
        return false;
    *text = *next;
    return true;
}

void ScriptedPrompter::warning(const QString &title, const QString &text)
{
    boxes.append(Box{QStringLiteral("warning"), title, text});
    if (whileShowingBox) {
        const auto hook = whileShowingBox;
        whileShowingBox = nullptr;
        hook();
    }
}

void ScriptedPrompter::information(const QString &title, const QString &text)
{
    boxes.append(Box{QStringLiteral("information"), title, text});
}

bool ScriptedPrompter::runNestedLoopUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() > timeoutMs)
            loop.quit();
    });
    poll.start();
    if (!done())
        loop.exec();
    // Asked once more after the loop, so a condition met right at the timeout still counts; `done`
    // must tolerate repeated calls.
    return done();
}
