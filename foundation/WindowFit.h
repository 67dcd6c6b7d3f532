#pragma once

#include <QByteArray>
#include <QMargins>
#include <QRect>

class QScreen;
class QWidget;

// Keeps a window whose place and size were restored from an earlier run (perhaps on a
// larger screen) inside the available area of the screen it lands on, its frame
// included.
class WindowFit
{
public:
    // The outer rectangle (window and frame) shrunk to at most the available size, but
    // not below `minimum`, and moved so that it lies inside `available`; where it cannot
    // (larger than the area), its top left corner stays inside.
    static QRect fitted(const QRect &outer, const QRect &available, const QSize &minimum = QSize());

    // The frame's extents around the window recorded in the text of saveGeometry();
    // empty when the record holds none.
    static QMargins savedFrame(const QByteArray &geometry);

    // The frame the window manager gives windows now: that of a shown top-level
    // window; when none is framed yet, a title bar and borders as the style draws them.
    static QMargins currentFrame();

    // The screen a window at this outer rectangle shows on: the one under its centre,
    // else the one under its top left corner, else the primary screen.
    static QScreen *screenOf(const QRect &outer);

    // Moves and resizes a window that is not shown yet (its position that of its frame)
    // so that, with the given frame around it, it lies inside the available area of
    // the screen it lands on. A window that was never moved keeps its place to the
    // window manager and only gets its size fitted to its screen. Maximised and
    // full-screen windows are left alone.
    static void fit(QWidget *window, const QMargins &frame);
};
