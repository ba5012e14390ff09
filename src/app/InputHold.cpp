// SPDX-License-Identifier: GPL-3.0-or-later

#include "InputHold.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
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

// Which receivers input of a type may reach first: a top-level window, before any widget sees
// it; or, for input the toolkit delivers straight to a widget or an action (typed text composed
// by an input method, shortcuts decided before the key reaches the window, drag and drop), any.
Reaches inputReaches(QEvent::Type type) {
    if (isTouchOrTablet(type))
        return Reaches::Window;
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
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

std::function<void()> sendAgain(QObject* receiver, QEvent* event) {
    QPointer<QObject> target(receiver);
    std::shared_ptr<QEvent> copy(event->clone());
    return [target, copy] {
        if (target)
            QCoreApplication::sendEvent(target, copy.get());
    };
}

std::function<void()> sendMouseAgain(QObject* receiver, const QMouseEvent& e) {
    QPointer<QObject> target(receiver);
    return [target, type = e.type(), position = e.position(), scene = e.scenePosition(),
            global = e.globalPosition(), button = e.button(), buttons = e.buttons(),
            modifiers = e.modifiers(), device = QPointer(e.pointingDevice()),
            timestamp = e.timestamp()] {
        if (!target)
            return;
        QMouseEvent again(type, position, scene, global, button, buttons, modifiers,
                          device ? device.get() : QPointingDevice::primaryPointingDevice());
        again.setTimestamp(timestamp);
        QCoreApplication::sendEvent(target, &again);
    };
}

std::function<void()> sendWheelAgain(QObject* receiver, const QWheelEvent& e) {
    QPointer<QObject> target(receiver);
    return [target, position = e.position(), global = e.globalPosition(), pixels = e.pixelDelta(),
            angle = e.angleDelta(), buttons = e.buttons(), modifiers = e.modifiers(),
            phase = e.phase(), inverted = e.inverted(), device = QPointer(e.pointingDevice()),
            timestamp = e.timestamp()] {
        if (!target)
            return;
        QWheelEvent again(position, global, pixels, angle, buttons, modifiers, phase, inverted,
                          Qt::MouseEventNotSynthesized,
                          device ? device.get() : QPointingDevice::primaryPointingDevice());
        again.setTimestamp(timestamp);
        QCoreApplication::sendEvent(target, &again);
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

void InputHold::apply() {
    if (holding_) {
        holding_ = false;
        QCoreApplication::instance()->removeEventFilter(this);
    }
    // One at a time from the front: an applied click on "Start" runs the next run in here, and
    // that run holds new input behind what still waits, then applies it all.
    while (!held_.empty()) {
        const std::function<void()> next = std::move(held_.front());
        held_.pop_front();
        next();
    }
}

void InputHold::discard() {
    if (holding_) {
        holding_ = false;
        QCoreApplication::instance()->removeEventFilter(this);
    }
    held_.clear();
}

bool InputHold::eventFilter(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    const Reaches reaches = inputReaches(type);
    const bool input =
        reaches == Reaches::Anything || (reaches == Reaches::Window && receiver->isWindowType());
    if (!input)
        return false;
    switch (rules_ ? rules_(receiver, event) : Verdict::Hold) {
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
    std::function<void()> apply;
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
        type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove) {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        // The second press of a double click reaches the widgets as the double click alone,
        // which the toolkit sends right after it.
        if (mouse.flags().testFlag(Qt::MouseEventCreatedDoubleClick))
            return;
        apply = sendMouseAgain(receiver, mouse);
    } else if (type == QEvent::Wheel) {
        apply = sendWheelAgain(receiver, static_cast<const QWheelEvent&>(*event));
    } else {
        apply = sendAgain(receiver, event);
    }
    held_.push_back(std::move(apply));
}
