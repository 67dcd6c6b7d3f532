/*
 * Shrinks and shifts a top-level window so that it lies, frame included, within its screen's
 * available area. fit() adds the frame margins to the window's size, lets fitted() do the
 * arithmetic on the outer rectangle and takes the margins off again before resizing. savedFrame()
 * and currentFrame() obtain such margins from a saved geometry record or from a window already on
 * screen.
 */
#include "foundation/WindowFit.h"

#include <QApplication>
#include <QDataStream>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

QRect WindowFit::fitted(const QRect &outer, const QRect &available, const QSize &minimum)
{
    if (!available.isValid())
        return outer;
    QRect r = outer;
    // The minimum beats the available size. With 800 pixels available from 0, a minimum of 900 and
    // an outer width of 1000, the width becomes 900; the right edge is moved to 799, then the left
    // edge back to 0, and 100 pixels stick out on the right.
    r.setWidth(std::max(std::min(r.width(), available.width()), minimum.width()));
    r.setHeight(std::max(std::min(r.height(), available.height()), minimum.height()));
    // Right and bottom edges first, then the top left corner, which wins.
    if (r.right() > available.right())
        r.moveRight(available.right());
    if (r.bottom() > available.bottom())
        r.moveBottom(available.bottom());
    if (r.left() < available.left())
        r.moveLeft(available.left());
    if (r.top() < available.top())
        r.moveTop(available.top());
    return r;
}

QMargins WindowFit::savedFrame(const QByteArray &geometry)
{
    // The record of QWidget::saveGeometry(), version 3: the frame and the window itself
    // are both in it.
    QDataStream stream(geometry);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    stream >> magic >> major >> minor;
    // Empty input leaves magic at 0 and ends here. The window rectangle read last exists only from
    // major version 3 on.
    if (magic != 0x1D9D0CB || major < 3)
        return QMargins();
    QRect frame;
    QRect normal;
    qint32 screen = 0;
    quint8 maximized = 0;
    quint8 fullScreen = 0;
    qint32 screenWidth = 0;
    QRect window;
    // The fields have no names in the stream, so the unused ones must be read too, in this order
    // and with these widths, to reach the window rectangle.
    stream >> frame >> normal >> screen >> maximized >> fullScreen >> screenWidth >> window;
    if (stream.status() != QDataStream::Ok || !frame.isValid() || !window.isValid() || !frame.contains(window))
        return QMargins();
    return QMargins(window.left() - frame.left(), window.top() - frame.top(), frame.right() - window.right(),
                    frame.bottom() - window.bottom());
}

QMargins WindowFit::currentFrame()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && !window->frameMargins().isNull())
            return window->frameMargins();
    }
    // None framed yet: a title bar as the style draws one, and thin borders.
    const int border = 4;
    return QMargins(border, QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight) + border, border, border);
}

QScreen *WindowFit::screenOf(const QRect &outer)
{
    // screenAt() gives null for a point on no screen, such as one on a monitor since unplugged.
    if (QScreen *screen = QGuiApplication::screenAt(outer.center()))
        return screen;
    if (QScreen *screen = QGuiApplication::screenAt(outer.topLeft()))
        return screen;
    return QGuiApplication::primaryScreen();
}

void WindowFit::fit(QWidget *window, const QMargins &frame)
{
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    // A window never moved is placed by the window manager: only its size counts, on
    // the screen it shows on first.
    const bool placed = window->testAttribute(Qt::WA_Moved);
    const QScreen *screen = placed ? screenOf(QRect(window->pos(), window->size().grownBy(frame)))
                                   : window->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // pos() includes the frame but size() does not, hence grownBy(). An unplaced window is set at
    // the area's corner, so that fitted() changes only its size.
    const QRect outer(placed ? window->pos() : available.topLeft(), window->size().grownBy(frame));
    const QRect inside = fitted(outer, available, window->minimumSize().grownBy(frame));
    // With margins of 30 above and 4 below, a window 900 high has an outer height of 934; in an
    // area 800 high it is resized to 766. move() below takes the frame's corner, so no margins
    // come off there.
    if (inside.size() != outer.size())
        window->resize(inside.size().shrunkBy(frame));
    if (placed && inside.topLeft() != outer.topLeft())
        window->move(inside.topLeft());
}
