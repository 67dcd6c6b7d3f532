/*
 * Runs a message box through ModalRun and translates the clicked button into its standard value.
 */
#include "PlainMessageBox.h"

#include "ModalRun.h"

QMessageBox::StandardButton runPlainMessageBox(QWidget *parent, QMessageBox::Icon icon,
    const QString &title, const QString &text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton)
{
    auto *box = new QMessageBox(icon, title, text, buttons, parent);
    box->setTextFormat(Qt::PlainText);
    if (defaultButton != QMessageBox::NoButton)
        box->setDefaultButton(defaultButton);
    // After false the box may already be gone with its parent, so it is neither read nor deleted.
    if (!ModalRun::exec(box))
        return QMessageBox::NoButton;
    const QMessageBox::StandardButton chosen = box->standardButton(box->clickedButton());
    delete box;
    return chosen;
}
