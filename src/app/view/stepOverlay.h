// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RunObserver.h"

#include <QString>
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
    QString frequencyText;         // as the run read it for the path
};

// The readout's lines, in Czech with the locale's numbers: "Koridor 12, trasa 37 z 100", the
// path's length and the length its phase is computed from (10 px more), the phase in
// wavelengths and in the arrow's turns (negative: clockwise on the screen), the arrow's direction
// as a protractor measures it (counter-clockwise from the source-to-detector direction, equal to
// the turns × 360° reduced to a turn), the lengths of the corridor's and the global resultant so
// far, the ratio so far, and the keys. A frequency text that is no number, 0, or so large that
// the phase is infinite is told in words.
QStringList stepReadout(const StepOverlay& overlay);

// Paints the overlay, if one is shown, in the canvas's pixels, the readout inside area.
void paintStepOverlay(QPainter& painter, const StepOverlay* overlay, const QRect& area);
