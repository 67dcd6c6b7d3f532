/*
 * Keeps a static list of the nested dialog runs, so that other code can end them or put off a
 * deletion until they have returned. exec() adds a record held on its own stack, dismissOver()
 * marks records and rejects their dialogs, and exec() reads the mark once its loop ends. The
 * outermost return releases what deleteWhenUnwound() queued.
 */
#include "ModalRun.h"

#include <QDialog>
#include <QList>
#include <QPointer>

#include <utility>

namespace {
struct Run
{
    QPointer<QDialog> dialog;
    bool dismissed = false;
};

// The dialogs running, outermost first: their loops nest, so they return innermost first.
QList<Run *> &running()
{
    static QList<Run *> runs;
    return runs;
}

QList<QPointer<QObject>> &waitingDeletion()
{
    static QList<QPointer<QObject>> objects;
    return objects;
}

bool isOver(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *w = widget->parentWidget(); w; w = w->parentWidget())
        if (w == window)
            return true;
    return false;
}
}

bool ModalRun::exec(QDialog *dialog, QObject *owner)
{
    const QPointer<QObject> ownerAlive(owner);
    Run run { dialog };
    running().append(&run);
    dialog->exec();
    running().removeOne(&run);
    if (running().isEmpty()) {
        // Back where the outermost dialog was started: what waited goes once the event
        // handled here is done.
        const QList<QPointer<QObject>> objects = std::exchange(waitingDeletion(), {});
        // An object destroyed by other means while it waited reads as null and is skipped.
        for (const QPointer<QObject> &object : objects)
            if (object)
                object->deleteLater();
    }
    return run.dialog && (!owner || ownerAlive) && !run.dismissed;
}

void ModalRun::dismissOver(const QWidget *window)
{
    // A copy keeps the iterators valid should the list change during a reject().
    const QList<Run *> runs = running();
    for (auto it = runs.crbegin(); it != runs.crend(); ++it) {
        Run *run = *it;
        if (!run->dialog || run->dismissed || !isOver(run->dialog, window))
            continue;
        // Marked first, so that a repeated call made from within reject() passes this run over.
        run->dismissed = true;
        run->dialog->reject();
    }
}

void ModalRun::deleteWhenUnwound(QObject *object)
{
    if (running().isEmpty())
        delete object;
    else
        waitingDeletion().append(object);
}
