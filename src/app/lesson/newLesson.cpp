// SPDX-License-Identifier: GPL-3.0-or-later

#include "newLesson.h"

#include "controlNames.h"
#include "lesson/lessonWindow.h"
#include "lesson/settingsInWindow.h"

#include <QWidget>

// Hides the run captions, starts the lesson afresh and focuses the Start control; does nothing
// while a run is in progress.
void startNewLesson(LessonWindow& window) {
    if (window.runInProgress())
        return;
    hideRunCaptions(window.controls());
    window.startLessonAfresh();
    window.widget().findChild<QWidget*>(ctl::cmdStart)->setFocus();
}
