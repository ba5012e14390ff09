// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/countedCalls.h"

#include <algorithm>

// Wraps a canvas, a random source and controls so that calls which change them are numbered before
// they are forwarded. Wrappers given the same CallCount share one sequence, so a single number
// marks a point in the run across all of them. The tick comes first in each counted method: when
// it throws, neither the kept state nor the target has been changed by that call.
void CallCount::tick() {
    // With a limit of 2 the first two calls pass and the third throws, leaving calls at 2; a limit
    // of 0 stops the very first call.
    if (limit >= 0 && calls >= limit)
        throw CallLimitReached{};
    ++calls;
}

void applyDrawingState(Canvas& canvas, const DrawingState& state) {
    canvas.setUnit(state.unit);
    canvas.setPenWidth(state.penWidth);
    canvas.setFillStyle(state.fillStyle);
    canvas.setFillColor(state.fillColour);
}

void CountedCanvas::setUnit(Unit unit) {
    count_.tick();
    state_.unit = unit;
    target_.setUnit(unit);
}

float CountedCanvas::canvasWidth() const {
    if (width_ < 0)
        return target_.canvasWidth();
    // A reported width is held in pixels, so for any other unit it is scaled by 15: 400 is
    // returned as 6000.
    return state_.unit == Unit::Pixel ? width_ : width_ * 15;
}

void CountedCanvas::setPenWidth(std::int16_t width) {
    count_.tick();
    state_.penWidth = width;
    target_.setPenWidth(width);
}

bool CountedCanvas::isLeftOut(double left, double top, double right, double bottom) {
    // The areas are in pixels, so coordinates in another unit cannot be compared with them and the
    // primitive is drawn.
    if (culled_.empty() || state_.unit != Unit::Pixel) {
        ++drawn_;
        return false;
    }
    // Wide enough for the widest pen, its caps, and rounding at any pixel ratio.
    const double margin = std::max<int>(state_.penWidth, 1) + 3;
    // With pen width 1 the margin is 4, so a circle at (100, 100) with radius 1 needs 95 to 105
    // covered on both axes.
    const QRectF bounds(QPointF(left - margin, top - margin),
                        QPointF(right + margin, bottom + margin));
    // One area must hold the whole bounds; a primitive covered only by two areas together is still
    // drawn.
    const bool inside = std::any_of(culled_.begin(), culled_.end(),
                                    [&](const QRectF& area) { return area.contains(bounds); });
    if (inside)
        ++leftOut_;
    else
        ++drawn_;
    return inside;
}

void CountedCanvas::drawLine(float x1, float y1, float x2, float y2, std::optional<Colour> colour) {
    // Counted even when the line is then left out, so culling does not shift the numbers of later
    // calls.
    count_.tick();
    if (!isLeftOut(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)))
        target_.drawLine(x1, y1, x2, y2, colour);
}

void CountedCanvas::drawCircle(float x, float y, float radius, std::optional<Colour> colour) {
    count_.tick();
    // A negative radius would turn the bounds inside out, so its size is used for them while the
    // target gets the value as given.
    const double r = std::abs(radius);
    if (!isLeftOut(x - r, y - r, x + r, y + r))
        target_.drawCircle(x, y, radius, colour);
}

void CountedCanvas::setFillStyle(FillStyle style) {
    count_.tick();
    state_.fillStyle = style;
    target_.setFillStyle(style);
}

void CountedCanvas::setFillColor(Colour colour) {
    count_.tick();
    state_.fillColour = colour;
    target_.setFillColor(colour);
}

float CountedRandom::next() {
    // A draw counts as a change because it moves the source on to its next number.
    count_.tick();
    return target_.next();
}

void CountedRandom::reseed(double value) {
    count_.tick();
    target_.reseed(value);
}

void CountedControls::setVisible(const QString& control, bool shown) {
    count_.tick();
    target_.setVisible(control, shown);
}

void CountedControls::setPosition(const QString& label, float left, float top) {
    count_.tick();
    target_.setPosition(label, left, top);
}

QString CountedControls::getText(const QString& textBox) const {
    return target_.getText(textBox);
}

std::function<QString()> CountedControls::textReader(const QString& textBox) const {
    return target_.textReader(textBox);
}

void CountedControls::setText(const QString& textBox, const QString& text) {
    count_.tick();
    target_.setText(textBox, text);
}

bool CountedControls::isSelected(const QString& optionButton) const {
    return target_.isSelected(optionButton);
}

void CountedControls::select(const QString& optionButton) {
    count_.tick();
    target_.select(optionButton);
}

std::int16_t CountedControls::scrollValue(const QString& scrollBar) const {
    return target_.scrollValue(scrollBar);
}

void CountedControls::closeWindow() {
    target_.closeWindow();
}
