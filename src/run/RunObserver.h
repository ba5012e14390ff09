// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <vector>

// A point of the canvas, in the run's pixels.
struct RunPoint {
    double x = 0;
    double y = 0;
};

// An arrow of a chain: where the chain's head was before the arrow and where it is after it.
struct ChainArrow {
    RunPoint tail;
    RunPoint head;
};

// A corridor's bar on the chart: a vertical line from its foot on the axis up to its top.
struct CorridorBar {
    RunPoint foot;
    RunPoint top;
};

// What one path of a run was, once the run has done everything it does for it.
struct DrawnPath {
    int corridor = 0;             // 1 to 80
    int path = 0;                 // 1 to pathsPerCorridor
    double pathsPerCorridor = 0;  // as the run read it for this corridor
    std::vector<RunPoint> points; // from the source through each kink to the detector
    double length = 0;            // in pixels
    double waveNumber = 0;        // radians of phase per pixel
    double phase = 0;             // radians: the direction of its corridor arrow
    ChainArrow corridorArrow;
    RunPoint corridorChainStart;
    std::optional<ChainArrow> globalArrow; // none for a typed frequency
    RunPoint globalChainStart;
    std::optional<CorridorBar> bar;   // after the corridor's last path
    std::optional<double> ratioSoFar; // the dispersion ratio, were the run to end here
};

// Told by a run what it does, path by path. The run calls it only when one is given, so a run
// nobody watches pays nothing for it. An observer may hold the run up (stepping does) but
// changes nothing it computes.
class RunObserver {
  public:
    virtual ~RunObserver() = default;
    // The scene is set up; the first path comes next.
    virtual void pathsBegin() = 0;
    // A path's segments and kink delays, its arrow in the corridor's chain and in the global
    // chain, and after a corridor's last path its bar and the corridor's pause, are done.
    virtual void pathDrawn(const DrawnPath& path) = 0;
};
