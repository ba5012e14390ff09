// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Tells in the window, in a message box over it, that the window is larger than the screen even
// at zoom 1: Start and Konec may lie off the screen, PageDown starts a run. A teacher who starts
// the program from the launcher sees no standard error.
void showLargerThanScreenNotice(QWidget& window);
