/*
 * Polls every 5 ms for a visible modal widget that the first step accepts, then runs that step on
 * it from a queued call.
 */
#include "ModalScript.h"

#include <QApplication>
#include <QDialog>

ModalScript::ModalScript(int limitMs) : limitMs(limitMs)
{
    timer.setInterval(5);
    connect(&timer, &QTimer::timeout, this, &ModalScript::poll);
    timer.start();
    sinceLastStep.start();
}

void ModalScript::poll()
{
    if (steps.isEmpty())
        return;
    if (sinceLastStep.elapsed() > limitMs) {
        timedOut = true;
        steps.clear();
        // Rejecting one dialog can uncover another below it, so this repeats, up to 20 times.
        for (int i = 0; i < 20; ++i) {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
        }
        return;
    }
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal == acted || !steps.first().matches(modal))
        return;
    acted = modal;
    const Step step = steps.takeFirst();
    sinceLastStep.restart();
    // The dialog may be gone before the queued call runs.
    QPointer<QWidget> target = modal;
    QTimer::singleShot(0, this, [step, target]() {
        if (target)
            step.act(target);
    });
}
