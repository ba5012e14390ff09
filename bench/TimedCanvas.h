// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "surface/Canvas.h"

#include <chrono>
#include <vector>

// Forwards every call to another canvas and notes when each line or circle was finished.
class TimedCanvas final : public Canvas {
  public:
    using Clock = std::chrono::steady_clock;

    explicit TimedCanvas(Canvas& target) : target_(target) { stamps.reserve(1 << 20); }

    void setUnit(Unit unit) override { target_.setUnit(unit); }
    float canvasWidth() const override { return target_.canvasWidth(); }
    void setPenWidth(std::int16_t width) override { target_.setPenWidth(width); }
    void drawLine(float x1, float y1, float x2, float y2,
                  std::optional<Colour> colour = std::nullopt) override {
        target_.drawLine(x1, y1, x2, y2, colour);
        stamps.push_back(Clock::now());
    }
    void drawCircle(float x, float y, float radius,
                    std::optional<Colour> colour = std::nullopt) override {
        target_.drawCircle(x, y, radius, colour);
        stamps.push_back(Clock::now());
    }
    void setFillStyle(FillStyle style) override { target_.setFillStyle(style); }
    void setFillColor(Colour colour) override { target_.setFillColor(colour); }

    std::vector<Clock::time_point> stamps;

  private:
    Canvas& target_;
};
