// SPDX-License-Identifier: GPL-3.0-or-later

#include "runPhase.h"

RunPhase runPhaseAfter(RunPhase phase, RunEvent event) {
    using P = RunPhase;
    using E = RunEvent;
    switch (phase) {
    case P::Idle:
        if (event == E::Start)
            return P::Running;
        if (event == E::StartStepped)
            return P::Stepping;
        return phase;
    case P::DroppingCommands:
        // A Start or a stepped run asked for during the stopped run is dropped with it.
        return event == E::HeldInputApplied ? P::Idle : phase;
    case P::Stopping:
        if (event == E::Unwound)
            return P::DroppingCommands;
        break;
    case P::Closing:
        if (event == E::Unwound)
            return P::Idle;
        break;
    case P::Running:
    case P::Paused:
    case P::Stepping:
    case P::PausedAtStep:
        switch (event) {
        case E::TogglePause:
            // P ends a stepped run's stepping: it goes on as any run does.
            return phase == P::Running ? P::Paused : P::Running;
        case E::Step:
            return runPaused(phase) ? P::Stepping : phase;
        case E::StepReached:
            return phase == P::Stepping ? P::PausedAtStep : phase;
        case E::Stop:
            return P::Stopping;
        default:
            break;
        }
        break;
    }
    // Every run in progress closes with the window and ends where it returns.
    if (event == E::Close)
        return P::Closing;
    if (event == E::Finished)
        return P::Idle;
    return phase;
}

bool runInProgress(RunPhase phase) {
    return phase != RunPhase::Idle && phase != RunPhase::DroppingCommands;
}

bool runPaused(RunPhase phase) {
    return phase == RunPhase::Paused || phase == RunPhase::PausedAtStep;
}

bool runStepped(RunPhase phase) {
    return phase == RunPhase::Stepping || phase == RunPhase::PausedAtStep;
}
