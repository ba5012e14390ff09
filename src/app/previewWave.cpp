// SPDX-License-Identifier: GPL-3.0-or-later

#include "previewWave.h"

#include "run/frequency.h"
#include "surface/Canvas.h"
#include "surface/Controls.h"
#include "surface/controlNames.h"
#include "surface/numberText.h"

#include <cmath>

namespace {

// Draws a preview of the wave as 331 overlapping dots when a colour is chosen. Both click handlers
// must write nKmitocet before drawing, because the wave number is computed from the text read back
// from that box.
void drawPreviewWave(Controls& controls, Canvas& canvas, Colour colour) {
    const double k = waveNumber(textToNumber(controls.getText(ctl::nKmitocet)));
    canvas.setUnit(Unit::Pixel);
    canvas.setFillColor(colour);
    // The run's wave line: 75 px above the source-detector line, from the source to the detector.
    constexpr double centreY = 200.3448 - 75;
    for (int i = 0; i <= 330; ++i) {
        // The wave starts on the centre line at 125.3448 and stays within 20 px of it; y grows
        // downwards, so the minus sign makes a positive sine rise.
        const double y = centreY - 20 * std::sin(i * k);
        canvas.drawCircle(static_cast<float>(70 + i), static_cast<float>(y), 1, colour);
    }
}

} // namespace

void onRedClick(Controls& controls, Canvas& canvas) {
    controls.setText(ctl::nKmitocet, halfText());
    drawPreviewWave(controls, canvas, Canvas::rgb(255, 0, 0));
    controls.setVisible(ctl::nCornu, false);
}

void onBlueClick(Controls& controls, Canvas& canvas) {
    controls.setText(ctl::nKmitocet, wholeText(1));
    drawPreviewWave(controls, canvas, Canvas::rgb(0, 0, 255));
}
