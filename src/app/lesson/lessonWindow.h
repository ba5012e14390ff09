// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/lessonRecord.h"
#include "records/lessonState.h"
#include "records/runPhase.h"

#include <functional>

class CanvasView;
class RasterCanvas;
class Controls;
class QWidget;

// What the lesson's tools ask of the window they serve. The window implements it, so that the
// tools know the window only as this and the window is the one room that composes the others.
class LessonWindow {
  public:
    // The window itself: the tools' parent, where they find its controls and grab its picture.
    virtual QWidget& widget() = 0;
    virtual CanvasView& canvasView() = 0;
    // The canvas the runs draw on, whose image the view shows.
    virtual RasterCanvas& canvas() = 0;
    virtual Controls& controls() = 0;
    // The runs of the lesson so far and the markers they left; only the records change them.
    virtual const LessonLog& lesson() const = 0;
    // Everything the lesson drew, in order.
    virtual const LessonRecord& lessonRecord() const = 0;

    virtual RunPhase runPhase() const = 0;
    bool runInProgress() const { return ::runInProgress(runPhase()); }
    bool runPaused() const { return ::runPaused(runPhase()); }
    // The run goes path by path, pausing after each (or before the first).
    bool runStepping() const { return runStepped(runPhase()); }
    // While the input held during a stopped run is applied: Start clicks and lesson commands in
    // it do nothing.
    bool droppingRunCommands() const { return runPhase() == RunPhase::DroppingCommands; }

    // The run's commands; each does nothing in a phase of the run that does not take it.
    // A complete run, blocking the event loop (Start).
    virtual void startRun() = 0;
    // A run that pauses before its first path, to be stepped through.
    virtual void startSteppedRun() = 0;
    // While an animation is written from the record, no run may start.
    virtual void holdRunsOff(bool held) = 0;
    virtual bool runsHeldOff() const = 0;
    // Stands the run still, or lets it go on (P, Pause).
    virtual void togglePause() = 0;
    // Ends the run at once, leaving what it has drawn (Esc).
    virtual void stopRun() = 0;
    // Draws a paused run's next path and pauses again after it.
    virtual void stepRun() = 0;

    // The lesson's state as the window opens, the canvas wiped to the prompt; tells the listeners.
    virtual void startLessonAfresh() = 0;
    // Replaces the lesson with one played again from its record, the settings in their boxes;
    // nothing during a run. Tells the listeners.
    virtual void replaceLesson(const LessonRecord& record, const WindowSettings& settings) = 0;
    // Tells listener whenever the lesson's runs change: a run finished, or a new lesson began.
    virtual void whenLessonChanges(std::function<void()> listener) = 0;

  protected:
    ~LessonWindow() = default;
};
