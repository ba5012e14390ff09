// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/countedCalls.h"
#include "records/lessonRecord.h"
#include "records/lessonState.h"
#include "records/replayControls.h"

#include <functional>

// A lesson played again from its record, as the live lesson left it.
struct RebuiltLesson {
    LessonLog log;
    SeededRandom random;
    DrawingState drawingState;
    ReplayControls controls; // what the runs and preview waves wrote
    std::int64_t primitivesDrawn = 0;
    std::int64_t primitivesLeftOut = 0;
};

// Whether primitives of earlier runs that a later run paints over are drawn at all. Left out,
// the picture is the same and the rebuild costs little more than its last run. ExceptLastEvent
// leaves out only what the last finished run before the record's last event paints over, so that
// the picture the last event begins on is whole (an animation of it starts there).
enum class Culling { Off, On, ExceptLastEvent };

// Plays the record onto a canvas wiped as the lesson began (the prompt painted on it), with no
// delays: every run computed in order, from its recorded random state, reading its recorded
// settings and the width it cleared to, a stopped run stopped at the same call. The canvas is
// left in the drawing state the live lesson left. afterEvent, if given, is called after each
// event with its index (to take frames).
RebuiltLesson playRecord(const LessonRecord& record, Canvas& canvas, Culling culling = Culling::On,
                         const std::function<void(int event)>& afterEvent = {});
