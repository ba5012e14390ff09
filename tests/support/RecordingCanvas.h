// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

// A canvas that keeps every call with its arguments and the drawing state in force at the call.
class RecordingCanvas final : public Canvas {
  public:
    enum class Op { SetUnit, SetPenWidth, DrawLine, DrawCircle, SetFillStyle, SetFillColor };

    struct State {
        Unit unit = Unit::Twip;
        int penWidth = 1;
        FillStyle fillStyle = FillStyle::Transparent;
        Colour fillColour = 0;
    };

    struct Call {
        Op op;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0; // a line's ends; a circle's centre in x1, y1
        float radius = 0;
        std::optional<Colour> colour{}; // of a line or circle; the new fill colour for SetFillColor
        State state{};                  // after the call
    };

    void setUnit(Unit unit) override {
        state_.unit = unit;
        record({Op::SetUnit});
    }
    float canvasWidth() const override { return width; }
    void setPenWidth(std::int16_t w) override {
        state_.penWidth = w;
        record({Op::SetPenWidth});
    }
    void drawLine(float x1, float y1, float x2, float y2,
                  std::optional<Colour> colour = std::nullopt) override {
        record({Op::DrawLine, x1, y1, x2, y2, 0, colour});
    }
    void drawCircle(float x, float y, float radius,
                    std::optional<Colour> colour = std::nullopt) override {
        record({Op::DrawCircle, x, y, 0, 0, radius, colour});
    }
    void setFillStyle(FillStyle style) override {
        state_.fillStyle = style;
        record({Op::SetFillStyle});
    }
    void setFillColor(Colour colour) override {
        state_.fillColour = colour;
        record({Op::SetFillColor, 0, 0, 0, 0, 0, colour});
    }

    const State& state() const { return state_; }
    void clear() { calls.clear(); }

    // How many lines and circles it holds.
    int primitives() const {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const Call& c) {
            return c.op == Op::DrawLine || c.op == Op::DrawCircle;
        }));
    }
    std::vector<Call> lines() const { return only(Op::DrawLine); }
    std::vector<Call> circles() const { return only(Op::DrawCircle); }
    std::vector<Call> only(Op op) const {
        std::vector<Call> result;
        for (const Call& call : calls)
            if (call.op == op)
                result.push_back(call);
        return result;
    }

    // Whether every coordinate and radius the canvas was given is a finite number.
    bool allFinite() const {
        for (const Call& c : calls)
            for (const float v : {c.x1, c.y1, c.x2, c.y2, c.radius})
                if (!std::isfinite(v))
                    return false;
        return true;
    }

    float width = 1024; // what canvasWidth reports
    std::vector<Call> calls;

  private:
    void record(Call call) {
        call.state = state_;
        calls.push_back(call);
    }

    State state_;
};
