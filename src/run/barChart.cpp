// SPDX-License-Identifier: GPL-3.0-or-later

#include "run/barChart.h"

#include "surface/controlNames.h"
#include "surface/numberText.h"

namespace {
constexpr Colour black = Canvas::rgb(0, 0, 0);
}

void drawChartAxes(Canvas& canvas, const RunState& s) {
    const auto x = static_cast<float>(s.sourceX);
    const auto axisY = static_cast<float>(s.baseY - 100);
    canvas.drawLine(x, axisY, x, static_cast<float>(s.baseY - 200), black);
    canvas.drawLine(x, axisY, static_cast<float>(s.sourceX + 660), axisY, black);
}

void drawCorridorBar(RunContext& ctx, RunState& s) {
    Canvas& canvas = ctx.canvas;
    s.averageLength = s.corridorLengthSum / textToNumber(ctx.controls.getText(ctl::nTrajektorie));
    const double axisY = s.baseY - 100;

    canvas.setPenWidth(2);
    const auto referenceY = static_cast<float>(axisY - 0.1 * s.horizontalLength);
    canvas.drawLine(static_cast<float>(s.sourceX), referenceY, static_cast<float>(s.sourceX + 660),
                    referenceY, black);
    ctx.controls.setText(ctl::nHorizDelka, realText(s.horizontalLength));

    canvas.setPenWidth(1);
    const auto barX = static_cast<float>(s.sourceX + 8 * s.corridorIndex);
    canvas.drawLine(barX, static_cast<float>(axisY), barX,
                    static_cast<float>(axisY - 0.1 * s.averageLength), black);
    canvas.drawCircle(barX, static_cast<float>(axisY), 1, Canvas::rgb(64, 64, 64));
}
