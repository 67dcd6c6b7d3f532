#pragma once

#include <QProcess>

class QWidget;

// A window manager (openbox) on the test's own X server, which frames the windows as
// a desktop does.
class WindowManager
{
public:
    WindowManager() = default;
    ~WindowManager();
    WindowManager(const WindowManager &) = delete;
    WindowManager &operator=(const WindowManager &) = delete;

    // Starts it; true once it frames new windows.
    bool start();
    void stop();

    // Shows the window and waits until the window manager has framed it.
    static bool framed(QWidget &window, int timeoutMs = 5000);

private:
    QProcess process;
};
