// SPDX-License-Identifier: GPL-3.0-or-later

#include "run/scene.h"

#include "surface/Canvas.h"
#include "surface/colours.h"

void clearDrawingRegions(Canvas& canvas) {
    for (int i = 230; i <= 580; ++i) {
        // The width is read for every line: it follows the window as it is now.
        canvas.drawLine(5, static_cast<float>(50 + i), canvas.canvasWidth(),
                        static_cast<float>(50 + i), backgroundGrey);
    }
    for (int i = 0; i <= 580; ++i)
        canvas.drawLine(0, static_cast<float>(i), 545, static_cast<float>(i), backgroundGrey);
}

void drawScene(Canvas& canvas, const RunState& s) {
    const Colour darkGrey = Canvas::rgb(64, 64, 64);
    canvas.setPenWidth(3);
    canvas.drawCircle(static_cast<float>(s.sourceX), static_cast<float>(s.sourceY), 5, darkGrey);
    canvas.drawCircle(static_cast<float>(s.detectorX), static_cast<float>(s.detectorY), 5,
                      darkGrey);
    canvas.setPenWidth(1);
    canvas.drawLine(static_cast<float>(s.sourceX), static_cast<float>(s.sourceY),
                    static_cast<float>(s.detectorX), static_cast<float>(s.detectorY));
}
