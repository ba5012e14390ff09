// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Canvas.h"
#include "RunSettings.h"
#include "RunState.h"

// Every path adds a phase arrow to its corridor's short chain (20 px in all) and to the run's
// global chain (330.4 px in all), head to tail.
void beginCorridorChain(RunState& state);
void addPathArrows(Canvas& canvas, RunSettings& settings, RunState& state);
// The green resultant of the global chain, from its start to its head.
void drawResultant(Canvas& canvas, const RunState& state);
