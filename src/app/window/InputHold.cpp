// SPDX-License-Identifier: GPL-3.0-or-later

#include "InputHold.h"

#include "modalFocus.h"
#include "qtInputEntry.h"
#include "windowUnderPointer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QThread>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <memory>

namespace {

enum class Reaches { Nothing, Window, Anything };

bool isTouchOrTablet(QEvent::Type type) {
    switch (type) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

bool isMouse(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
}

// Which receivers input of a type may reach first: a top-level window, before any widget sees
// it; or, for input the toolkit delivers straight to a widget or an action (typed text composed
// by an input method, shortcuts decided before the key reaches the window, drag and drop), any.
Reaches inputReaches(QEvent::Type type) {
    if (isTouchOrTablet(type) || isMouse(type))
        return Reaches::Window;
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return Reaches::Window;
    case QEvent::InputMethod:
    case QEvent::Shortcut:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return Reaches::Anything;
    default:
        return Reaches::Nothing;
    }
}

bool isDrag(QEvent::Type type) {
    return type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop;
}

// The window that takes pointer input at a point of the screen now: an open popup grabs it, as
// the window system gives a popup all of it.
QWindow* pointerWindowAt(QPointF global) {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->windowHandle();
    return windowUnderPointer(global);
}

// The window that takes keys now.
QWindow* keyWindow() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->windowHandle();
    return QGuiApplication::focusWindow();
}

// The program's windows a user can see and use (menus and tooltips aside).
QList<QWindow*> shownWindows() {
    QList<QWindow*> shown;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isVisible() && (window->type() == Qt::Window || window->type() == Qt::Dialog))
            shown << window;
    return shown;
}

// Runs the event loop for a moment without taking new input from the window system: that stays
// queued, behind what is being applied.
void serveWithoutInput() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
}

void serveFor(qint64 ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        serveWithoutInput();
        QThread::msleep(1);
    }
}

// How long a window opened or closed by applied input may take the window system to give the
// focus to the window that gets it; a user waits until the window is seen before going on. A
// loaded machine's window manager may map and focus a new window seconds late: input applied
// before then reached the window beneath it, where the user's next input would meet the new one.
constexpr qint64 focusSettleMs = 5000;
// A held button's time beyond this is not kept: nothing in the window counts longer.
constexpr unsigned long longestKeptGapMs = 5000;

// Between inputs with no button held, time beyond the double-click time is not kept: a tenth
// more, since Qt's coarse timers may fire 5 % late.
unsigned long untimedGapMs() {
    const auto interval = unsigned(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    return interval + interval / 10;
}

// After input that opened or closed a window: waits until the window system has given the focus
// to the window that gets it at the idle window (a modal dialog, the window just opened, or
// another shown window when the focused one closed).
void waitForTheFocus(const QList<QWindow*>& before) {
    const QList<QWindow*> now = shownWindows();
    if (now == before)
        return;
    QPointer<QWindow> opened;
    for (QWindow* window : now)
        if (!before.contains(window))
            opened = window;
    const auto settled = [&] {
        QWindow* focus = QGuiApplication::focusWindow();
        if (const QWidget* modal = QApplication::activeModalWidget())
            return focus == modal->windowHandle();
        if (opened)
            return focus == opened;
        return focus && focus->isVisible();
    };
    QElapsedTimer timer;
    timer.start();
    while (!settled() && timer.elapsed() < focusSettleMs) {
        serveWithoutInput();
        QThread::msleep(1);
    }
}

// A press on a window that is not active makes the window manager activate it (click to focus)
// before the press arrives, and keys after it go there; where a modal dialog blocks the window,
// the focus goes on to the dialog (see modalFocus.h), as at the idle window.
void activateOnPress(QWindow* pressed) {
    QWindow* modal = blockingModalWindow(pressed);
    QWindow* window = modal ? modal : pressed;
    if (window == QGuiApplication::focusWindow() || window->type() == Qt::Popup)
        return;
    window->requestActivate();
    QElapsedTimer timer;
    timer.start();
    while (QGuiApplication::focusWindow() != window && timer.elapsed() < focusSettleMs) {
        serveWithoutInput();
        QThread::msleep(1);
    }
}

std::function<void(unsigned long)> sendAgain(QObject* receiver, QEvent* event) {
    QPointer<QObject> target(receiver);
    std::shared_ptr<QEvent> copy(event->clone());
    return [target, copy](unsigned long) {
        if (target)
            QCoreApplication::sendEvent(target, copy.get());
    };
}

std::function<void(unsigned long)> applyWheel(const QWheelEvent& e) {
    return [global = e.globalPosition(), pixels = e.pixelDelta(), angle = e.angleDelta(),
            buttons = e.buttons(), modifiers = e.modifiers(), phase = e.phase(),
            inverted = e.inverted(), device = QPointer(e.pointingDevice()),
            timestamp = e.timestamp()](unsigned long shift) {
        QWindow* window = pointerWindowAt(global);
        // Qt 6.4 exports no window-system entry for the wheel, so the wheel is sent to the window
        // and blocked here as Qt blocks a wheel from the window system: over a window a modal
        // dialog blocks, unless a popup is open, it does nothing.
        if (!window || (blockingModalWindow(window) && !QApplication::activePopupWidget()))
            return;
        const QPointF local = window->mapFromGlobal(global);
        QWheelEvent again(local, global, pixels, angle, buttons, modifiers, phase, inverted,
                          Qt::MouseEventNotSynthesized,
                          device ? device.get() : QPointingDevice::primaryPointingDevice());
        again.setTimestamp(timestamp + shift);
        QCoreApplication::sendEvent(window, &again);
    };
}

std::function<void(unsigned long)> applyKey(const QKeyEvent& e) {
    return [type = e.type(), key = e.key(), modifiers = e.modifiers(), text = e.text(),
            autoRepeat = e.isAutoRepeat(), count = ushort(e.count())](unsigned long) {
        if (QWindow* window = keyWindow())
            qt_handleKeyEvent(window, type, key, modifiers, text, autoRepeat, count);
    };
}

} // namespace

InputHold::InputHold(Rules rules) : rules_(std::move(rules)) {}

InputHold::~InputHold() {
    discard();
}

void InputHold::start() {
    if (holding_)
        return;
    holding_ = true;
    QCoreApplication::instance()->installEventFilter(this);
}

void InputHold::stopHolding() {
    if (holding_) {
        holding_ = false;
        QCoreApplication::instance()->removeEventFilter(this);
    }
    passShortcut_ = false;
}

void InputHold::apply() {
    stopHolding();
    if (held_.empty())
        return;
    // Applied times come after every time Qt has seen, so that no applied press makes a double
    // click with a press Qt saw live; among themselves they keep their distances.
    const unsigned long interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const unsigned long first = held_.front().timestamp;
    const unsigned long shift = (latest_ > first ? latest_ - first : 0) + interval + 1;
    // One at a time from the front: an applied click on "Start" runs the next run in here, and
    // that run holds new input behind what still waits, then applies it all.
    std::unique_ptr<Held> previous;
    ++applying_;
    while (!held_.empty()) {
        auto next = std::make_unique<Held>(std::move(held_.front()));
        held_.pop_front();
        applyOne(*next, previous.get(), shift);
        latest_ = std::max(latest_, next->timestamp + shift);
        previous = std::move(next);
    }
    --applying_;
    buttonsHeldDown_ = 0;
}

void InputHold::applyOne(const Held& next, const Held* previous, unsigned long shift) {
    // Time counts between inputs as it did when they were made. While a button is held, a
    // scroll bar's arrow repeats; otherwise only up to the double-click time, which a line
    // edit's triple click also counts in (a real timer, not the events' times): a click beside
    // a double click after a pause would otherwise select the whole text.
    if (previous && next.timestamp > previous->timestamp)
        serveFor(std::min(next.timestamp - previous->timestamp,
                          next.timed ? longestKeptGapMs : untimedGapMs()));
    const QList<QWindow*> before = shownWindows();
    next.apply(shift);
    // What a user's next movement would find: the controls repainted, posted events delivered,
    // and a window just opened or closed settled with the window system.
    serveWithoutInput();
    waitForTheFocus(before);
}

void InputHold::discard() {
    stopHolding();
    held_.clear();
    buttonsHeldDown_ = 0;
}

bool InputHold::eventFilter(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    const Reaches reaches = inputReaches(type);
    const bool input =
        reaches == Reaches::Anything || (reaches == Reaches::Window && receiver->isWindowType());
    if (!input)
        return false;
    if (event->isInputEvent())
        latest_ = std::max<unsigned long>(latest_, static_cast<QInputEvent*>(event)->timestamp());
    if (type == QEvent::Shortcut && passShortcut_) {
        passShortcut_ = false;
        return false;
    }
    const Verdict verdict = rules_ ? rules_(receiver, event) : Verdict::Hold;
    if (type == QEvent::ShortcutOverride) {
        // A key's shortcut is looked up when the key is applied, with the focus and the windows
        // of that moment. Taking over the override makes Qt deliver the key as a key press,
        // which is held (or dropped) as any other.
        passShortcut_ = verdict == Verdict::Pass;
        if (passShortcut_)
            return false;
        event->accept();
        return true;
    }
    switch (verdict) {
    case Verdict::Pass:
        return false;
    case Verdict::Drop:
        event->ignore();
        return true;
    case Verdict::Hold:
        break;
    }
    // A drop cannot wait for the run's end: its data belongs to the drag, which ends now. It is
    // refused, as over a control that takes no drops.
    if (isDrag(type)) {
        event->ignore();
        return true;
    }
    // No control takes touch or a pen as such: they act through the mouse events the toolkit
    // makes of what nobody accepted, and those are held. A copy of the touch applied after the
    // run would come too late for them to be made, and the tap would be lost.
    if (isTouchOrTablet(type)) {
        event->ignore();
        return true;
    }
    hold(receiver, event);
    return true;
}

void InputHold::hold(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    const unsigned long timestamp =
        event->isInputEvent() ? static_cast<QInputEvent*>(event)->timestamp() : latest_;
    Held held{timestamp, buttonsHeldDown_ != 0, {}};
    if (isMouse(type)) {
        // Qt makes the double click again from the presses' times when they are applied.
        if (type == QEvent::MouseButtonDblClick)
            return;
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        buttonsHeldDown_ = int(mouse.buttons());
        held.apply = [this, type, global = mouse.globalPosition(), button = mouse.button(),
                      buttons = mouse.buttons(), modifiers = mouse.modifiers(),
                      timestamp](unsigned long shift) {
            // Moves and the release after a press go to the window of the press, as the window
            // system sends them.
            QWindow* window = pressedIn_ ? pressedIn_.get() : pointerWindowAt(global);
            if (QWidget* popup = QApplication::activePopupWidget())
                window = popup->windowHandle();
            if (type == QEvent::MouseButtonPress && !pressedIn_)
                pressedIn_ = window;
            if (buttons == Qt::NoButton)
                pressedIn_ = nullptr;
            if (!window)
                return;
            if (type == QEvent::MouseButtonPress)
                activateOnPress(window);
            qt_handleMouseEvent(window, window->mapFromGlobal(global), global, buttons, button,
                                type, modifiers, int(timestamp + shift));
        };
    } else if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        held.apply = applyKey(static_cast<const QKeyEvent&>(*event));
    } else if (type == QEvent::Wheel) {
        held.apply = applyWheel(static_cast<const QWheelEvent&>(*event));
    } else {
        held.apply = sendAgain(receiver, event);
    }
    held_.push_back(std::move(held));
}
