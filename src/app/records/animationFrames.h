// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/runTimeline.h"

#include <QRectF>
#include <QSizeF>
#include <cstdint>
#include <vector>

// How an animation of a run is timed. The live run's clock is its delays (as long as the record's
// slowdown makes them) plus its drawing, counted per primitive; the animation shows the picture as
// it stood at every 1/framesPerSecond of its own time, which is the live time divided by speed.
struct AnimationTiming {
    double speed = 1; // 0.5: half as fast as live
    int framesPerSecond = 20;
    // What a primitive costs a live run, drawn and presented (the default run: 0.06 s for its
    // 105,000 primitives, the window's presents included).
    double secondsPerPrimitive = 0.55e-6;
};
// The last frame stays this long before the animation starts again.
inline constexpr int lastFrameCentiseconds = 300;

// One frame: the picture after the first `primitives` primitives of the run, shown for delay
// hundredths of a second; changed bounds (the program's pixels) what those since the frame before
// may have touched.
struct PlannedFrame {
    std::int64_t primitives = 0;
    int centiseconds = 0;
    QRectF changed;
};

// The frames of a run: the first is the picture before it, the last the whole run. A stretch with
// nothing drawn (a delay) is one frame that lasts as long; a frame where the run drew is taken at
// each tick of the animation's clock.
std::vector<PlannedFrame> planFrames(const RunTimeline& timeline, const AnimationTiming& timing);

// The animation's length in seconds, the last frame's hold included.
double animationSeconds(const std::vector<PlannedFrame>& frames);
// A guess at the file's size for a picture of extent (the program's pixels) at pixelRatio device
// pixels to each: every frame's changed area, at what such areas take in the file.
double estimatedBytes(const std::vector<PlannedFrame>& frames, QSizeF extent, double pixelRatio);
