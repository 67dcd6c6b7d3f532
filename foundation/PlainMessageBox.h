#pragma once

#include <QMessageBox>
#include <QString>

// Runs a modal message box over `parent` and returns the standard button chosen. The
// text is always shown as plain text (names, titles and errors come from outside). The
// box lives on the heap; when the parent went away while it was open, or the box was
// dismissed with its window (as a conversation window's are when the session ends), the
// answer is NoButton. `defaultButton`, when given, is the one Enter presses.
QMessageBox::StandardButton runPlainMessageBox(QWidget *parent, QMessageBox::Icon icon,
    const QString &title, const QString &text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
