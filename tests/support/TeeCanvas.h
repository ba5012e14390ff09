// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "surface/Canvas.h"

// Hands every call on to two canvases, so that a run draws into a real image while a second
// canvas (a recording one) watches. The width is the first canvas's.
class TeeCanvas final : public Canvas {
  public:
    TeeCanvas(Canvas& first, Canvas& second) : first_(first), second_(second) {}

    void setUnit(Unit unit) override {
        first_.setUnit(unit);
        second_.setUnit(unit);
    }
    float canvasWidth() const override { return first_.canvasWidth(); }
    void setPenWidth(std::int16_t width) override {
        first_.setPenWidth(width);
        second_.setPenWidth(width);
    }
    void drawLine(float x1, float y1, float x2, float y2,
                  std::optional<Colour> colour = std::nullopt) override {
        first_.drawLine(x1, y1, x2, y2, colour);
        second_.drawLine(x1, y1, x2, y2, colour);
    }
    void drawCircle(float x, float y, float radius,
                    std::optional<Colour> colour = std::nullopt) override {
        first_.drawCircle(x, y, radius, colour);
        second_.drawCircle(x, y, radius, colour);
    }
    void setFillStyle(FillStyle style) override {
        first_.setFillStyle(style);
        second_.setFillStyle(style);
    }
    void setFillColor(Colour colour) override {
        first_.setFillColor(colour);
        second_.setFillColor(colour);
    }

  private:
    Canvas& first_;
    Canvas& second_;
};
