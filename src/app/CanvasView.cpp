#include "CanvasView.h"

#include <QPaintEvent>
#include <QPainter>

namespace {
// About one frame of a fast display: presenting more often costs time and shows nothing more.
constexpr qint64 presentIntervalNs = 8'000'000;
} // namespace

CanvasView::CanvasView(RasterCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    canvas_.setPaintedListener([this](const QRect& rect) { painted(rect); });
    sincePresent_.start();
}

void CanvasView::setAfterPresent(std::function<void()> afterPresent) {
    afterPresent_ = std::move(afterPresent);
}

void CanvasView::painted(const QRect& rect) {
    dirty_ = dirty_.united(rect);
    if (sincePresent_.nsecsElapsed() >= presentIntervalNs) {
        present();
        return;
    }
    // Whatever is not presented by a running command shows once the event loop runs again.
    if (!flushQueued_) {
        flushQueued_ = true;
        QMetaObject::invokeMethod(
            this, [this] { present(); }, Qt::QueuedConnection);
    }
}

void CanvasView::present() {
    flushQueued_ = false;
    sincePresent_.restart();
    if (dirty_.isEmpty())
        return;
    const QRect rect = dirty_.intersected(this->rect());
    dirty_ = QRect();
    if (!rect.isEmpty() && isVisible())
        repaint(rect);
    if (afterPresent_)
        afterPresent_();
}

void CanvasView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect rect = event->rect();
    painter.drawImage(rect, canvas_.image(), rect);
}
