// SPDX-License-Identifier: GPL-3.0-or-later

#include "run/runPathSum.h"

#include "run/RunState.h"
#include "run/annotations.h"
#include "run/arrowChains.h"
#include "run/chainOrigin.h"
#include "run/dispersion.h"
#include "run/sampleCorridors.h"
#include "run/scene.h"
#include "surface/controlNames.h"
#include "surface/numberText.h"

void runPathSum(RunContext& ctx) {
    Canvas& canvas = ctx.canvas;
    Controls& controls = ctx.controls;
    canvas.setUnit(Unit::Twip);
    canvas.setUnit(Unit::Pixel);
    canvas.setPenWidth(1);

    RunState s;
    s.baseY = 581;
    s.segmentCount = textToNumber(controls.getText(ctl::nPocet)) + 1;
    clearDrawingRegions(canvas);
    s.sourceX = 70;
    s.sourceY = s.baseY / 2.9;
    s.detectorX = 800 - 400;
    s.detectorY = s.sourceY;
    drawScene(canvas, s);

    const auto origin =
        chooseChainOrigin(controls.getText(ctl::nPocet), controls.getText(ctl::nKmitocet),
                          static_cast<int>(s.detectorX));
    if (origin) {
        s.chainX = s.chainStartX = origin->x;
        s.chainY = s.chainStartY = origin->y;
    }

    sampleCorridors(ctx, s);
    drawResultant(canvas, s);
    computeDispersionRatio(controls, s);
    drawDispersionChart(ctx, s);
    annotateRun(ctx, s);
}
