// SPDX-License-Identifier: GPL-3.0-or-later

#include "annotations.h"

#include "colours.h"
#include "controlNames.h"
#include "dispersion.h"
#include "sceneGeometry.h"
#include "wave.h"

namespace {

// Narrows the double scene coordinates to the floats setPosition takes, so callers can compute
// with doubles.
void showAt(Controls& controls, const char* label, double left, double top) {
    controls.setVisible(label, true);
    controls.setPosition(label, static_cast<float>(left), static_cast<float>(top));
}

} // namespace

// Needs the state left by the last path, because s.waveNumber sets the wave at the end. Pen width,
// fill colour and fill style stay set on the canvas afterwards.
void annotateRun(RunContext& ctx, RunSettings& settings, const RunState& s) {
    using namespace scene;
    Canvas& canvas = ctx.canvas;
    Controls& controls = ctx.controls;
    // The width persists between calls, so without this the discs and the line would keep an
    // earlier one, such as the 3 of drawResultant.
    canvas.setPenWidth(1);

    showAt(controls, ctl::labDelkaTrasy, sourceX - 50, baseY - 260);
    showAt(controls, ctl::labZdroj, sourceX - 60, sourceY);
    showAt(controls, ctl::labDetektor, detectorX + 20, detectorY);
    showAt(controls, ctl::labPocetZlomu, sourceX + 530, 260);
    showAt(controls, ctl::labRadiusvektorTrasy, 200, baseY - 85);
    controls.setVisible(ctl::nDispersion, true);
    controls.setVisible(ctl::Picture3, true);

    canvas.setFillColor(titleBarText);
    // drawRunWave sets a fill colour but no style, so Solid is still in force when it is called
    // below.
    canvas.setFillStyle(FillStyle::Solid);
    canvas.drawCircle(static_cast<float>(detectorX), static_cast<float>(detectorY), 5);
    canvas.drawCircle(static_cast<float>(sourceX), static_cast<float>(sourceY), 5);

    controls.setVisible(ctl::nGlobalSumVector, true);
    // The option buttons, not the setting texts: a typed "1" does not make a Cornu spiral.
    if (controls.isSelected(ctl::op8z) && controls.isSelected(ctl::opModry))
        controls.setVisible(ctl::nCornu, true);

    showAt(controls, ctl::lab0X, sourceX + 480, 245);
    showAt(controls, ctl::lab4X, sourceX + 560, 245);
    showAt(controls, ctl::lab8X, sourceX + 640, 245);
    // The values of the grid lines of 1, 2 and 3, each digit's middle on its line: a label's
    // digit has its middle this far below the label's top.
    constexpr double digitMiddle = 7;
    showAt(controls, ctl::lab1Y, sourceX + 460, gridRow(1) - digitMiddle);
    // The digits in the label names are not row numbers: lab3Y goes to row 2 and lab5Y to row 3.
    showAt(controls, ctl::lab3Y, sourceX + 460, gridRow(2) - digitMiddle);
    showAt(controls, ctl::lab5Y, sourceX + 460, gridRow(3) - digitMiddle);

    // One float serves both ends, keeping the line exactly horizontal, which
    // RasterCanvas::fillStraightLine tests by equality.
    const auto lineY = static_cast<float>(waveLineY);
    canvas.drawLine(static_cast<float>(sourceX), lineY, static_cast<float>(detectorX), lineY,
                    black);
    // The light is classified from the box's text at this moment, while the wave number dates from
    // the last addPathArrows.
    drawRunWave(canvas, settings.light(), s.waveNumber);
}

void drawRunWave(Canvas& canvas, Light light, double waveNumber) {
    switch (light) {
    case Light::Red:
        canvas.setFillColor(red);
        drawWaveDots(canvas, scene::waveLineY, waveNumber, red);
        break;
    case Light::Blue:
        canvas.setFillColor(blue);
        drawWaveDots(canvas, scene::waveLineY, waveNumber, darkBlue);
        break;
    // The fill colour also stays as the caller left it.
    case Light::Other:
        break;
    }
}
