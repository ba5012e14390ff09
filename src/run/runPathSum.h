// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "run/RunContext.h"

// One complete run of the demonstration, from clearing the canvas to the final annotations. It
// returns when the run is done; it never returns to the event loop on its own.
void runPathSum(RunContext& ctx);
