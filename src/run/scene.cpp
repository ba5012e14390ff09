// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene.h"

#include "Canvas.h"
#include "colours.h"
#include "sceneGeometry.h"

// Paints the still part of a run's picture straight onto the canvas: old drawings go under grey
// lines, one per pixel row, before new ones are made. clearDrawingRegions and clearedRegions hold
// the same bounds as separate literals, so a change to one must be made in the other.
void clearDrawingRegions(Canvas& canvas) {
    for (int i = 230; i <= 580; ++i) {
        // The width is read for every line: it follows the window as it is now.
        canvas.drawLine(5, static_cast<float>(50 + i), canvas.canvasWidth(),
                        static_cast<float>(50 + i), backgroundGrey);
    }
    for (int i = 0; i <= 580; ++i)
        canvas.drawLine(0, static_cast<float>(i), 545, static_cast<float>(i), backgroundGrey);
}

std::array<ClearedRegion, 2> clearedRegions(double width) {
    return {ClearedRegion{5, 50 + 230, width, 50 + 580}, ClearedRegion{0, 0, 545, 580}};
}

void drawScene(Canvas& canvas) {
    const auto sourceX = static_cast<float>(scene::sourceX);
    const auto sourceY = static_cast<float>(scene::sourceY);
    const auto detectorX = static_cast<float>(scene::detectorX);
    const auto detectorY = static_cast<float>(scene::detectorY);
    // Width 3 is for the rings only; the pen goes back to 1 before the straight line.
    canvas.setPenWidth(3);
    canvas.drawCircle(sourceX, sourceY, 5, darkGrey);
    canvas.drawCircle(detectorX, detectorY, 5, darkGrey);
    canvas.setPenWidth(1);
    canvas.drawLine(sourceX, sourceY, detectorX, detectorY);
}
