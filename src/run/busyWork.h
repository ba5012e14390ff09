// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

// How long one delay step lasts on any machine: slow enough for the first paths of a run to be
// watched segment by segment, and for the slowdown bar to be felt.
inline constexpr std::chrono::nanoseconds delayStepDuration{250};

// Called between slices of a delay; returns how long the run stood paused meanwhile.
using BetweenSlices = std::function<std::chrono::nanoseconds()>;

// Runs steps counted steps of busy work on the calling thread (no sleep, no timer), lasting
// steps * delayStepDuration in all. Between slices of about a frame it calls betweenSlices, if
// given; the time that takes counts towards the whole, except the time the run stood paused, so
// a paused delay resumes with the time it had left.
void busyWork(std::int64_t steps, const BetweenSlices& betweenSlices = {});
