// SPDX-License-Identifier: GPL-3.0-or-later

#include "barChart.h"

#include "colours.h"
#include "controlNames.h"
#include "numberText.h"
#include "sceneGeometry.h"

// Draws the chart of average path lengths; both functions measure upwards from scene::chartAxisY.
// The axes take whatever pen width the caller has set, while the corridor's bar sets its own
// widths and leaves the pen at 1.
void drawChartAxes(Canvas& canvas) {
    const auto x = static_cast<float>(scene::sourceX);
    const auto axisY = static_cast<float>(scene::chartAxisY);
    canvas.drawLine(x, axisY, x, static_cast<float>(scene::chartTopY), black);
    canvas.drawLine(x, axisY, static_cast<float>(scene::chartRightX), axisY, black);
}

CorridorBar drawCorridorBar(RunContext& ctx, RunSettings& settings, const RunState& s) {
    Canvas& canvas = ctx.canvas;
    const double averageLength = s.corridorLengthSum / settings.paths();

    canvas.setPenWidth(2);
    // The horizontal length is that of the path sampled last, not an average: 330 puts the line at
    // 481 - 0.1 * 330 = 448.
    const auto referenceY =
        static_cast<float>(scene::chartAxisY - scene::lengthScale * s.horizontalLength);
    canvas.drawLine(static_cast<float>(scene::sourceX), referenceY,
                    static_cast<float>(scene::chartRightX), referenceY, black);
    ctx.controls.setText(ctl::nHorizDelka, realText(s.horizontalLength));

    canvas.setPenWidth(1);
    // Corridors count from 1, so bars run from x = 78 to 710, short of the axis end at 730.
    const auto barX = static_cast<float>(scene::sourceX + scene::barSpacing * s.corridorIndex);
    const auto topY = static_cast<float>(scene::chartAxisY - scene::lengthScale * averageLength);
    canvas.drawLine(barX, static_cast<float>(scene::chartAxisY), barX, topY, black);
    canvas.drawCircle(barX, static_cast<float>(scene::chartAxisY), 1, darkGrey);
    return {{barX, scene::chartAxisY}, {barX, topY}};
}
