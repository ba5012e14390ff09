// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class Window;

// What a user can see of the window's controls and the program's windows, one fact a line: every
// text box's text (and where its cursor stands), the selected options, the slowdown, any control
// held down, the focus, the open windows, and whether the window is idle (no run, no held input
// being applied). The end-to-end storm test compares it between input made during a run and the
// same input at the idle window; the pixels are compared in screenshots besides.
QStringList visibleState(Window& window);

// With the hidden option --state-file: the program writes visibleState to path whenever it gets
// SIGUSR1, replacing the file once the whole state is written. For tests only.
void writeStateOnSignal(Window& window, const QString& path);
