// SPDX-License-Identifier: GPL-3.0-or-later

#include "CanvasView.h"

#include "view/pauseNotice.h"
#include "view/presentPacing.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

CanvasView::CanvasView(RasterCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The image covers every pixel of the view: nothing beneath needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.setPaintedListener([this] { painted(); });
    sincePresent_.start();
}

void CanvasView::setAfterPresent(std::function<void()> afterPresent) {
    afterPresent_ = std::move(afterPresent);
}

void CanvasView::painted() {
    if (sincePresent_.nsecsElapsed() >= presentInterval_) {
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

void CanvasView::showPauseNotice(bool shown) {
    if (shown == pauseNoticeShown_)
        return;
    pauseNoticeShown_ = shown;
    update(pauseNoticeArea());
}

void CanvasView::present() {
    flushQueued_ = false;
    QElapsedTimer cost;
    cost.start();
    // Drawing outside the view is kept in the image and shows when the window grows.
    const QRegion region = (canvas_.takePainted() & rect()) - coveredByControls();
    if (!region.isEmpty() && isVisible()) {
        repaint(region);
        // A present with nothing to show costs nothing and leaves the pace as it was.
        presentInterval_ = presentIntervalNs(cost.nsecsElapsed(), screen()->refreshRate());
    }
    if (afterPresent_)
        afterPresent_();
    // The interval counts from the end of a present (and of a pause it served), so presenting
    // never takes the place of drawing however long the window system keeps it.
    sincePresent_.restart();
}

QRegion CanvasView::coveredByControls() {
    // Drawing under a control that paints its whole rectangle cannot be seen: repainting it would
    // only repaint the control. The controls above the view are its later siblings. They seldom
    // change, so the region is built again only when their rectangles do.
    std::vector<QRect> rects;
    if (const QWidget* parent = parentWidget()) {
        bool above = false;
        for (const QObject* child : parent->children()) {
            if (child == this) {
                above = true;
                continue;
            }
            const auto* control = qobject_cast<const QWidget*>(child);
            if (above && control && control->isVisible() &&
                (control->autoFillBackground() || control->testAttribute(Qt::WA_OpaquePaintEvent)))
                rects.push_back(control->geometry().translated(-pos()));
        }
    }
    if (rects != coveringRects_) {
        coveringRects_ = std::move(rects);
        covered_ = QRegion();
        for (const QRect& rect : coveringRects_)
            covered_ += rect;
    }
    return covered_;
}

void CanvasView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QImage& image = canvas_.image();
    const QRegion inImage = event->region() & QRect(QPoint(0, 0), canvas_.imageSize());
    // The image has the window's device pixel ratio. Painted in device pixels, each of its pixels
    // is copied as it is, the fastest way at any ratio.
    const qreal ratio = image.devicePixelRatio();
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    for (const QRect& rect : inImage) {
        const QRectF device(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio);
        painter.drawImage(device, image, device);
    }
    painter.restore();
    // Beyond the largest screen the image ends; nothing but the background is drawn there.
    for (const QRect& rect : event->region() - inImage)
        painter.fillRect(rect, canvas_.backgroundColour());
    // Over the image, never into it, nor into a picture saved or copied.
    paintPauseNotice(painter, *this);
    paintStepOverlay(painter, showsOverlays() ? stepOverlay_ : nullptr, rect());
}
