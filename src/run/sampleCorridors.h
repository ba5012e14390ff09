// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RunContext.h"
#include "RunSettings.h"
#include "RunState.h"

// The main loop of a run: 80 corridors of N random broken paths each, with the kink delay after
// every kink and the corridor pause after every corridor, handing each path to the arrow chains
// and each corridor to the bar chart.
void sampleCorridors(RunContext& ctx, RunSettings& settings, RunState& state);

// Steps a kink delay of delayCount runs: a counter from 1 while it is at most delayCount.
std::int64_t kinkDelaySteps(double delayCount);
