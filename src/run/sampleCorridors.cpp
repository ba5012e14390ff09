// SPDX-License-Identifier: GPL-3.0-or-later

#include "run/sampleCorridors.h"

#include "run/arrowChains.h"
#include "run/barChart.h"
#include "surface/controlNames.h"
#include "surface/numberText.h"

#include <cmath>

namespace {

constexpr Colour black = Canvas::rgb(0, 0, 0);

double jitterFrom(float r) {
    return 3 * std::floor(10 * static_cast<double>(r));
}

void drawSegment(Canvas& canvas, double x1, double y1, double x2, double y2) {
    canvas.drawLine(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                    static_cast<float>(y2), black);
}

void measureSegment(RunState& s, double toX, double toY) {
    const double dx = s.pointX - toX;
    const double dy = s.pointY - toY;
    s.pathLength += std::sqrt(dx * dx + dy * dy);
    s.horizontalLength += std::sqrt(dx * dx);
}

void samplePath(RunContext& ctx, RunState& s) {
    Canvas& canvas = ctx.canvas;
    s.stepX = (s.detectorX - s.sourceX) / s.segmentCount;
    s.jitter = jitterFrom(ctx.random.next());
    s.kinkX = s.sourceX + s.stepX + s.jitter;
    s.pointX = s.sourceX;
    s.pointY = s.sourceY;
    s.pathLength = 0;
    s.horizontalLength = 0;

    for (int i = 2; i <= s.segmentCount; ++i) {
        s.jitter = jitterFrom(ctx.random.next()); // for the next kink
        ctx.random.reseed(1);
        const double m = std::floor(100 * static_cast<double>(ctx.random.next()));
        s.kinkY = s.sourceY + s.spreadFactor * (50 - m);
        drawSegment(canvas, s.pointX, s.pointY, s.kinkX, s.kinkY);
        measureSegment(s, s.kinkX, s.kinkY);
        s.pointY = s.kinkY;
        s.pointX = s.kinkX;
        s.kinkX = s.sourceX + i * s.stepX + s.jitter;
        ctx.busyWait(kinkDelaySteps(s.delayCount));
    }

    canvas.setPenWidth(1);
    drawSegment(canvas, s.pointX, s.pointY, s.detectorX, s.detectorY);
    measureSegment(s, s.detectorX, s.detectorY);

    canvas.setPenWidth(2);
    drawChartAxes(canvas, s);
    canvas.setPenWidth(1);

    s.corridorLengthSum += s.pathLength;
    s.delayCount /= 5;
    addPathArrows(ctx, s);
}

std::int64_t pauseSteps(double pauseCount) {
    // Counted down to exactly 0; a slowdown is always a whole number from 1 to 4000.
    return pauseCount > 0 ? static_cast<std::int64_t>(pauseCount) : 0;
}

} // namespace

std::int64_t kinkDelaySteps(double delayCount) {
    return delayCount >= 1 ? static_cast<std::int64_t>(std::floor(delayCount)) : 0;
}

void sampleCorridors(RunContext& ctx, RunState& s) {
    s.delayCount = 500000;
    for (s.corridorIndex = 1; s.corridorIndex <= 80; ++s.corridorIndex) {
        s.spreadFactor = 1 - s.corridorIndex / 70.0;
        s.corridorLengthSum = 0;
        beginCorridorChain(s);
        const double paths = textToNumber(ctx.controls.getText(ctl::nTrajektorie));
        for (s.pathIndex = 1; s.pathIndex <= paths; ++s.pathIndex)
            samplePath(ctx, s);
        drawCorridorBar(ctx, s);
        s.pauseCount = textToNumber(ctx.controls.getText(ctl::nSpomaleni)) * 500;
        ctx.busyWait(pauseSteps(s.pauseCount));
        s.pauseCount = 0;
    }
}
