// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "run/RunContext.h"
#include "run/RunState.h"

// The end of a run: captions shown and placed, source and detector as filled discs, and a wave
// of the light's colour above the source-detector line.
void annotateRun(RunContext& ctx, const RunState& state);
// 331 dots from the source's column to the detector's, 20 px about the line 75 px above them;
// nothing for a frequency text that is neither blue nor red.
void drawRunWave(Canvas& canvas, const QString& frequencyText, const RunState& state);
