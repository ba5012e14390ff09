// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FakeControls.h"
#include "ForwardingCanvas.h"
#include "RecordingCanvas.h"
#include "RunContext.h"
#include "ScriptedRandom.h"
#include "controlNames.h"
#include "runPathSum.h"

#include <cstdint>
#include <vector>

// What a run talks to, made to be looked at afterwards: a recording canvas (beside a real one, if
// given: a raster canvas to look at the pixels), fake controls that hold the four settings, a
// random source that counts what it is asked (the program's own sequence unless given a script),
// and a busy wait that only notes how many steps it was asked for and how many canvas calls had
// been made by then. The controls' log is timed in canvas calls too.
struct RunHarness {
    struct Wait {
        std::int64_t steps;
        std::size_t callsBefore;
    };

    RunHarness(const QString& kinks, const QString& paths, const QString& frequency,
               const QString& slowdown = QStringLiteral("1"), Canvas* alsoDrawOn = nullptr)
        : drawing{alsoDrawOn, &canvas} {
        controls.texts[ctl::nPocet] = kinks;
        controls.texts[ctl::nTrajektorie] = paths;
        controls.texts[ctl::nKmitocet] = frequency;
        controls.texts[ctl::nSpomaleni] = slowdown;
        controls.clock = [this] { return canvas.calls.size(); };
    }
    RunHarness(const RunHarness&) = delete;
    RunHarness& operator=(const RunHarness&) = delete;

    RunOutcome run() { return runPathSum(ctx); }

    RecordingCanvas canvas;
    FakeControls controls;
    ScriptedRandom random;
    std::vector<Wait> waits;
    ForwardingCanvas drawing;
    RunContext ctx{drawing, controls, random, [this](std::int64_t steps) {
                       waits.push_back({steps, canvas.calls.size()});
                   }};
};
