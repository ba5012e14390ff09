// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Canvas.h"
#include "Controls.h"
#include "RandomSource.h"

#include <QRectF>
#include <cstdint>
#include <vector>

// The calls a run makes that change something: to the canvas (drawing and its state), the random
// source, and the controls' texts and captions. Counted while the run is live, they tell exactly
// how far a stopped run got; played again with a limit, the run ends before the call after it.
struct CallCount {
    std::int64_t calls = 0;
    std::int64_t limit = -1; // none
    void tick();
};
// Thrown at the call past the limit.
struct CallLimitReached {};

// The canvas's drawing state as the calls set it.
struct DrawingState {
    Unit unit = Unit::Pixel;
    std::int16_t penWidth = 1;
    FillStyle fillStyle = FillStyle::Transparent;
    Colour fillColour = 0;
};
void applyDrawingState(Canvas& canvas, const DrawingState& state);

// Forwards to a canvas, counting. For a run played again it can also report the width the live
// run read, keep the drawing state, and leave out primitives that fall wholly inside areas a
// later run paints over (in pixels).
class CountedCanvas final : public Canvas {
  public:
    CountedCanvas(Canvas& target, CallCount& count) : target_(target), count_(count) {}

    void setReportedWidth(float width) { width_ = width; }
    void setCulled(std::vector<QRectF> areas) { culled_ = std::move(areas); }
    const DrawingState& state() const { return state_; }
    void setState(const DrawingState& state) { state_ = state; }
    // Primitives drawn and left out, for the benchmark.
    std::int64_t drawn() const { return drawn_; }
    std::int64_t leftOut() const { return leftOut_; }

    void setUnit(Unit unit) override;
    float canvasWidth() const override;
    void setPenWidth(std::int16_t width) override;
    void drawLine(float x1, float y1, float x2, float y2,
                  std::optional<Colour> colour = std::nullopt) override;
    void drawCircle(float x, float y, float radius,
                    std::optional<Colour> colour = std::nullopt) override;
    void setFillStyle(FillStyle style) override;
    void setFillColor(Colour colour) override;

  private:
    bool isLeftOut(double left, double top, double right, double bottom);

    Canvas& target_;
    CallCount& count_;
    float width_ = -1;
    std::vector<QRectF> culled_;
    DrawingState state_;
    std::int64_t drawn_ = 0;
    std::int64_t leftOut_ = 0;
};

class CountedRandom final : public RandomSource {
  public:
    CountedRandom(RandomSource& target, CallCount& count) : target_(target), count_(count) {}
    float next() override;
    void reseed(double value) override;

  private:
    RandomSource& target_;
    CallCount& count_;
};

// Counts the writes; reads are passed on as they are.
class CountedControls final : public Controls {
  public:
    CountedControls(Controls& target, CallCount& count) : target_(target), count_(count) {}

    void setVisible(const QString& control, bool shown) override;
    void setPosition(const QString& label, float left, float top) override;
    QString getText(const QString& textBox) const override;
    std::function<QString()> textReader(const QString& textBox) const override;
    void setText(const QString& textBox, const QString& text) override;
    bool isSelected(const QString& optionButton) const override;
    void select(const QString& optionButton) override;
    std::int16_t scrollValue(const QString& scrollBar) const override;
    void closeWindow() override;

  private:
    Controls& target_;
    CallCount& count_;
};
