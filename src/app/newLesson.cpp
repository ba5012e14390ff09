// SPDX-License-Identifier: GPL-3.0-or-later

#include "newLesson.h"

#include "app/Window.h"
#include "surface/controlNames.h"

namespace {

// The captions and boxes that a run shows; hidden at start-up.
const char* const runCaptions[] = {
    ctl::nDispersion,   ctl::Picture3,      ctl::nGlobalSumVector,
    ctl::nCornu,        ctl::labZdroj,      ctl::labDetektor,
    ctl::labDelkaTrasy, ctl::labPocetZlomu, ctl::labRadiusvektorTrasy,
    ctl::lab0X,         ctl::lab4X,         ctl::lab8X,
    ctl::lab1Y,         ctl::lab3Y,         ctl::lab5Y,
};

} // namespace

void startNewLesson(Window& window) {
    if (window.runInProgress())
        return;
    Controls& controls = window.controls();
    for (const char* caption : runCaptions)
        controls.setVisible(caption, false);

    // The canvas's drawing state as the loading leaves it: pixels, pen width 1, no fill, and the
    // fill colour of the last preview wave, which is the selected light's.
    RasterCanvas& canvas = window.canvas();
    canvas.setUnit(Unit::Pixel);
    canvas.setPenWidth(1);
    canvas.setFillStyle(FillStyle::Transparent);
    canvas.setFillColor(controls.isSelected(ctl::opCerveny) ? Canvas::rgb(255, 0, 0)
                                                            : Canvas::rgb(0, 0, 255));
    window.wipeToPrompt();

    window.random() = SeededRandom{};
    window.lesson() = LessonLog{};
    window.lessonChanged();
    window.findChild<QWidget*>(ctl::cmdStart)->setFocus();
}
