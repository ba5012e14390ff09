// SPDX-License-Identifier: GPL-3.0-or-later

#include "busyWork.h"

#include <algorithm>
#include <cmath>

namespace {
// Spins the calling thread in slices of 8 ms / 250 ns = 32000 steps, holding each until its
// deadline and running the callback in between.
constexpr std::int64_t stepsPerSlice = std::chrono::milliseconds(8) / delayStepDuration;
}

void busyWork(std::int64_t steps, const BetweenSlices& betweenSlices) {
    if (steps <= 0)
        return;
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
    // The volatile store keeps the optimiser from removing work whose only effect is time.
    volatile double sink = 0;
    for (std::int64_t done = 0; done < steps;) {
        const std::int64_t sliceEnd = std::min(steps, done + stepsPerSlice);
        for (std::int64_t n = done + 1; n <= sliceEnd; ++n)
            sink = std::sin(static_cast<double>(n));
        done = sliceEnd;
        // Counted from start, not from the previous slice, so overruns do not add up: 100000 steps
        // have deadlines at 8, 16, 24 and 25 ms.
        const Clock::time_point sliceDeadline = start + done * delayStepDuration;
        while (Clock::now() < sliceDeadline)
            sink = std::sin(sink);
        // Moving start by the paused time shifts the later deadlines equally. No call follows the
        // last slice.
        if (betweenSlices && done < steps)
            start += betweenSlices();
    }
}
