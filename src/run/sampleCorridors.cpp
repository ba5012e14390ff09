// SPDX-License-Identifier: GPL-3.0-or-later

#include "sampleCorridors.h"

#include "arrowChains.h"
#include "barChart.h"
#include "colours.h"
#include "dispersion.h"
#include "sceneGeometry.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

double jitterFrom(float r) {
    return 3 * std::floor(10 * static_cast<double>(r));
}

// A black segment of the path, added to its length and horizontal length.
void drawSegment(Canvas& canvas, RunState& s, double x1, double y1, double x2, double y2) {
    canvas.drawLine(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                    static_cast<float>(y2), black);
    const double dx = x1 - x2;
    const double dy = y1 - y2;
    s.pathLength += std::sqrt(dx * dx + dy * dy);
    s.horizontalLength += std::sqrt(dx * dx);
}

// One random broken path from the source to the detector, waiting delayCount steps after each
// kink segment. Its points go into points.
void samplePath(RunContext& ctx, RunState& s, double spreadFactor, double delayCount,
                std::vector<RunPoint>& points) {
    const double stepX = (scene::detectorX - scene::sourceX) / s.segmentCount;
    double jitter = jitterFrom(ctx.random.next());
    double kinkX = scene::sourceX + stepX + jitter;
    double pointX = scene::sourceX;
    double pointY = scene::sourceY;
    s.pathLength = 0;
    s.horizontalLength = 0;
    points.clear();
    points.push_back({pointX, pointY});

    for (int i = 2; i <= s.segmentCount; ++i) {
        jitter = jitterFrom(ctx.random.next()); // for the next kink
        ctx.random.reseed(1);
        const double m = std::floor(100 * static_cast<double>(ctx.random.next()));
        const double kinkY = scene::sourceY + spreadFactor * (50 - m);
        drawSegment(ctx.canvas, s, pointX, pointY, kinkX, kinkY);
        pointY = kinkY;
        pointX = kinkX;
        points.push_back({pointX, pointY});
        kinkX = scene::sourceX + i * stepX + jitter;
        ctx.busyWait(kinkDelaySteps(delayCount));
    }

    ctx.canvas.setPenWidth(1);
    drawSegment(ctx.canvas, s, pointX, pointY, scene::detectorX, scene::detectorY);
    points.push_back({scene::detectorX, scene::detectorY});
}

std::int64_t pauseSteps(double pauseCount) {
    // Counted down to exactly 0; a slowdown is always a whole number from 1 to 4000.
    return pauseCount > 0 ? static_cast<std::int64_t>(pauseCount) : 0;
}

// The record of the path just done, for an observer.
DrawnPath describePath(const RunState& s, RunSettings& settings, int pathIndex, double paths,
                       const std::vector<RunPoint>& points, RunPoint corridorTail,
                       RunPoint globalTail, const std::optional<CorridorBar>& bar) {
    DrawnPath path;
    path.corridor = s.corridorIndex;
    path.path = pathIndex;
    path.pathsPerCorridor = paths;
    path.points = points;
    path.length = s.pathLength;
    path.waveNumber = s.waveNumber;
    path.phase = s.phase;
    path.corridorArrow = {corridorTail, {s.arrowX, s.arrowY}};
    path.corridorChainStart = {scene::sourceX + scene::barSpacing * s.corridorIndex,
                               scene::chartAxisY};
    if (settings.light() != Light::Other)
        path.globalArrow = ChainArrow{globalTail, {s.chainX, s.chainY}};
    path.globalChainStart = {s.chainStartX, s.chainStartY};
    path.bar = bar;
    path.ratioSoFar = dispersionRatio(s);
    return path;
}

} // namespace

std::int64_t kinkDelaySteps(double delayCount) {
    return delayCount >= 1 ? static_cast<std::int64_t>(std::floor(delayCount)) : 0;
}

void sampleCorridors(RunContext& ctx, RunSettings& settings, RunState& s) {
    // Long for the first path of the run and five times shorter for every path after it.
    double delayCount = 500000;
    // The path's points are kept for an observer, who may come in the middle of a path.
    std::vector<RunPoint> points;
    points.reserve(static_cast<std::size_t>(std::clamp(s.segmentCount + 1, 2.0, 64.0)));
    if (ctx.observer)
        ctx.observer->pathsBegin();
    for (s.corridorIndex = 1; s.corridorIndex <= scene::corridorCount; ++s.corridorIndex) {
        const double spreadFactor =
            1 - s.corridorIndex / static_cast<double>(scene::corridorWithoutSpread);
        s.corridorLengthSum = 0;
        beginCorridorChain(s);
        const double paths = settings.paths();
        for (int pathIndex = 1; pathIndex <= paths; ++pathIndex) {
            samplePath(ctx, s, spreadFactor, delayCount, points);
            ctx.canvas.setPenWidth(2);
            drawChartAxes(ctx.canvas);
            ctx.canvas.setPenWidth(1);
            s.corridorLengthSum += s.pathLength;
            delayCount /= 5;
            const RunPoint corridorTail{s.arrowX, s.arrowY};
            const RunPoint globalTail{s.chainX, s.chainY};
            addPathArrows(ctx.canvas, settings, s);
            std::optional<CorridorBar> bar;
            if (pathIndex + 1 > paths) { // the corridor's last path
                bar = drawCorridorBar(ctx, settings, s);
                ctx.busyWait(pauseSteps(settings.slowdown() * 500));
            }
            if (ctx.observer)
                ctx.observer->pathDrawn(describePath(s, settings, pathIndex, paths, points,
                                                     corridorTail, globalTail, bar));
        }
        // A corridor without paths (a count below 1) still gets its bar and its pause.
        if (!(paths >= 1)) {
            drawCorridorBar(ctx, settings, s);
            ctx.busyWait(pauseSteps(settings.slowdown() * 500));
        }
    }
}
