// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

// Everything the program shows lies within this part of the client area, from its top-left
// corner: the settings panel, every caption a run shows and everything a run draws in colour
// (its clearing reaches further, in the background grey only).
inline constexpr QSize drawnExtent(777, 521);
