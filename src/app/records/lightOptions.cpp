// SPDX-License-Identifier: GPL-3.0-or-later

#include "lightOptions.h"

#include "Canvas.h"
#include "Controls.h"
#include "colours.h"
#include "controlNames.h"
#include "frequency.h"
#include "numberText.h"
#include "sceneGeometry.h"
#include "wave.h"

namespace {

// The wave a run of this light ends with, on the run's wave line; it reads the factor back from
// the box it has just written, as the run reads it.
void drawPreviewWave(Controls& controls, Canvas& canvas, Colour colour) {
    const double k = waveNumber(textToNumber(controls.getText(ctl::nKmitocet)));
    canvas.setUnit(Unit::Pixel);
    canvas.setFillColor(colour);
    drawWaveDots(canvas, scene::previewWaveLineY, k, colour);
}

} // namespace

void onRedClick(Controls& controls, Canvas& canvas) {
    controls.setText(ctl::nKmitocet, halfText());
    drawPreviewWave(controls, canvas, red);
    controls.setVisible(ctl::nCornu, false);
}

void onBlueClick(Controls& controls, Canvas& canvas) {
    controls.setText(ctl::nKmitocet, wholeText(1));
    drawPreviewWave(controls, canvas, blue);
}
