/*
 * Closes a window as a title bar button would, by sending it a real X client message, and reports
 * whether the window accepted. closeFromTitleBar installs two CloseWatch filters, sends the
 * message through sendDeleteWindow and runs the event loop until the platform window has seen the
 * close. What the second watch saw then decides the result.
 */
#include "CloseToTray.h"

#include "TestSettings.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {
// Notes the close events an object receives.
class CloseWatch : public QObject
{
public:
    bool seen = false;
    bool spontaneous = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Close) {
            seen = true;
            spontaneous = event->spontaneous();
        }
        return false;
    }
};

// The zero argument makes the server create the atom when it does not exist yet; a failed request
// gives XCB_ATOM_NONE. xcb allocates the reply and leaves freeing it to the caller.
xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return value;
}

void sendDeleteWindow(QWidget *window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window->winId());
    message.type = atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the message to the client that created the
    // window, here this program itself.
    xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    // xcb buffers requests, so without the flush the message could stay unsent during the wait.
    xcb_flush(connection);
}
}

bool CloseToTray::closeFromTitleBar(QWidget *window)
{
    // The platform window receives the request; the widget's own filter (the main
    // window watches itself) then comes first, and the second watch only sees the
    // event when that filter let it through.
    CloseWatch arrived;
    CloseWatch passed;
    window->windowHandle()->installEventFilter(&arrived);
    window->installEventFilter(&passed);
    // Filters run last installed first, and installing one again moves it to the front.
    window->installEventFilter(window);
    sendDeleteWindow(window);
    const bool came = QTest::qWaitFor([&]() { return arrived.seen; }, 5000);
    window->removeEventFilter(&passed);
    window->windowHandle()->removeEventFilter(&arrived);
    if (!came || !arrived.spontaneous) {
        qWarning("CloseToTray: no close request from the window system arrived");
        return false;
    }
    return passed.seen && passed.spontaneous;
}

void CloseToTray::rememberVisible(bool visible)
{
    TestSettings::put(QStringLiteral("MainWindowVisible"), visible ? QStringLiteral("yes") : QStringLiteral("no"));
}
