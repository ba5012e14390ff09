// SPDX-License-Identifier: GPL-3.0-or-later

#include "RasterCanvas.h"

#include "colours.h"
#include "systemColours.h"

#include <QPen>
#include <algorithm>
#include <cmath>

namespace {

constexpr double twipsPerPixel = 15.0;

// An image of size program pixels at devicePixelRatio, filled with colour. A QPainter opened on
// it draws in program pixels.
QImage deviceImage(QSize size, qreal devicePixelRatio, const QColor& colour) {
    const QSize devicePixels(static_cast<int>(std::ceil(size.width() * devicePixelRatio)),
                             static_cast<int>(std::ceil(size.height() * devicePixelRatio)));
    QImage image(devicePixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(colour);
    return image;
}

} // namespace

RasterCanvas::RasterCanvas(QSize size, Colour background, qreal devicePixelRatio)
    : image_(deviceImage(size, devicePixelRatio, resolveColour(background))), imageSize_(size),
      clientSize_(size), foreground_(buttonShadow), background_(background), paintedTiles_(size) {
    painter_ = std::make_unique<QPainter>(&image_);
}

RasterCanvas::~RasterCanvas() {
    painter_->end();
}

void RasterCanvas::setUnit(Unit unit) {
    unit_ = unit;
}

double RasterCanvas::pixelsPerUnit() const {
    return unit_ == Unit::Twip ? 1.0 / twipsPerPixel : 1.0;
}

float RasterCanvas::canvasWidth() const {
    return static_cast<float>(clientSize_.width() / pixelsPerUnit());
}

void RasterCanvas::setPenWidth(std::int16_t width) {
    penWidth_ = std::max<int>(width, 1);
}

void RasterCanvas::setFillStyle(FillStyle style) {
    fillStyle_ = style;
}

void RasterCanvas::setFillColor(Colour colour) {
    fillColour_ = colour;
}

void RasterCanvas::preparePen(std::optional<Colour> colour) {
    // Square caps, Qt's default, so that even a line far shorter than a pixel paints one.
    QPen pen(resolveColour(colour.value_or(foreground_)), penWidth_, Qt::SolidLine, Qt::SquareCap,
             Qt::MiterJoin);
    painter_->setPen(pen);
}

void RasterCanvas::drawLine(float x1, float y1, float x2, float y2, std::optional<Colour> colour) {
    if (drawingHeld_)
        return;
    const double scale = pixelsPerUnit();
    const QPointF from(x1 * scale, y1 * scale);
    const QPointF to(x2 * scale, y2 * scale);
    if (!fillStraightLine(from, to, colour)) {
        preparePen(colour);
        painter_->drawLine(from, to);
    }
    painted(std::min(from.x(), to.x()), std::min(from.y(), to.y()), std::max(from.x(), to.x()),
            std::max(from.y(), to.y()));
}

bool RasterCanvas::fillStraightLine(QPointF from, QPointF to, std::optional<Colour> colour) {
    // At a fractional ratio (1.5) Qt's aliased pen covers one or two device rows by where a line
    // falls, so the chart's grid lines differ in weight. Such a line is given round(width x ratio)
    // rows (at least one), centred where Qt centres it, its square caps as long as Qt's.
    const double ratio = image_.devicePixelRatio();
    const bool horizontal = from.y() == to.y();
    if (ratio == std::floor(ratio) || (!horizontal && from.x() != to.x()))
        return false;
    const double width = penWidth_ * ratio;
    const long thickness = std::max(1L, std::lround(width));
    // Along the line: its ends and square caps; across: thickness rows about its middle.
    const double along0 = (horizontal ? std::min(from.x(), to.x()) : std::min(from.y(), to.y()));
    const double along1 = (horizontal ? std::max(from.x(), to.x()) : std::max(from.y(), to.y()));
    const long start = std::lround(along0 * ratio - width / 2);
    const long end = std::max(start + 1, std::lround(along1 * ratio + width / 2));
    const double middle = (horizontal ? from.y() : from.x()) * ratio;
    long across = std::lround(middle - thickness / 2.0);
    long rows = thickness;
    // A region is cleared with lines of the background, one program row after the next. At 1.25
    // four rows of one device row each would leave every fifth device row as it was: a clearing
    // line covers the device rows its program row covers as well, so consecutive lines leave none.
    if (colour == backgroundGrey) {
        const long first = std::min(across, std::lround(middle - width / 2));
        rows = std::max(across + thickness, std::lround(middle + width / 2)) - first;
        across = first;
    }
    const QRectF device = horizontal ? QRectF(start, across, end - start, rows)
                                     : QRectF(across, start, rows, end - start);
    // The painter draws in the program's pixels; these edges lie on device pixels' edges.
    painter_->fillRect(QRectF(device.topLeft() / ratio, device.size() / ratio),
                       resolveColour(colour.value_or(foreground_)));
    return true;
}

void RasterCanvas::drawCircle(float x, float y, float radius, std::optional<Colour> colour) {
    if (drawingHeld_)
        return;
    const double scale = pixelsPerUnit();
    const QPointF centre(x * scale, y * scale);
    // QPainter draws a negative radius as its size; the painted bounds must agree.
    const double r = std::abs(radius * scale);
    preparePen(colour);
    if (fillStyle_ == FillStyle::Solid)
        painter_->setBrush(resolveColour(fillColour_));
    else
        painter_->setBrush(Qt::NoBrush);
    painter_->drawEllipse(centre, r, r);
    painted(centre.x() - r, centre.y() - r, centre.x() + r, centre.y() + r);
}

void RasterCanvas::painted(double left, double top, double right, double bottom) {
    if (!paintedListener_)
        return;
    // Far outside the image nothing is painted; the clamp keeps the conversion to int defined,
    // a NaN included (its comparisons are false). Truncation is within a pixel of rounding
    // outwards, which the margin covers.
    const auto pixel = [](double v) {
        return static_cast<int>(v < 1e6 ? (v > -1e6 ? v : -1e6) : 1e6);
    };
    const int margin = penWidth_ + 3;
    paintedTiles_.mark(pixel(left) - margin, pixel(top) - margin, pixel(right) + margin,
                       pixel(bottom) + margin);
    constexpr int tellEvery = 32;
    if (!toldSinceTaken_ || ++untold_ >= tellEvery) {
        toldSinceTaken_ = true;
        untold_ = 0;
        paintedListener_();
    }
}

QRegion RasterCanvas::takePainted() {
    toldSinceTaken_ = false;
    return paintedTiles_.take();
}

QColor RasterCanvas::backgroundColour() const {
    return resolveColour(background_);
}

void RasterCanvas::setClientSize(QSize size) {
    clientSize_ = size;
}

void RasterCanvas::resizeImage(QSize size, qreal devicePixelRatio) {
    if (size == imageSize_ && devicePixelRatio == image_.devicePixelRatio())
        return;
    painter_->end();
    QImage resized = deviceImage(size, devicePixelRatio, resolveColour(background_));
    {
        // Both images map to the program's pixels; at another ratio the kept picture is scaled.
        QPainter copy(&resized);
        copy.setCompositionMode(QPainter::CompositionMode_Source);
        copy.drawImage(0, 0, image_);
    }
    image_ = std::move(resized);
    imageSize_ = size;
    painter_->begin(&image_);
    paintedTiles_.resize(size);
}

void RasterCanvas::wipe(const std::function<void(QPainter&)>& beneath) {
    painter_->end();
    image_.fill(resolveColour(background_));
    painter_->begin(&image_);
    paintedTiles_.mark(0, 0, imageSize_.width() - 1, imageSize_.height() - 1);
    if (beneath) {
        painter_->save();
        beneath(*painter_);
        painter_->restore();
    }
}

void RasterCanvas::setPaintedListener(std::function<void()> listener) {
    paintedListener_ = std::move(listener);
}
