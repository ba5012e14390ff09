// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RecordingCanvas.h"
#include "colours.h"
#include "sceneGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

// Reading a run's drawing back from a recording canvas: its paths, its arrow chains and the
// directions of its lines.

inline const float sourceYf = static_cast<float>(scene::sourceY);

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

inline bool isLineOf(const RecordingCanvas::Call& c, Colour colour) {
    return c.op == RecordingCanvas::Op::DrawLine && c.colour == colour;
}
inline bool isBlackLine(const RecordingCanvas::Call& c) {
    return isLineOf(c, black);
}

inline std::vector<RecordingCanvas::Call> linesOf(const RecordingCanvas& canvas, Colour colour) {
    std::vector<RecordingCanvas::Call> lines;
    for (const auto& c : canvas.calls)
        if (isLineOf(c, colour))
            lines.push_back(c);
    return lines;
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
           c.colour == darkGrey;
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
