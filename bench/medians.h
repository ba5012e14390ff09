// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "steadyClock.h"

#include <algorithm>
#include <vector>

// The figure every measurement of the bench quotes: single timings on a shared machine vary by
// several per cent, their median far less.
inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median wall-clock time of work done repeats times.
template <typename Work> double medianSeconds(int repeats, Work work) {
    std::vector<double> seconds;
    for (int i = 0; i < repeats; ++i) {
        const auto start = Clock::now();
        work();
        seconds.push_back(secondsSince(start));
    }
    return median(seconds);
}
