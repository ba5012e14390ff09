#include "busyWork.h"

#include <cmath>

void busyWork(std::int64_t steps) {
    if (steps <= 0)
        return;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + steps * delayStepDuration;
    // The volatile store keeps the optimiser from removing work whose only effect is time.
    volatile double sink = 0;
    for (std::int64_t n = 1; n <= steps; ++n)
        sink = std::sin(static_cast<double>(n));
    while (Clock::now() < deadline)
        sink = std::sin(sink);
}
