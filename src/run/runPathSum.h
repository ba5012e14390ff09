// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RunContext.h"

#include <optional>

// What a finished run leaves for the lesson's records.
struct RunOutcome {
    std::optional<double> ratio; // none when the global chain has no length
    double resultantLength = 0;  // of the green resultant, in pixels
};

// One complete run of the demonstration, from clearing the canvas to the final annotations. It
// returns when the run is done; it never returns to the event loop on its own.
RunOutcome runPathSum(RunContext& ctx);
