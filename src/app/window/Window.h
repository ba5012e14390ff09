// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RandomSource.h"
#include "RasterCanvas.h"
#include "RunObserver.h"
#include "busyWork.h"
#include "lesson/lessonWindow.h"
#include "records/lessonState.h"
#include "records/runPhase.h"
#include "view/CanvasView.h"
#include "view/stepOverlay.h"
#include "window/InputHold.h"
#include "window/WindowControls.h"
#include "window/runKeys.h"

#include <QKeyEvent>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

// The program's one window, frmLumiweave: the canvas, the controls on it and their handlers. It
// composes the other rooms: the form's controls, the view, and the lesson's tools, which know it
// as a LessonWindow.
class Window final : public QWidget, public LessonWindow, private RunObserver {
    Q_OBJECT

  public:
    Window();
    ~Window() override;

    RasterCanvas& canvas() override { return canvas_; }
    QWidget& widget() override { return *this; }
    Controls& controls() override { return controls_; }
    CanvasView& canvasView() override { return *view_; }
    RunPhase runPhase() const override { return phase_; }
    void holdRunsOff(bool held) override { runsHeldOff_ = held; }
    bool runsHeldOff() const override { return runsHeldOff_; }
    // While the input held during a run is being applied.
    bool applyingHeldInput() const { return heldInput_.applying(); }

    // The Click handler of cmdStart: one complete run, blocking the event loop.
    void startRun() override;
    // During a run (P, Pause): stands the run still, or lets it go on. Nothing outside a run.
    void togglePause() override;
    // During a run (Esc): ends it at once, leaving what it has drawn. Nothing outside a run.
    void stopRun() override;
    // Between runs: a run that pauses before its first path, to be stepped through.
    void startSteppedRun() override;
    // While a run is paused: draws its next path, everything the run does for it, and pauses
    // again before the path after it. Nothing otherwise.
    void stepRun() override;

    // The busy work of a run's delays; it calls serve between slices so the window stays live.
    using DelayWork = std::function<void(std::int64_t steps, const BetweenSlices& serve)>;
    // A run drawing on canvas (the window's own, or one that forwards to it), with work doing its
    // delays (none when empty). Whatever a delay holds back is put on the screen before it.
    // Stepped, it pauses before its first path and after every path until it is continued.
    enum class RunStart { Running, Stepped };
    void runOn(Canvas& canvas, const DelayWork& work, RunStart start = RunStart::Running);
    // What a stepped run shows over the drawing now.
    const StepOverlay& stepOverlay() const { return stepOverlay_; }
    SeededRandom& random() { return lesson_.random; }
    // The runs of the lesson so far and the markers they left; only the records change them.
    const LessonLog& lesson() const override { return lesson_.log; }
    // Everything the lesson drew, in order.
    const LessonRecord& lessonRecord() const override { return lesson_.record; }
    // Replaces the lesson with one played again from its record (nothing shown until it is
    // done): the picture, the captions and boxes the runs wrote, the markers and the table, the
    // random source and the canvas's drawing state as the record left them; the settings in their
    // boxes. Tells the listeners.
    void replaceLesson(const LessonRecord& record, const WindowSettings& settings) override;
    // The lesson's state as the window opens (startLesson), the canvas wiped to the prompt; tells
    // the listeners.
    void startLessonAfresh() override;
    // Tells whoever asked that the lesson's runs changed: a run finished, or a new lesson began.
    void whenLessonChanges(std::function<void()> listener) override;
    void lessonChanged();
    // An empty canvas with the prompt painted on it, as the window opens.
    void wipeToPrompt();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void connectHandlers();
    // The one place the run's phase changes; what shows the phase follows it.
    void change(RunEvent event);
    // A preview wave ("Red"/"Blue") drawn: into the record.
    void recordPreview(bool red);
    // Serves the window system while a run blocks the event loop, and stands still while the run
    // is paused; returns how long it stood. Unwinds the run when it is stopped or closed.
    std::chrono::nanoseconds serveWindowSystem();
    InputHold::Verdict duringRun(QObject* receiver, QEvent* event);
    // Stepping: the run tells the window of every path while it is stepped.
    void pathsBegin() override;
    void pathDrawn(const DrawnPath& path) override;
    void pauseAtStep(std::optional<DrawnPath> path);
    InputHold::Verdict onRunKey(const QKeyEvent& key, RunKey runKey);
    // What a run key does to the run in progress.
    void actOn(RunKey runKey);
    bool onDrawing(QPoint windowPoint) const;
    // After a run started from the frequency box, once the held input is applied: the focus
    // from the box to Start.
    void leaveTheFrequencyBox(const QWidget* before);
    bool konecTakes(const QMouseEvent& mouse) const;
    void fitCanvasToWindow();

    RasterCanvas canvas_;
    WindowControls controls_;
    LessonState lesson_;
    CanvasView* view_ = nullptr;
    InputHold heldInput_;
    RunPhase phase_ = RunPhase::Idle;
    // Guards the service against itself (a present made while serving), not a phase of the run.
    bool serving_ = false;
    // Whether the run in progress has been stepped at all, for its record.
    bool everStepped_ = false;
    std::chrono::nanoseconds pausedFor_{0}; // by the run in progress, steps' waits included
    RunContext* run_ = nullptr;
    StepOverlay stepOverlay_;
    std::vector<std::function<void()>> lessonListeners_;
    bool runsHeldOff_ = false;
};
