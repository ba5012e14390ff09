// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

class QWidget;

// Everything the program shows lies within this part of the client area, from its top-left
// corner: the settings panel, every caption a run shows and everything a run draws in colour
// (its clearing reaches further, in the background grey only).
inline constexpr QSize drawnExtent(777, 521);

// Creates every control of the window at its fixed place, with its caption, font, colours and
// visibility at start-up. Positions are stored in twips, 15 to a pixel.
void buildControls(QWidget& window);
