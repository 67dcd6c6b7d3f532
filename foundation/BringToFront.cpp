#include "BringToFront.h"

#include <QWidget>

void bringToFront(QWidget *window, bool activate)
{
    if (!window)
        return;
    if (window->isMinimized()) {
        Qt::WindowStates state = window->windowState() & ~(Qt::WindowMinimized | Qt::WindowActive);
        // Setting the active flag activates the window, which only a caller that asked
        // for activation wants.
        if (activate)
            state |= Qt::WindowActive;
        window->setWindowState(state);
    }
    window->show();
    window->raise();
    if (activate)
        window->activateWindow();
}
