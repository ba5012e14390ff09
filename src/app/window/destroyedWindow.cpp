// SPDX-License-Identifier: GPL-3.0-or-later

#include "destroyedWindow.h"

#ifdef LUMIWEAVE_XCB

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <xcb/xproto.h>

namespace {

// Watches the X11 events for the destruction of one window. A child of the window: it goes
// with it.
class DestroyWatch final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

  public:
    explicit DestroyWatch(QWidget& window) : QObject(&window), window_(&window) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t" || !window_)
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
            return false;
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        if (!window_->testAttribute(Qt::WA_WState_Created) ||
            destroyed->window != static_cast<xcb_window_t>(window_->winId()))
            return false;
        // Not from inside the window system's event handling: the window may unwind a run.
        QMetaObject::invokeMethod(window_, &QWidget::close, Qt::QueuedConnection);
        return false;
    }

  private:
    QPointer<QWidget> window_;
};

} // namespace

void closeWhenDestroyedByOthers(QWidget& window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    QCoreApplication::instance()->installNativeEventFilter(new DestroyWatch(window));
}

#include "destroyedWindow.moc"

#else

// Other window systems tell a program when they close its window.
void closeWhenDestroyedByOthers(QWidget&) {}

#endif
