// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/qtInputEntry.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

// A user's mouse and keyboard as an X server delivers them: a press goes to the popup that grabs
// the pointer or else to the window under the pointer, and the moves and the release after it
// to the same window; keys go to the popup or to the focused window. Every event carries the
// time it was made, so two presses close together make a double click as they do for a hand.
// The event loop runs after each event, as it does between a user's movements.
class UserInput {
  public:
    void press(QPoint global, Qt::MouseButton button = Qt::LeftButton) {
        buttons_ |= button;
        pressedIn_ = target(global);
        mouse(pressedIn_, global, button, QEvent::MouseButtonPress);
    }
    void release(QPoint global, Qt::MouseButton button = Qt::LeftButton) {
        buttons_ &= ~button;
        QWindow* window = pressedIn_ ? pressedIn_.get() : target(global);
        pressedIn_ = nullptr;
        mouse(window, global, button, QEvent::MouseButtonRelease);
    }
    void moveTo(QPoint global) {
        QWindow* window = buttons_ && pressedIn_ ? pressedIn_.get() : target(global);
        mouse(window, global, Qt::NoButton, QEvent::MouseMove);
    }
    // A click, and the time until the next input (60 ms: two clicks then make a double click).
    void click(QPoint global, Qt::MouseButton button = Qt::LeftButton, int thenMs = 60) {
        press(global, button);
        wait(20);
        release(global, button);
        wait(thenMs);
    }
    void doubleClick(QPoint global) {
        click(global);
        click(global, Qt::LeftButton, 500);
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {}) {
        if (QWindow* window = keyTarget())
            QTest::sendKeyEvent(QTest::Press, window, key, text, modifiers);
        loop();
        // The press may have closed the window it went to.
        if (QWindow* window = keyTarget())
            QTest::sendKeyEvent(QTest::Release, window, key, text, modifiers);
        wait(30);
    }
    void type(const QString& text) {
        for (const QChar c : text) {
            const auto code = c.isLetter() ? Qt::Key(Qt::Key_A + (c.toUpper().unicode() - 'A'))
                                           : Qt::Key(c.unicode());
            key(code, {}, QString(c));
        }
    }
    // Time passes: the clock goes on and the event loop runs.
    void wait(int ms) {
        clock_ += ms;
        loop();
    }
    // A user's pause: the clock goes on and so does real time, which the widgets' own timers
    // count (a line edit's triple click).
    void pause(int ms) {
        clock_ += ms;
        QTest::qWait(ms);
        noteFocus();
    }

  private:
    static QWindow* target(QPoint global) {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup->windowHandle();
        return QGuiApplication::topLevelAt(global);
    }
    // A popup takes the keys while it is open, and leaves the focus where it was: the offscreen
    // platform forgets it, the X server does not.
    QWindow* keyTarget() {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup->windowHandle();
        noteFocus();
        // A window that closed gives the focus back, as the window manager does.
        if (!focused_ || !focused_->isVisible())
            for (QWindow* window : QGuiApplication::topLevelWindows())
                if (window->isVisible() && window->type() == Qt::Window)
                    focused_ = window;
        return focused_;
    }
    void mouse(QWindow* window, QPoint global, Qt::MouseButton button, QEvent::Type type) {
        if (window)
            qt_handleMouseEvent(window, window->mapFromGlobal(global), global, buttons_, button,
                                type, {}, int(clock_));
        ++clock_;
        loop();
    }
    void noteFocus() {
        QWindow* focus = QGuiApplication::focusWindow();
        if (focus && focus->type() != Qt::Popup)
            focused_ = focus;
    }
    void loop() {
        noteFocus();
        QCoreApplication::processEvents();
        noteFocus();
    }

    // Far beyond any time stamp Qt Test's own input uses in the same program.
    static inline qint64 clock_ = 100'000'000;
    Qt::MouseButtons buttons_;
    QPointer<QWindow> pressedIn_;
    QPointer<QWindow> focused_;
};
