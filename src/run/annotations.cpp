// SPDX-License-Identifier: GPL-3.0-or-later

#include "run/annotations.h"

#include "run/frequency.h"
#include "surface/colours.h"
#include "surface/controlNames.h"

#include <cmath>

namespace {

void showAt(Controls& controls, const char* label, double left, double top) {
    controls.setVisible(label, true);
    controls.setPosition(label, static_cast<float>(left), static_cast<float>(top));
}

} // namespace

void annotateRun(RunContext& ctx, const RunState& s) {
    Canvas& canvas = ctx.canvas;
    Controls& controls = ctx.controls;
    canvas.setPenWidth(1);

    showAt(controls, ctl::labDelkaTrasy, s.sourceX - 50, s.baseY - 260);
    showAt(controls, ctl::labZdroj, s.sourceX - 60, s.sourceY);
    showAt(controls, ctl::labDetektor, s.detectorX + 20, s.detectorY);
    showAt(controls, ctl::labPocetZlomu, s.sourceX + 530, 260);
    showAt(controls, ctl::labRadiusvektorTrasy, 200, s.baseY - 85);
    controls.setVisible(ctl::nDispersion, true);
    controls.setVisible(ctl::Picture3, true);

    canvas.setFillColor(titleBarText);
    canvas.setFillStyle(FillStyle::Solid);
    canvas.drawCircle(static_cast<float>(s.detectorX), static_cast<float>(s.detectorY), 5);
    canvas.drawCircle(static_cast<float>(s.sourceX), static_cast<float>(s.sourceY), 5);

    controls.setVisible(ctl::nGlobalSumVector, true);
    if (controls.isSelected(ctl::op8z) && controls.isSelected(ctl::opModry))
        controls.setVisible(ctl::nCornu, true);

    showAt(controls, ctl::lab0X, s.sourceX + 480, 245);
    showAt(controls, ctl::lab4X, s.sourceX + 560, 245);
    showAt(controls, ctl::lab8X, s.sourceX + 640, 245);
    showAt(controls, ctl::lab1Y, s.sourceX + 460, 230);
    showAt(controls, ctl::lab3Y, s.sourceX + 460, 155);
    showAt(controls, ctl::lab5Y, s.sourceX + 460, 70);

    const auto lineY = static_cast<float>(s.detectorY - 75);
    canvas.drawLine(static_cast<float>(s.sourceX), lineY, static_cast<float>(s.detectorX), lineY,
                    Canvas::rgb(0, 0, 0));
    drawRunWave(canvas, controls.getText(ctl::nKmitocet), s);
}

void drawRunWave(Canvas& canvas, const QString& frequencyText, const RunState& s) {
    Colour dot = 0;
    switch (classifyFrequency(frequencyText)) {
    case Light::Red:
        canvas.setFillColor(Canvas::rgb(255, 0, 0));
        dot = Canvas::rgb(255, 0, 0);
        break;
    case Light::Blue:
        canvas.setFillColor(Canvas::rgb(0, 0, 255));
        dot = Canvas::rgb(0, 0, 155);
        break;
    case Light::Other:
        return;
    }
    const double centreY = s.detectorY - 75;
    for (int i = 0; i <= s.detectorX - s.sourceX; ++i) {
        canvas.drawCircle(static_cast<float>(s.sourceX + i),
                          static_cast<float>(centreY - 20 * std::sin(i * s.waveNumber)), 1, dot);
    }
}
