// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/runTimeline.h"

#include "busyWork.h"
#include "records/replayControls.h"
#include "runPathSum.h"

#include <algorithm>

namespace {

// Keeps each primitive's bounds in pixels; draws nothing.
class MeasuringCanvas final : public Canvas {
  public:
    // Holds the timeline by reference, so the timeline has to outlive the canvas.
    MeasuringCanvas(RunTimeline& timeline, float width) : timeline_(timeline), width_(width) {}

    void setUnit(Unit unit) override { unit_ = unit; }
    // A pixel is 15 twips, so a width of 800 pixels reads as 12000 while the unit is Twip.
    float canvasWidth() const override { return unit_ == Unit::Twip ? width_ * 15 : width_; }
    // Widths below 1 are measured as 1, so even the thinnest line gets a margin.
    void setPenWidth(std::int16_t width) override { pen_ = std::max<int>(width, 1); }
    void drawLine(float x1, float y1, float x2, float y2, std::optional<Colour>) override {
        // A line may run in either direction; sorting its ends keeps the rectangle's width and
        // height from going negative.
        add(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
    }
    void drawCircle(float x, float y, float radius, std::optional<Colour>) override {
        add(x - radius, y - radius, x + radius, y + radius);
    }
    void setFillStyle(FillStyle) override {}
    void setFillColor(Colour) override {}

  private:
    // The margin is in pixels and is applied after scaling. In twips with pen 1, a line from x =
    // 1500 to 3000 becomes 100 to 200, then 98 to 202.
    void add(double left, double top, double right, double bottom) {
        const double scale = unit_ == Unit::Twip ? 1.0 / 15 : 1.0;
        const double margin = pen_ + 1.0;
        timeline_.primitives.emplace_back(QPointF(left * scale - margin, top * scale - margin),
                                          QPointF(right * scale + margin, bottom * scale + margin));
    }

    RunTimeline& timeline_;
    float width_;
    Unit unit_ = Unit::Twip;
    int pen_ = 1;
};

} // namespace

double RunTimeline::waitSeconds() const {
    double sum = 0;
    for (const Wait& wait : waits)
        sum += wait.seconds;
    return sum;
}

RunTimeline runTimeline(const RecordedRun& run) {
    RunTimeline timeline;
    // Room set aside to avoid repeated reallocation, not a limit.
    timeline.primitives.reserve(110000);
    MeasuringCanvas canvas(timeline, run.canvasWidth);
    ReplayControls controls;
    controls.setSettings(run.settings);
    SeededRandom random;
    random.setState(run.randomState);
    RunContext ctx{
        canvas, controls, random, [&timeline](std::int64_t steps) {
            // A delay of no steps leaves no entry in waits.
            if (steps <= 0)
                return;
            const double seconds = std::chrono::duration<double>(steps * delayStepDuration).count();
            // The count so far places the wait: with 40 primitives stored it is filed under 40,
            // and another delay before the 41st finds the same count and is added to it. 0 means
            // before the first primitive.
            const auto drawn = static_cast<std::int64_t>(timeline.primitives.size());
            // Two delays with nothing drawn between them are one wait.
            if (!timeline.waits.empty() && timeline.waits.back().afterPrimitives == drawn)
                timeline.waits.back().seconds += seconds;
            else
                timeline.waits.push_back({drawn, seconds});
        }};
    // The outcome isn't needed: the canvas and the delay callback fill the timeline while the run
    // computes.
    runPathSum(ctx);
    return timeline;
}
