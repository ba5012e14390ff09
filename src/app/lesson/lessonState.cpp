// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessonState.h"

#include "Canvas.h"
#include "Controls.h"
#include "controlNames.h"

// Sets the canvas to pixels, a pen width of 1 and a transparent fill, red or blue by the selected
// option, and resets the lesson's state to its defaults.
void startLesson(LessonState& lesson, Canvas& canvas, const Controls& controls) {
    canvas.setUnit(Unit::Pixel);
    canvas.setPenWidth(1);
    canvas.setFillStyle(FillStyle::Transparent);
    canvas.setFillColor(controls.isSelected(ctl::opCerveny) ? Canvas::rgb(255, 0, 0)
                                                            : Canvas::rgb(0, 0, 255));
    lesson = LessonState{};
}
