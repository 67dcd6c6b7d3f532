#pragma once

class QWidget;

// What the close-to-tray tests share, with a tray and without one. They run on an
// X server.
class CloseToTray
{
public:
    // Asks the window to close as the window manager does when the user clicks its
    // close button (WM_DELETE_WINDOW), and waits for the close event; true when the
    // window let itself be closed, false when it refused (or no event came).
    static bool closeFromTitleBar(QWidget *window);
    // Remembers whether the window was visible when the program last ended.
    static void rememberVisible(bool visible);
};
