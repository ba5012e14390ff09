// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class LessonWindow;

// The lesson's context menu: a right click on the drawing (wherever no control covers it) or the
// Menu key opens it. Its entries: start a run (between runs), pause or continue, stop and step a
// run (only during one), a stepped run, save and copy the picture, a new lesson, the table of
// runs, the help and the program's details. Those between runs have their keys in the window
// too, menu or not.
void installLessonMenu(LessonWindow& window);
