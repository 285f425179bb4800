#include "platform/windowframe.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#endif

namespace platform {

namespace {

#if QT_CONFIG(xcb)

// How long the window manager has to answer a question about a frame.
constexpr int answerMs = 200;

template <class Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* x, const char* name) {
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            x, xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The frame that _NET_FRAME_EXTENTS of the window says: left, right, top, bottom.
std::optional<QMargins> frameExtents(xcb_connection_t* x, xcb_window_t window, xcb_atom_t extents) {
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto* side = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return QMargins(static_cast<int>(side[0]), static_cast<int>(side[2]), static_cast<int>(side[1]),
                    static_cast<int>(side[3]));
}

// Whether the window manager on `root` answers _NET_REQUEST_FRAME_EXTENTS.
bool answersFrameRequests(xcb_connection_t* x, xcb_window_t root, xcb_atom_t request) {
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            x, xcb_get_property(x, 0, root, atom(x, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096),
            nullptr),
        &std::free);
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, request) != atoms + count;
}

bool isMapped(xcb_connection_t* x, xcb_window_t window) {
    const Owned<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, window), nullptr),
        &std::free);
    return attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED;
}

// The frame the window manager gives `window`, or will give it once mapped.
// `showing`: the window has been asked to show, and the window manager is
// about to take it (or has taken it) and give it its frame.
QMargins x11Frame(xcb_connection_t* x, xcb_window_t window, bool showing) {
    const Owned<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr), &std::free);
    const xcb_atom_t request = atom(x, "_NET_REQUEST_FRAME_EXTENTS");
    if (!geometry || !answersFrameRequests(x, geometry->root, request))
        return {}; // no window manager, or one that does not say
    const xcb_atom_t extents = atom(x, "_NET_FRAME_EXTENTS");
    if (!showing) {
        // A hidden window may still hold the frame it had when last shown, or
        // none (the window manager's word for a window it has let go): the
        // window manager is asked afresh.
        xcb_delete_property(x, window, extents);
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = request;
        xcb_send_event(x, 0, geometry->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(x);
    }
    // The answer is the property, set on the window; a showing window has
    // its frame once the window manager has mapped it.
    QElapsedTimer waited;
    waited.start();
    do {
        if (!showing || isMapped(x, window)) {
            if (const std::optional<QMargins> frame = frameExtents(x, window, extents))
                return *frame;
        }
        QThread::msleep(2);
    } while (waited.elapsed() < answerMs);
    return {};
}

#endif

} // namespace

QMargins windowFrame(QWidget& window) {
#if QT_CONFIG(xcb)
    // (Qt's offscreen platform answers as X11 too, without a connection.)
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection()) {
        const auto id = static_cast<xcb_window_t>(window.winId());
        return x11Frame(x11->connection(), id, window.windowHandle()->isVisible());
    }
#endif
    if (!window.isVisible())
        return {};
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

} // namespace platform
