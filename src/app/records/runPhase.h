// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the window's run stands: one phase at a time, changed only by runPhaseAfter.
enum class RunPhase {
    Idle,         // no run
    Running,      // a run draws
    Paused,       // a run stands still (P, Pause)
    Stepping,     // a stepped run draws up to the end of its next path
    PausedAtStep, // a stepped run stands still after a path (or before the first)
    Stopping,     // Esc: the run unwinds at its next service of the window system
    Closing,      // the window was closed: the run unwinds, then the window closes
    // A stopped run is over and the input held during it is applied, without the Start clicks
    // and lesson commands in it.
    DroppingCommands,
};

// What happens to a run: the user's commands, and what the run itself reaches.
enum class RunEvent {
    Start,            // Start, PageDown
    StartStepped,     // Shift+PageDown, "Běh po krocích"
    TogglePause,      // P, Pause; a stepped run goes on unstepped
    Step,             // PageDown, Right, "Další trasa" during a pause
    StepReached,      // a stepped run has drawn its path
    Stop,             // Esc
    Close,            // the window's close button, Konec
    Finished,         // the run returned: it ended normally
    Unwound,          // the run has thrown out of itself after Stop or Close
    HeldInputApplied, // the input held during a stopped run has been applied
};

// The phase after event; phase itself where the event does nothing in it.
RunPhase runPhaseAfter(RunPhase phase, RunEvent event);

// A run has started and not yet unwound or finished.
bool runInProgress(RunPhase phase);
// The run stands still, stepped or not.
bool runPaused(RunPhase phase);
// The run goes path by path.
bool runStepped(RunPhase phase);
