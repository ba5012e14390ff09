// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Return and the keypad's Enter press the window's push buttons (Start, Konec) that have the
// focus, as Space does. Qt's own way, autoDefault, would draw the focused button with a default
// frame; the buttons keep their look.
void pressButtonsWithReturn(QWidget& window);
