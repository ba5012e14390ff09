// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FakeControls.h"
#include "RecordingCanvas.h"
#include "ScriptedRandom.h"
#include "run/RunContext.h"
#include "run/RunState.h"
#include "surface/controlNames.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

// What a run talks to, made to be looked at afterwards: a recording canvas, fake controls that
// hold the four settings, a scripted random source, and a busy wait that only notes how many
// steps it was asked for and how many canvas calls had been made by then.
struct RunHarness {
    struct Wait {
        std::int64_t steps;
        std::size_t callsBefore;
    };

    RunHarness(const QString& kinks, const QString& paths, const QString& frequency,
               const QString& slowdown = QStringLiteral("1")) {
        controls.texts[ctl::nPocet] = kinks;
        controls.texts[ctl::nTrajektorie] = paths;
        controls.texts[ctl::nKmitocet] = frequency;
        controls.texts[ctl::nSpomaleni] = slowdown;
    }
    RunHarness(const RunHarness&) = delete;
    RunHarness& operator=(const RunHarness&) = delete;

    RecordingCanvas canvas;
    FakeControls controls;
    ScriptedRandom random;
    std::vector<Wait> waits;
    RunContext ctx{canvas, controls, random, [this](std::int64_t steps) {
                       waits.push_back({steps, canvas.calls.size()});
                   }};
};

// The fixed scene of every run, as the run driver lays it out.
inline RunState sceneState(int kinks) {
    RunState s;
    s.baseY = 581;
    s.sourceX = 70;
    s.sourceY = s.baseY / 2.9;
    s.detectorX = 400;
    s.detectorY = s.sourceY;
    s.segmentCount = kinks + 1;
    return s;
}

inline const float sourceYf = static_cast<float>(581 / 2.9);

struct Point {
    float x = 0;
    float y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

inline Point startOf(const RecordingCanvas::Call& c) {
    return {c.x1, c.y1};
}
inline Point endOf(const RecordingCanvas::Call& c) {
    return {c.x2, c.y2};
}

inline double lengthOf(const RecordingCanvas::Call& c) {
    return std::hypot(double(c.x2) - c.x1, double(c.y2) - c.y1);
}

// The direction of a line on the screen, in radians from +x towards +y, in [0, 2 pi).
inline double angleOf(const RecordingCanvas::Call& c) {
    const double angle = std::atan2(double(c.y2) - c.y1, double(c.x2) - c.x1);
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

// How far apart two angles are, the short way round.
inline double angleApart(double a, double b) {
    const double d = std::remainder(a - b, 2 * std::numbers::pi);
    return std::abs(d);
}

inline bool isBlackLine(const RecordingCanvas::Call& c) {
    return c.op == RecordingCanvas::Op::DrawLine && c.colour == Colour{0};
}

// Every sampled path, as the points of its polyline in drawing order: a path is a run of black
// lines from the source, each starting where the last one ended, with nothing but pen-width
// changes between them. A sound path ends at the detector.
inline std::vector<std::vector<Point>> drawnPaths(const RecordingCanvas& canvas) {
    const Point source{70, sourceYf};
    const Point detector{400, sourceYf};
    std::vector<std::vector<Point>> paths;
    bool open = false;
    for (const auto& c : canvas.calls) {
        if (c.op == RecordingCanvas::Op::SetPenWidth)
            continue;
        if (open && isBlackLine(c) && startOf(c) == paths.back().back()) {
            paths.back().push_back(endOf(c));
        } else if (isBlackLine(c) && startOf(c) == source) {
            paths.push_back({source, endOf(c)});
        } else {
            open = false;
            continue;
        }
        open = !(endOf(c) == detector);
    }
    return paths;
}

inline double polylineLength(const std::vector<Point>& points) {
    double length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += std::hypot(double(points[i].x) - points[i - 1].x,
                             double(points[i].y) - points[i - 1].y);
    return length;
}

// The black lines of the given pen width, among calls[from, to), that form one chain from start:
// each begins where the one before it ended.
inline std::vector<RecordingCanvas::Call> followChain(const RecordingCanvas& canvas, Point start,
                                                      int penWidth, std::size_t from = 0,
                                                      std::size_t to = SIZE_MAX) {
    std::vector<RecordingCanvas::Call> chain;
    Point head = start;
    for (std::size_t i = from; i < std::min(to, canvas.calls.size()); ++i) {
        const auto& c = canvas.calls[i];
        if (isBlackLine(c) && c.state.penWidth == penWidth && startOf(c) == head) {
            chain.push_back(c);
            head = endOf(c);
        }
    }
    return chain;
}

inline bool isFootMarker(const RecordingCanvas::Call& c) {
    return c.op == RecordingCanvas::Op::DrawCircle && c.radius == 1 && c.y1 == 481 &&
           c.colour == Canvas::rgb(64, 64, 64);
}

// The arrow chain of a corridor, looked for only among the calls of that corridor (after the
// foot marker of the corridor before it, up to its own), since neighbouring chains may cross.
inline std::vector<RecordingCanvas::Call> corridorChain(const RecordingCanvas& canvas,
                                                        int corridor) {
    std::size_t from = 0;
    std::size_t to = canvas.calls.size();
    int markers = 0;
    for (std::size_t i = 0; i < canvas.calls.size(); ++i) {
        if (!isFootMarker(canvas.calls[i]))
            continue;
        ++markers;
        if (markers == corridor - 1)
            from = i + 1;
        if (markers == corridor) {
            to = i;
            break;
        }
    }
    return followChain(canvas, {70.0f + 8 * corridor, 481}, 2, from, to);
}

// Whether every coordinate and radius the canvas was given is a finite number.
inline bool allFinite(const RecordingCanvas& canvas) {
    for (const auto& c : canvas.calls)
        for (const float v : {c.x1, c.y1, c.x2, c.y2, c.radius})
            if (!std::isfinite(v))
                return false;
    return true;
}
