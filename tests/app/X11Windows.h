#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>

#include <xcb/xcb.h>

// The X server as a window manager sees it: the top-level windows of a process, their
// properties and contents, and the close button of a title bar.
class X11Windows
{
public:
    X11Windows();
    ~X11Windows();
    X11Windows(const X11Windows &) = delete;
    X11Windows &operator=(const X11Windows &) = delete;
    bool ok() const;

    xcb_atom_t atom(const char *name);
    QByteArray property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type);

    // The mapped top-level windows of the process.
    QList<xcb_window_t> windowsOf(qint64 pid);
    // The mapped top-level window of the process titled "Quillor" that is not a dialog;
    // 0 when none.
    xcb_window_t mainWindowOf(qint64 pid);
    // A mapped dialog of the process (a message box); 0 when none.
    xcb_window_t dialogOf(qint64 pid);
    bool isDialog(xcb_window_t window);

    // The minimum size the window asks of the window manager.
    QSize minimumSize(xcb_window_t window);
    // What the window shows now; null when it cannot be read.
    QImage image(xcb_window_t window);

    // What a title bar's close button sends.
    void close(xcb_window_t window);

private:
    xcb_connection_t *connection;
};
