// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/Window.h"

#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <memory>

// Shows the window and waits until the platform has put it on its screen.
[[nodiscard]] inline bool showAndWait(QWidget& window) {
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// Shows the window and waits until it is the active window, which keys and tooltips need.
[[nodiscard]] inline bool showActiveAndWait(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// What the window shows on its screen: the platform's copy of the window, not a fresh rendering.
inline QImage onScreen(QWidget& window) {
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// A new window of the program, shown; none if the platform did not put it on its screen.
inline std::unique_ptr<Window> openWindow() {
    auto window = std::make_unique<Window>();
    return showAndWait(*window) ? std::move(window) : nullptr;
}
