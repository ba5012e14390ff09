// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "run/RunContext.h"
#include "run/RunState.h"

// The average-length bar chart below the path area: 1 px per 10 units of length, one bar per
// corridor, and a reference line at the height of the straight path.
void drawChartAxes(Canvas& canvas, const RunState& state);
void drawCorridorBar(RunContext& ctx, RunState& state);
