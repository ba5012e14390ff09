// SPDX-License-Identifier: GPL-3.0-or-later

#include "run/arrowChains.h"

#include "run/frequency.h"
#include "surface/controlNames.h"
#include "surface/numberText.h"

#include <cmath>

namespace {

constexpr Colour black = Canvas::rgb(0, 0, 0);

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
    s.arrowX = s.sourceX + 8 * s.corridorIndex;
    s.arrowY = s.baseY - 100;
}

void addPathArrows(RunContext& ctx, RunState& s) {
    Canvas& canvas = ctx.canvas;
    Controls& controls = ctx.controls;
    canvas.setPenWidth(2);
    s.waveNumber = waveNumber(textToNumber(controls.getText(ctl::nKmitocet)));
    s.arrowLength = 20 / textToNumber(controls.getText(ctl::nTrajektorie));
    double phase = (s.pathLength + 10) * s.waveNumber;
    // A typed frequency near the largest double overflows the phase; such a text draws like one
    // that is no number at all, rather than handing NaN to the canvas.
    if (!std::isfinite(phase))
        phase = 0;
    drawArrow(canvas, s.arrowX, s.arrowY, s.arrowLength, phase);

    canvas.setPenWidth(1);
    s.arrowLength = 4.13 / textToNumber(controls.getText(ctl::nTrajektorie));
    switch (classifyFrequency(controls.getText(ctl::nKmitocet))) {
    case Light::Blue:
        drawArrow(canvas, s.chainX, s.chainY, s.arrowLength, phase);
        break;
    case Light::Red:
        drawArrow(canvas, s.chainX, s.chainY, s.arrowLength, phase + 4.5);
        break;
    case Light::Other: // a typed frequency: no global arrow
        break;
    }
}

void drawResultant(Canvas& canvas, const RunState& s) {
    canvas.setPenWidth(3);
    canvas.drawLine(static_cast<float>(s.chainStartX), static_cast<float>(s.chainStartY),
                    static_cast<float>(s.chainX), static_cast<float>(s.chainY),
                    Canvas::rgb(0, 255, 0));
}
