// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Canvas.h"
#include "Controls.h"
#include "RandomSource.h"
#include "RunObserver.h"

#include <cstdint>
#include <functional>

// What a run talks to: the canvas, the window's controls, the random source, and the busy wait
// that paces kink delays and corridor pauses (given the number of steps to run; 0 means none);
// and whoever watches the run path by path, if anyone does. The observer may be given or taken
// away while the run goes on: it is looked at after every path.
struct RunContext {
    Canvas& canvas;
    Controls& controls;
    RandomSource& random;
    std::function<void(std::int64_t steps)> busyWait;
    RunObserver* observer = nullptr;
};
