// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowUnderPointer.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#ifdef LUMIWEAVE_XCB

#include <cstdlib>
#include <memory>
#include <optional>
#include <xcb/xproto.h>

namespace {

// The point in the X server's pixels: Qt scales each screen's content about the screen's
// top-left corner, which stays where the server has it.
QPoint nativePoint(QPointF global) {
    const QScreen* screen = QGuiApplication::screenAt(global.toPoint());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return global.toPoint();
    const QPointF origin = screen->geometry().topLeft();
    return (origin + (global - origin) * screen->devicePixelRatio()).toPoint();
}

QWindow* shownWindowWithId(xcb_window_t id) {
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->handle() && window->isVisible() && xcb_window_t(window->winId()) == id)
            return window;
    return nullptr;
}

// Goes down from the root through the mapped windows that hold the point (a window manager's
// frame, then the program's window in it) until one of the program's windows is found. Empty
// when the server could not be asked.
std::optional<QWindow*> askTheServer(QPointF global) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const QPoint point = nativePoint(global);
    xcb_window_t parent = root;
    // Frames nest a few levels at most; the bound keeps a broken tree from looping.
    for (int depth = 0; depth < 16; ++depth) {
        const auto cookie = xcb_translate_coordinates(connection, root, parent, qint16(point.x()),
                                                      qint16(point.y()));
        const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
            xcb_translate_coordinates_reply(connection, cookie, nullptr), &std::free);
        if (!reply)
            return std::nullopt;
        if (reply->child == XCB_WINDOW_NONE)
            return nullptr;
        if (QWindow* window = shownWindowWithId(reply->child))
            return window;
        parent = reply->child;
    }
    return nullptr;
}

} // namespace

QWindow* windowUnderPointer(QPointF global) {
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        if (const std::optional<QWindow*> window = askTheServer(global))
            return *window;
    return QGuiApplication::topLevelAt(global.toPoint());
}

#else

QWindow* windowUnderPointer(QPointF global) {
    return QGuiApplication::topLevelAt(global.toPoint());
}

#endif
