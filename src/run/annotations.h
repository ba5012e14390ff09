// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RunContext.h"
#include "RunSettings.h"
#include "RunState.h"

// The end of a run: captions shown and placed, source and detector as filled discs, and a wave
// of the light's colour above the source-detector line.
void annotateRun(RunContext& ctx, RunSettings& settings, const RunState& state);
// Red dots filled red, or dark blue dots filled blue, with the run's wave number; nothing for a
// frequency text that is neither blue nor red.
void drawRunWave(Canvas& canvas, Light light, double waveNumber);
