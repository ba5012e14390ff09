// SPDX-License-Identifier: GPL-3.0-or-later

#include "arrowChains.h"

#include "colours.h"
#include "sceneGeometry.h"

#include <cmath>

namespace {

// Draws an arrow from (x, y) and moves (x, y) to its head.
void drawArrow(Canvas& canvas, double& x, double& y, double length, double angle) {
    const double toX = x + length * std::cos(angle);
    const double toY = y + length * std::sin(angle);
    canvas.drawLine(static_cast<float>(x), static_cast<float>(y), static_cast<float>(toX),
                    static_cast<float>(toY), black);
    x = toX;
    y = toY;
}

} // namespace

void beginCorridorChain(RunState& s) {
    s.arrowX = scene::sourceX + scene::barSpacing * s.corridorIndex;
    s.arrowY = scene::chartAxisY;
}

void addPathArrows(Canvas& canvas, RunSettings& settings, RunState& s) {
    canvas.setPenWidth(2);
    s.waveNumber = waveNumber(settings.frequency());
    double phase = (s.pathLength + 10) * s.waveNumber;
    // A typed frequency near the largest double overflows the phase; such a text draws like one
    // that is no number at all, rather than handing NaN to the canvas.
    if (!std::isfinite(phase))
        phase = 0;
    s.phase = phase;
    drawArrow(canvas, s.arrowX, s.arrowY, 20 / settings.paths(), phase);

    canvas.setPenWidth(1);
    const double globalArrowLength = 4.13 / settings.paths();
    switch (settings.light()) {
    case Light::Blue:
        drawArrow(canvas, s.chainX, s.chainY, globalArrowLength, phase);
        break;
    case Light::Red:
        drawArrow(canvas, s.chainX, s.chainY, globalArrowLength, phase + 4.5);
        break;
    case Light::Other: // a typed frequency: no global arrow
        break;
    }
}

void drawResultant(Canvas& canvas, const RunState& s) {
    canvas.setPenWidth(3);
    canvas.drawLine(static_cast<float>(s.chainStartX), static_cast<float>(s.chainStartY),
                    static_cast<float>(s.chainX), static_cast<float>(s.chainY), green);
}
