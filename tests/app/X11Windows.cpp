/*
 * Asks an X server about the windows of other processes over one XCB connection, waiting for each
 * reply in turn. ok() must be true before windowsOf(), which reads the root window from the
 * connection's setup. The searches for a main window or a dialog filter what windowsOf() finds,
 * using property() and atom() underneath. A window may vanish between two requests; the missing
 * reply then turns into an empty value or a skipped window, so callers can simply poll.
 */
#include "X11Windows.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
// XCB allocates replies with malloc and leaves them to the caller, so they need free(), not
// delete.
struct FreeDeleter
{
    void operator()(void *p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;
}

// xcb_connect() returns a connection object even when it fails, so ok() and the destructor can use
// it without a null check.
X11Windows::X11Windows() : connection(xcb_connect(nullptr, nullptr)) {}

X11Windows::~X11Windows()
{
    xcb_disconnect(connection);
}

bool X11Windows::ok() const
{
    return !xcb_connection_has_error(connection);
}

xcb_atom_t X11Windows::atom(const char *name)
{
    // The 0 means the atom is created when the server does not know the name yet.
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QByteArray X11Windows::property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    // The length counts 4-byte units: 256 reads at most 1024 bytes, and a longer value is cut. A
    // property that is unset or of another type comes back empty.
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, 256), nullptr));
    if (!reply)
        return QByteArray();
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

QList<xcb_window_t> X11Windows::windowsOf(qint64 pid)
{
    QList<xcb_window_t> windows;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Looks at direct children of the first screen's root, so a window that a window manager has
    // put inside a frame is not found. They come in stacking order, bottom first.
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
    if (!tree)
        return windows;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const QByteArray ownPid = property(children[i], atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);
        if (ownPid.size() != 4 || *reinterpret_cast<const quint32 *>(ownPid.constData()) != quint32(pid))
            continue;
        Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, children[i]), nullptr));
        // Leaves out windows the process has created but not mapped.
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
            windows.append(children[i]);
    }
    return windows;
}

bool X11Windows::isDialog(xcb_window_t window)
{
    const QByteArray types = property(window, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM);
    const xcb_atom_t dialog = atom("_NET_WM_WINDOW_TYPE_DIALOG");
    // The property is a list of 4-byte atoms, and one match is enough: 8 bytes are read at offsets
    // 0 and 4. A window without the property is no dialog.
    for (int i = 0; i + 4 <= types.size(); i += 4) {
        if (*reinterpret_cast<const quint32 *>(types.constData() + i) == dialog)
            return true;
    }
    return false;
}

xcb_window_t X11Windows::mainWindowOf(qint64 pid)
{
    for (const xcb_window_t window : windowsOf(pid)) {
        // The title is compared exactly, and a message box with the same title is ruled out by its
        // type.
        if (!isDialog(window) && property(window, atom("_NET_WM_NAME"), atom("UTF8_STRING")) == "Quillor")
            return window;
    }
    return 0;
}

xcb_window_t X11Windows::dialogOf(qint64 pid)
{
    for (const xcb_window_t window : windowsOf(pid)) {
        if (isDialog(window))
            return window;
    }
    return 0;
}

QSize X11Windows::minimumSize(xcb_window_t window)
{
    const QByteArray hints = property(window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS);
    // Seven 32-bit fields are needed: flags first, the minimum width at index 5 and height at
    // index 6. Bit 4 of the flags (16) says that the minimum is set; without it the result is an
    // invalid QSize, which callers tell apart with isValid().
    if (hints.size() < 7 * 4)
        return QSize();
    const auto *fields = reinterpret_cast<const quint32 *>(hints.constData());
    const quint32 minimumSet = 1 << 4;
    return (fields[0] & minimumSet) ? QSize(int(fields[5]), int(fields[6])) : QSize();
}

QImage X11Windows::image(xcb_window_t window)
{
    Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!geometry || geometry->depth != 24)
        return QImage();
    Reply<xcb_get_image_reply_t> reply(xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width, geometry->height, ~0u),
        nullptr));
    const int bytes = reply ? xcb_get_image_data_length(reply.get()) : 0;
    // The server refuses the request for a window that is not viewable, which leaves 0 bytes here.
    // A 300 x 560 window must give 672000 bytes; the check also rejects padded or narrower pixels.
    // The QImage merely wraps the reply's memory, which is freed on return, so a deep copy is
    // handed out.
    if (bytes != geometry->width * geometry->height * 4)
        return QImage();
    // 24-bit depth, 32 bits a pixel: the server's byte order of an RGB32 image.
    return QImage(xcb_get_image_data(reply.get()), geometry->width, geometry->height, QImage::Format_RGB32).copy();
}

// This asks the program to close the window, and the program decides what follows, so callers have
// to wait for the effect.
void X11Windows::close(xcb_window_t window)
{
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    // No reply is awaited here, so without the flush the event could stay in the output buffer.
    xcb_flush(connection);
}
