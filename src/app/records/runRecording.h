// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/lessonRecord.h"
#include "records/lessonState.h"

#include <chrono>
#include <cstdint>

class Controls;
struct RunOutcome;

// What the lesson keeps of a run as it starts: the settings it reads, the random source's state
// and the width of the client area it clears to, so that it can be played again.
LessonEvent runAtStart(const LessonState& lesson, const Controls& controls, float canvasWidth);

// A run that ended normally: numbered, its marker kept if it put one on the chart, its row of the
// table of runs read from the settings and nPomer as the run left them (drawn: the time it drew,
// without its pauses), and its event added to the lesson's record.
void recordFinishedRun(LessonState& lesson, LessonEvent run, const Controls& controls,
                       const RunOutcome& outcome, std::chrono::nanoseconds drawn);

// A run stopped with Esc: not numbered, no marker or row; its event is kept with the calls it
// made before it stopped, to be played again to the same call.
void recordStoppedRun(LessonState& lesson, LessonEvent run, std::int64_t callsMade);

// A preview wave ("Red"/"Blue") drawn between runs.
void recordPreview(LessonState& lesson, bool red);
