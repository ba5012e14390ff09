#pragma once

#include <chrono>
#include <cstdint>

// How long one delay step lasts on any machine: slow enough for the first paths of a run to be
// watched segment by segment, and for the slowdown bar to be felt.
inline constexpr std::chrono::nanoseconds delayStepDuration{250};

// Runs steps counted steps of busy work on the calling thread (no sleep, no events), each lasting
// delayStepDuration.
void busyWork(std::int64_t steps);
