// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/lessonRecord.h"

#include <QRectF>
#include <cstdint>
#include <vector>

// What a recorded run does in time, without drawing it: each primitive's bounds (in the program's
// pixels, widened by the pen) in order, and after which primitive each of its delays comes and how
// long it lasts live. The run is computed again from its record, so this is exact.
struct RunTimeline {
    struct Wait {
        std::int64_t afterPrimitives = 0; // primitives drawn before the wait
        double seconds = 0;
    };
    std::vector<QRectF> primitives;
    std::vector<Wait> waits;
    double waitSeconds() const;
};

// The run played again with a canvas that only measures.
RunTimeline runTimeline(const RecordedRun& run);
