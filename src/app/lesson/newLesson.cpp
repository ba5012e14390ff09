// SPDX-License-Identifier: GPL-3.0-or-later

#include "newLesson.h"

#include "controlNames.h"
#include "lesson/settingsInWindow.h"
#include "window/Window.h"

// Hides the run captions, starts the lesson afresh and gives cmdStart the focus; it does nothing
// while a run is in progress, since that run still belongs to the lesson being replaced.
void startNewLesson(Window& window) {
    if (window.runInProgress())
        return;
    hideRunCaptions(window.controls());
    window.startLessonAfresh();
    window.findChild<QWidget*>(ctl::cmdStart)->setFocus();
}
