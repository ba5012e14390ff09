#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

// How long one delay step lasts on any machine: slow enough for the first paths of a run to be
// watched segment by segment, and for the slowdown bar to be felt.
inline constexpr std::chrono::nanoseconds delayStepDuration{250};

// Runs steps counted steps of busy work on the calling thread (no sleep, no timer), lasting
// steps * delayStepDuration in all. Between slices of about a frame it calls betweenSlices, if
// given; the time that takes counts towards the whole.
void busyWork(std::int64_t steps, const std::function<void()>& betweenSlices = {});
