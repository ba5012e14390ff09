// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "run/RunContext.h"
#include "run/RunState.h"

#include <QString>

// What nPomer holds after a run whose resultant has length zero: a typed frequency draws no
// global arrows, and the ratio of horizontal length to resultant is then undefined.
QString undefinedRatioText();

// The dispersion ratio max(1, horizontal length / resultant length), computed in nPomer's text
// through three conversions to text and back.
void computeDispersionRatio(Controls& controls, const RunState& state);
// The chart's grid and this run's marker; the markers of earlier runs stay.
void drawDispersionChart(RunContext& ctx, const RunState& state);
