// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/animationFrames.h"

#include <algorithm>
#include <cmath>

namespace {

// Hundredths of a second from the start to a tick of the animation's clock, rounded so that
// rounding never adds up over the frames.
int centisecondsAt(std::int64_t tick, int framesPerSecond) {
    return static_cast<int>(std::llround(static_cast<double>(tick) * 100.0 / framesPerSecond));
}

} // namespace

std::vector<PlannedFrame> planFrames(const RunTimeline& timeline, const AnimationTiming& timing) {
    const double tickSeconds = timing.speed / timing.framesPerSecond; // of live time
    std::vector<PlannedFrame> frames{PlannedFrame{}};
    std::vector<std::int64_t> ticks{0};
    double now = 0;
    std::size_t nextWait = 0;
    const auto count = static_cast<std::int64_t>(timeline.primitives.size());
    for (std::int64_t i = 0; i < count; ++i) {
        while (nextWait < timeline.waits.size() && timeline.waits[nextWait].afterPrimitives <= i)
            now += timeline.waits[nextWait++].seconds;
        now += timing.secondsPerPrimitive;
        // The tick at which the live screen shows this primitive; never the first frame's.
        const auto tick = std::max<std::int64_t>(
            1, static_cast<std::int64_t>(std::ceil(now / tickSeconds - 1e-9)));
        if (tick > ticks.back()) {
            frames.push_back({i, 0, {}});
            ticks.push_back(tick);
        }
        PlannedFrame& frame = frames.back();
        frame.primitives = i + 1;
        frame.changed =
            frame.changed.isNull()
                ? timeline.primitives[static_cast<std::size_t>(i)]
                : frame.changed.united(timeline.primitives[static_cast<std::size_t>(i)]);
    }
    for (std::size_t f = 0; f + 1 < frames.size(); ++f)
        frames[f].centiseconds = centisecondsAt(ticks[f + 1], timing.framesPerSecond) -
                                 centisecondsAt(ticks[f], timing.framesPerSecond);
    frames.back().centiseconds = lastFrameCentiseconds;
    return frames;
}

double animationSeconds(const std::vector<PlannedFrame>& frames) {
    double centiseconds = 0;
    for (const PlannedFrame& frame : frames)
        centiseconds += frame.centiseconds;
    return centiseconds / 100;
}

double estimatedBytes(const std::vector<PlannedFrame>& frames, QSizeF extent, double pixelRatio) {
    // Measured on a default run and one at the slowest slowdown: the first picture (grey and
    // the prompt) packs to about a hundredth of a byte a pixel, and so does a changed rectangle,
    // mostly grey with lines; a frame's headers take some 30 bytes.
    const QRectF whole(QPointF(0, 0), extent);
    const double devicePixels = pixelRatio * pixelRatio;
    double bytes = 800 + whole.width() * whole.height() * devicePixels * 0.01;
    for (const PlannedFrame& frame : frames) {
        const QRectF changed = frame.changed & whole;
        bytes += 30 + changed.width() * changed.height() * devicePixels * 0.01;
    }
    return bytes;
}
