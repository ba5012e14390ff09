// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RunContext.h"
#include "RunSettings.h"
#include "RunState.h"

// The average-length bar chart below the path area: 1 px per 10 units of length, one bar per
// corridor, and a reference line at the height of the straight path.
void drawChartAxes(Canvas& canvas);
// The finished corridor's bar and foot marker, the reference line, and the horizontal length
// written into nHorizDelka. Returns where the bar stands.
CorridorBar drawCorridorBar(RunContext& ctx, RunSettings& settings, const RunState& state);
