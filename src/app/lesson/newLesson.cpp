// SPDX-License-Identifier: GPL-3.0-or-later

#include "newLesson.h"

#include "window/Window.h"
#include "controlNames.h"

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
    window.startLessonAfresh();
    window.findChild<QWidget*>(ctl::cmdStart)->setFocus();
}
