// SPDX-License-Identifier: GPL-3.0-or-later

#include "run/dispersion.h"

#include "run/frequency.h"
#include "surface/controlNames.h"
#include "surface/numberText.h"

#include <cmath>

QString undefinedRatioText() {
    return QStringLiteral("nedefinováno");
}

void computeDispersionRatio(Controls& controls, const RunState& s) {
    const double dx = s.chainX - s.chainStartX;
    const double dy = s.chainY - s.chainStartY;
    controls.setText(ctl::nPomer, realText(dx * dx + dy * dy));

    const double quotient =
        std::sqrt(textToNumber(controls.getText(ctl::nPomer))) / s.horizontalLength;
    controls.setText(ctl::nPomer, realText(quotient));

    const double readBack = textToNumber(controls.getText(ctl::nPomer));
    if (!(readBack > 0) || !std::isfinite(1 / readBack)) {
        controls.setText(ctl::nPomer, undefinedRatioText());
        return;
    }
    controls.setText(ctl::nPomer, realText(1 / readBack));

    if (textToNumber(controls.getText(ctl::nPomer)) < 1)
        controls.setText(ctl::nPomer, wholeText(1));
}

void drawDispersionChart(RunContext& ctx, const RunState& s) {
    Canvas& canvas = ctx.canvas;
    const Colour black = Canvas::rgb(0, 0, 0);
    const double left = s.detectorX + 145;
    const double right = s.detectorX + 320;
    const double axisX = s.detectorX + 150;

    canvas.setPenWidth(1);
    for (const double y : {240, 80, 120, 165, 205})
        canvas.drawLine(static_cast<float>(left), static_cast<float>(y), static_cast<float>(right),
                        static_cast<float>(y), black);
    canvas.drawLine(static_cast<float>(axisX), 245, static_cast<float>(axisX), 60, black);
    for (const double offset : {190, 230, 270, 310}) {
        const auto x = static_cast<float>(s.detectorX + offset);
        canvas.drawLine(x, 245, x, 75, black);
    }

    int penWidth = 0;
    float radius = 0;
    Colour colour = 0;
    switch (classifyFrequency(ctx.controls.getText(ctl::nKmitocet))) {
    case Light::Blue:
        penWidth = 4;
        radius = 2;
        colour = Canvas::rgb(0, 0, 255);
        break;
    case Light::Red:
        penWidth = 3;
        radius = 1;
        colour = Canvas::rgb(255, 0, 0);
        break;
    case Light::Other: // no global chain, so no ratio to plot
        return;
    }
    const QString ratioText = ctx.controls.getText(ctl::nPomer);
    if (ratioText == undefinedRatioText())
        return;
    const double kinks = textToNumber(ctx.controls.getText(ctl::nPocet));
    const double ratio = textToNumber(ratioText);
    canvas.setPenWidth(static_cast<std::int16_t>(penWidth));
    canvas.drawCircle(static_cast<float>(axisX + 20 * kinks), static_cast<float>(325 - 85 * ratio),
                      radius, colour);
    canvas.setPenWidth(1);
}
