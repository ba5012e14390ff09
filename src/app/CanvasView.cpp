#include "CanvasView.h"

#include <QPaintEvent>
#include <QPainter>
#include <limits>

namespace {
// About one frame of a fast display: presenting more often costs time and shows nothing more.
constexpr qint64 presentIntervalNs = 8'000'000;
} // namespace

CanvasView::CanvasView(RasterCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The image covers every pixel of the view: nothing beneath needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.setPaintedListener([this](const QRect& rect) { painted(rect); });
    sincePresent_.start();
}

void CanvasView::setAfterPresent(std::function<void()> afterPresent) {
    afterPresent_ = std::move(afterPresent);
}

namespace {

qint64 area(const QRect& rect) {
    return qint64(rect.width()) * rect.height();
}

// Adds rect to the one dirty rectangle it grows least; an empty slot counts as growing by rect.
void addDirty(std::array<QRect, 4>& dirty, const QRect& rect) {
    // Most primitives land where earlier ones did since the last present.
    for (const QRect& known : dirty)
        if (known.contains(rect))
            return;
    std::size_t best = 0;
    qint64 bestGrowth = std::numeric_limits<qint64>::max();
    for (std::size_t i = 0; i < dirty.size(); ++i) {
        const qint64 growth =
            dirty[i].isEmpty() ? area(rect) : area(dirty[i].united(rect)) - area(dirty[i]);
        if (growth < bestGrowth) {
            bestGrowth = growth;
            best = i;
        }
    }
    dirty[best] = dirty[best].united(rect);
}

} // namespace

void CanvasView::painted(const QRect& rect) {
    addDirty(dirty_, rect);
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
    if (const QRect rest = canvas_.takeUnreported(); !rest.isEmpty())
        addDirty(dirty_, rest);
    // Drawing outside the view is kept in the image and shows when the window grows.
    QRegion region;
    for (QRect& rect : dirty_) {
        region += rect.intersected(this->rect());
        rect = QRect();
    }
    region -= coveredByControls();
    if (!region.isEmpty() && isVisible())
        repaint(region);
    if (afterPresent_)
        afterPresent_();
    // The interval counts from the end of a present, so presenting never takes the place of
    // drawing however long the window system keeps it.
    sincePresent_.restart();
}

QRegion CanvasView::coveredByControls() const {
    // Drawing under a control that paints its whole rectangle cannot be seen: repainting it would
    // only repaint the control. The controls above the view are its later siblings.
    QRegion covered;
    const QWidget* parent = parentWidget();
    if (!parent)
        return covered;
    bool above = false;
    for (const QObject* child : parent->children()) {
        if (child == this) {
            above = true;
            continue;
        }
        const auto* control = qobject_cast<const QWidget*>(child);
        if (above && control && control->isVisible() && control->autoFillBackground())
            covered += control->geometry();
    }
    return covered;
}

void CanvasView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& rect : event->region())
        painter.drawImage(rect, canvas_.image(), rect);
}
