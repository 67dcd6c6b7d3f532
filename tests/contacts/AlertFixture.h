#pragma once

#include <QImage>
#include <QString>

class Notification;

// What the alert tests share: a primary screen of a fixed size, a skin of flat
// images, and the clicks and pointer moves.
class AlertFixture
{
public:
    // Asks the offscreen platform for a 1920 x 1080 primary screen and a second one
    // of 1280 x 1024 at its right; call before the application object exists.
    static void useFixedScreens();

    // Makes a skin with a white background, a clear border, a red close image and a
    // green active close image (13 x 13 each) the current one.
    static void useFlatSkin();
    // Returns to the installed default skin.
    static void useDefaultSkin();

    // Pointer events straight to an alert.
    static void enter(Notification *alert);
    static void leave(Notification *alert);
    static void move(Notification *alert, const QPoint &at);
    static void press(Notification *alert, const QPoint &at, Qt::MouseButton button);

    // Deletes what closed alerts left for later.
    static void flushDeletes();
    // The alert as painted at full height.
    static QImage paint(Notification *alert);
};
