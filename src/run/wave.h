// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Canvas.h"

// A wave of 331 dots of radius 1, one per pixel column from the source's to the detector's,
// swinging 20 px about lineY with waveNumber radians per pixel. It leaves the source's column on
// the line and rises first, since y grows downwards. The run ends with one; "Red" and "Blue"
// draw one as a preview.
void drawWaveDots(Canvas& canvas, double lineY, double waveNumber, Colour dot);
