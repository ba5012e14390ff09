// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// When another program destroys the window's native window (which is not a close request), the
// toolkit would go on running with no window at all. This closes the window instead, as its close
// button does, so that the program ends. Only the X11 window system lets a program do that.
void closeWhenDestroyedByOthers(QWidget& window);
