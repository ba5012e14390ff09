// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QScrollBar;

// Makes the keys move a horizontal scroll bar the way it is drawn: Left, Up and Page Up towards
// its left end, Right and Down towards its right end, Home and End to the ends. (Qt's scroll bars
// invert their controls for the wheel's sake, which sends Left to the right.) Page Down starts a
// run, wherever the focus is.
void useClassicScrollKeys(QScrollBar& bar);
