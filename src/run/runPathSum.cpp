// SPDX-License-Identifier: GPL-3.0-or-later

#include "runPathSum.h"

#include "RunSettings.h"
#include "RunState.h"
#include "annotations.h"
#include "arrowChains.h"
#include "chainOrigin.h"
#include "controlNames.h"
#include "dispersion.h"
#include "sampleCorridors.h"
#include "scene.h"

#include <cmath>

RunOutcome runPathSum(RunContext& ctx) {
    Canvas& canvas = ctx.canvas;
    // Twips, then pixels at once: nothing is drawn in between, so the switch changes no pixel. It
    // stays as part of the run's fixed sequence of canvas calls (docs/design.md).
    canvas.setUnit(Unit::Twip);
    canvas.setUnit(Unit::Pixel);
    canvas.setPenWidth(1);

    RunSettings settings(ctx.controls);
    RunState s;
    s.segmentCount = settings.kinks() + 1;
    clearDrawingRegions(canvas);
    drawScene(canvas);

    if (const auto origin = chooseChainOrigin(settings.kinkText(), settings.light())) {
        s.chainX = s.chainStartX = origin->x;
        s.chainY = s.chainStartY = origin->y;
    }

    sampleCorridors(ctx, settings, s);
    drawResultant(canvas, s);
    const std::optional<double> ratio = dispersionRatio(s);
    ctx.controls.setText(ctl::nPomer, ratioText(ratio));
    drawDispersionChart(canvas, settings, ratio);
    annotateRun(ctx, settings, s);
    return {ratio, std::hypot(s.chainX - s.chainStartX, s.chainY - s.chainStartY)};
}
