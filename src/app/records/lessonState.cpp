// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessonState.h"

#include "Canvas.h"
#include "Controls.h"
#include "controlNames.h"

// Resets the canvas's drawing state and the lesson together, giving both the selected light's fill
// colour, so that a rebuilt picture starts from the same state.
void startLesson(LessonState& lesson, Canvas& canvas, const Controls& controls) {
    canvas.setUnit(Unit::Pixel);
    canvas.setPenWidth(1);
    canvas.setFillStyle(FillStyle::Transparent);
    const bool red = controls.isSelected(ctl::opCerveny);
    canvas.setFillColor(startFillFor(red));
    lesson = LessonState{};
    lesson.record.startFill = startFillFor(red);
}
