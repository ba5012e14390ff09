// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RunObserver.h"

#include <QStringList>
#include <optional>

class QPainter;
class QRect;

// What a stepped run shows over the drawing while it waits for the next step: the path just
// drawn, its two arrows and its corridor's bar highlighted, and a readout of its numbers. Never
// part of the picture: the view paints it over the canvas's image.
struct StepOverlay {
    bool shown = false;
    std::optional<DrawnPath> path; // none while the run waits before its first path
};

// The readout's lines, in Czech with the locale's numbers: "Koridor 12, trasa 37 ze 100", the
// path's length in pixels and in wavelengths, its arrow's direction in degrees, the lengths of
// the corridor's and the global resultant so far, the ratio so far, and the keys.
QStringList stepReadout(const StepOverlay& overlay);

// Paints the overlay, if one is shown, in the canvas's pixels, the readout inside area.
void paintStepOverlay(QPainter& painter, const StepOverlay* overlay, const QRect& area);
