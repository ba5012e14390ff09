// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/playRecord.h"

#include "records/lightOptions.h"
#include "records/markerRecords.h"
#include "runPathSum.h"
#include "scene.h"

#include <chrono>

namespace {

// The last run before event `before` that ran to its end: it cleared both regions whole.
int lastFinishedRun(const LessonRecord& record, int before) {
    // Searches backwards and excludes `before` itself. For a finished run, a preview and a stopped
    // run with before = 3, it passes indices 2 and 1 and returns 0.
    for (int i = before - 1; i >= 0; --i) {
        const LessonEvent& event = record.events[static_cast<std::size_t>(i)];
        if (event.kind == LessonEvent::Kind::Run && event.run.end == RunEnd::Finished)
            return i;
    }
    // With -1 the test i < lastFinished holds for no event, so everything is drawn.
    return -1;
}

// The width has to be the one recorded for the clearing run, since the regions are computed from
// it.
std::vector<QRectF> clearedAreas(float width) {
    std::vector<QRectF> areas;
    for (const ClearedRegion& region : clearedRegions(width))
        areas.emplace_back(QPointF(region.left, region.top), QPointF(region.right, region.bottom));
    return areas;
}

} // namespace

RebuiltLesson playRecord(const LessonRecord& record, Canvas& canvas, Culling culling,
                         const std::function<void(int event)>& afterEvent) {
    RebuiltLesson lesson;
    lesson.drawingState.fillColour = record.startFill;
    // The canvas and lesson.drawingState have to start out equal: each event's wrapper is given
    // the state from the lesson instead of asking the canvas.
    applyDrawingState(canvas, lesson.drawingState);
    const int events = static_cast<int>(record.events.size());
    // ExceptLastEvent ends the search one event earlier: with 5 events it starts at index 3, so a
    // finished run at index 4 culls nothing before it.
    const int lastFinished =
        lastFinishedRun(record, culling == Culling::ExceptLastEvent ? events - 1 : events);
    const std::vector<QRectF> culled =
        lastFinished >= 0 && culling != Culling::Off
            ? clearedAreas(record.events[static_cast<std::size_t>(lastFinished)].run.canvasWidth)
            : std::vector<QRectF>{};

    for (int i = 0; i < static_cast<int>(record.events.size()); ++i) {
        const LessonEvent& event = record.events[static_cast<std::size_t>(i)];
        // One count per event, handed to the canvas, random and controls wrappers alike, so a
        // stopped run's limit covers its calls to all three and doesn't carry over to the next
        // event.
        CallCount count;
        CountedCanvas counted(canvas, count);
        counted.setState(lesson.drawingState);
        // Only events before the clearing run are culled. That run and whatever follows it are
        // still visible at the end.
        if (i < lastFinished)
            counted.setCulled(culled);
        if (event.kind == LessonEvent::Kind::Preview) {
            if (event.red)
                onRedClick(lesson.controls, counted);
            else
                onBlueClick(lesson.controls, counted);
        } else {
            const RecordedRun& run = event.run;
            lesson.controls.setSettings(run.settings);
            // Set from the record for each run, so a run's draws don't depend on how the events
            // before it were replayed.
            lesson.random.setState(run.randomState);
            counted.setReportedWidth(run.canvasWidth);
            if (run.end == RunEnd::Stopped)
                count.limit = run.stoppedAfterCalls;
            CountedRandom random(lesson.random, count);
            CountedControls controls(lesson.controls, count);
            RunContext ctx{counted, controls, random, [](std::int64_t) {}};
            // As the window leaves a stopped run: the pen as a finished run leaves it.
            const auto leaveStopped = [&] {
                // Sent to the canvas directly, so it isn't counted as a call of the run. The
                // wrapper's state then needs the same change by hand, because the next event
                // starts from it.
                canvas.setPenWidth(1);
                DrawingState state = counted.state();
                state.penWidth = 1;
                counted.setState(state);
            };
            try {
                const RunOutcome outcome = runPathSum(ctx);
                if (run.end == RunEnd::Finished) {
                    const int number = ++lesson.log.runsFinished;
                    // Reads lesson.controls, not the counting wrapper, after the run has written
                    // its ratio there. Marker and row share the number, though a run without a
                    // marker adds only a row.
                    if (auto marker = finishedRunRecord(number, lesson.controls))
                        lesson.log.markers.push_back(*marker);
                    lesson.log.runs.push_back(
                        finishedRun(number, lesson.controls, outcome,
                                    std::chrono::duration_cast<std::chrono::nanoseconds>(
                                        std::chrono::duration<double>(run.seconds))));
                } else {
                    // Stopped after its last call: the picture is whole, but it has no number.
                    leaveStopped();
                }
            } catch (const CallLimitReached&) {
                // The limit ends this run only; the loop goes on with the next event.
                leaveStopped();
            }
        }
        // Taken after both endings, so a stopped run also hands its drawing state on to the next
        // event.
        lesson.drawingState = counted.state();
        lesson.primitivesDrawn += counted.drawn();
        lesson.primitivesLeftOut += counted.leftOut();
        if (afterEvent)
            afterEvent(i);
    }
    return lesson;
}
