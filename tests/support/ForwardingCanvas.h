// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Canvas.h"

#include <initializer_list>
#include <vector>

// Hands every call on to the canvases it is given, in their order; the first answers canvasWidth.
// Given a raster canvas and a recording one, a run draws a real image while it is recorded. A
// canvas derived from it watches what passes by overriding drew() or canvasWidth().
class ForwardingCanvas : public Canvas {
  public:
    ForwardingCanvas(std::initializer_list<Canvas*> targets) {
        for (Canvas* target : targets)
            if (target)
                targets_.push_back(target);
    }

    void setUnit(Unit unit) override {
        for (Canvas* target : targets_)
            target->setUnit(unit);
    }
    float canvasWidth() const override { return targets_.front()->canvasWidth(); }
    void setPenWidth(std::int16_t width) override {
        for (Canvas* target : targets_)
            target->setPenWidth(width);
    }
    void drawLine(float x1, float y1, float x2, float y2,
                  std::optional<Colour> colour = std::nullopt) override {
        for (Canvas* target : targets_)
            target->drawLine(x1, y1, x2, y2, colour);
        drew();
    }
    void drawCircle(float x, float y, float radius,
                    std::optional<Colour> colour = std::nullopt) override {
        for (Canvas* target : targets_)
            target->drawCircle(x, y, radius, colour);
        drew();
    }
    void setFillStyle(FillStyle style) override {
        for (Canvas* target : targets_)
            target->setFillStyle(style);
    }
    void setFillColor(Colour colour) override {
        for (Canvas* target : targets_)
            target->setFillColor(colour);
    }

  protected:
    // After every line and circle has been handed on.
    virtual void drew() {}

  private:
    std::vector<Canvas*> targets_;
};
