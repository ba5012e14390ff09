// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt's entries for input from the window system, qt_handleMouseEvent and qt_handleKeyEvent:
// Qt Gui exports them for Qt Test, whose public headers declare them. An event given there goes
// through Qt exactly as one from the window system does, at once (double clicks, popups, focus,
// shortcuts, windows a modal dialog blocks). They are declared here from those headers, for the
// program and its tests alike, so that the compiler checks every call against the Qt being built.
// Only the declarations are taken: nothing links Qt Test.
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
