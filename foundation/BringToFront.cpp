#include "BringToFront.h"

#include <QWidget>
#include <QWindow>

namespace {
const char quietShow[] = "_q_showWithoutActivating";

// A window shown for the first time is given the focus by most window managers unless
// it says otherwise. The attribute counts only for a native window made after it is
// set, so a window made already is told directly; both go back afterwards, so that
// showing the window later still activates it.
void showWithoutActivating(QWidget *window)
{
    const bool quiet = window->testAttribute(Qt::WA_ShowWithoutActivating);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    if (QWindow *handle = window->windowHandle())
        handle->setProperty(quietShow, true);
    window->show();
    window->setAttribute(Qt::WA_ShowWithoutActivating, quiet);
    if (QWindow *handle = window->windowHandle())
        handle->setProperty(quietShow, quiet);
}
}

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
    if (!activate && !window->isVisible())
        showWithoutActivating(window);
    else
        window->show();
    window->raise();
    if (activate)
        window->activateWindow();
}
