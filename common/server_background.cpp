#include "common/server_background.h"

#ifdef VEMSA_X11
#include <QColor>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply> using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

// The pixel value of the colour in the window's own colour map.
std::optional<quint32> pixelOf(xcb_connection_t* connection, xcb_window_t window, const QColor& colour)
{
    const ReplyPointer<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    if (!attributes)
        return std::nullopt;
    const QRgba64 rgb = colour.rgba64();
    const ReplyPointer<xcb_alloc_color_reply_t> allocated(xcb_alloc_color_reply(
        connection, xcb_alloc_color(connection, attributes->colormap, rgb.red(), rgb.green(), rgb.blue()), nullptr));
    if (!allocated)
        return std::nullopt;
    return allocated->pixel;
}

}  // namespace

bool fillByDisplayServer(QWidget* window, const QColor& colour)
{
    // The offscreen platform may offer the X11 interface too, without a
    // connection of its own.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    const auto id = xcb_window_t(window->winId());
    const std::optional<quint32> pixel = pixelOf(connection, id, colour);
    if (!pixel)
        return false;
    xcb_change_window_attributes(connection, id, XCB_CW_BACK_PIXEL, &*pixel);
    xcb_flush(connection);
    // With its updates off a window never paints, and its backing store never
    // takes a buffer the size of the window.
    window->setUpdatesEnabled(false);
    return true;
}
#else
// Windows has no display server that fills a window: the window paints its
// colour itself.
bool fillByDisplayServer(QWidget*, const QColor&)
{
    return false;
}
#endif
