// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RandomSource.h"
#include "records/finishedRuns.h"
#include "records/lessonRecord.h"
#include "records/markerRecords.h"

#include <vector>

class Canvas;
class Controls;

// The runs of a lesson: how many have finished (a run stopped with Esc is not counted), and the
// markers they left.
struct LessonLog {
    int runsFinished = 0;
    std::vector<MarkerRecord> markers;
    std::vector<FinishedRun> runs; // every run that finished, marker or not
};

// What one lesson carries from run to run, besides the settings in their boxes: the random source
// the runs draw from, the runs recorded for the table and the chart, and the record of everything
// that drew, from which the picture is rebuilt. The window holds it; state that a new lesson must
// start afresh belongs here and in startLesson.
struct LessonState {
    SeededRandom random;
    LessonLog log;
    LessonRecord record;
};

// The lesson as the window opens: the random source at its fixed start, no runs recorded, and the
// canvas's drawing state, which a run leaves for the next, as the loading leaves it: pixels, pen
// width 1, no fill, and the fill colour of the last preview wave, which is the selected light's.
void startLesson(LessonState& lesson, Canvas& canvas, const Controls& controls);
