// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/runRecording.h"

#include "records/markerRecords.h"
#include "runPathSum.h"

// Call this before the run takes its first random number: a state saved later would replay a
// different run.
LessonEvent runAtStart(const LessonState& lesson, const Controls& controls, float canvasWidth) {
    LessonEvent event;
    event.kind = LessonEvent::Kind::Run;
    event.run.settings = settingsOf(controls);
    event.run.randomState = lesson.random.state();
    event.run.canvasWidth = canvasWidth;
    return event;
}

void recordFinishedRun(LessonState& lesson, LessonEvent run, const Controls& controls,
                       const RunOutcome& outcome, std::chrono::nanoseconds drawn) {
    LessonLog& log = lesson.log;
    // Raised before the marker and the row are built, as both carry this number; the first
    // finished run gets 1.
    const int number = ++log.runsFinished;
    if (auto marker = finishedRunRecord(number, controls))
        log.markers.push_back(*marker);
    log.runs.push_back(finishedRun(number, controls, outcome, drawn));
    run.run.end = RunEnd::Finished;
    // Copied from the row just added, so a replayed lesson shows the same duration in its table.
    run.run.seconds = log.runs.back().seconds;
    lesson.record.events.push_back(run);
}

// runsFinished stays as it is, so stopped runs leave no gap in the numbering. playRecord uses
// callsMade as its call limit.
void recordStoppedRun(LessonState& lesson, LessonEvent run, std::int64_t callsMade) {
    run.run.end = RunEnd::Stopped;
    run.run.stoppedAfterCalls = callsMade;
    lesson.record.events.push_back(run);
}

void recordPreview(LessonState& lesson, bool red) {
    LessonEvent preview;
    preview.kind = LessonEvent::Kind::Preview;
    preview.red = red;
    lesson.record.events.push_back(preview);
}
