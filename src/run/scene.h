// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

class Canvas;

// Paints the path area and the bar chart's area background grey: rows 280 to 630 from x = 5 to
// the canvas's right edge, and rows 0 to 580 from x = 0 to 545. The dispersion chart, right of
// 545 and above 280, is left alone so that its markers accumulate from run to run.
void clearDrawingRegions(Canvas& canvas);

// The rows clearDrawingRegions paints over, in pixels, for a canvas this wide: what an earlier
// run drew wholly inside them is gone after the next run.
struct ClearedRegion {
    double left, top, right, bottom;
};
std::array<ClearedRegion, 2> clearedRegions(double width);

// The source and the detector as dark-grey rings, and the straight line between them.
void drawScene(Canvas& canvas);
