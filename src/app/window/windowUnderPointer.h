// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>

class QWindow;

// The program's top-level window that a press at a point of the screen (in Qt's global
// coordinates) reaches now, as the window system decides it: on X11 the server is asked, since a
// window just opened or moved by the window manager may not yet be where Qt believes it is.
// Null where no window of the program is there.
QWindow* windowUnderPointer(QPointF global);
