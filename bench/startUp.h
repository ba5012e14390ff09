// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

// Seconds from starting program to the first frame of its window on the screen, seen as a person
// at the screen sees it: the screen's top-left corner, where the window opens, changes. The
// screen must show nothing else there; the program is ended afterwards and the corner left as it
// was. Nothing if no frame came within 10 s.
std::optional<double> secondsToFirstFrame(const QString& program);
