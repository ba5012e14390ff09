// SPDX-License-Identifier: GPL-3.0-or-later

#include "wave.h"

#include "sceneGeometry.h"

#include <cmath>

// Plots a sine as separate dots, with the phase counted from the source's column, so i runs from 0
// to 400 - 70 = 330.
void drawWaveDots(Canvas& canvas, double lineY, double waveNumber, Colour dot) {
    for (int i = 0; i <= scene::detectorX - scene::sourceX; ++i) {
        const double y = lineY - scene::waveAmplitude * std::sin(i * waveNumber);
        canvas.drawCircle(static_cast<float>(scene::sourceX + i), static_cast<float>(y), 1, dot);
    }
}
