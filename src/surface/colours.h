// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Canvas.h"

// System colours: 0x80000000 plus the index of a role of the desktop's colour scheme.
inline constexpr Colour systemColourFlag = 0x80000000u;
inline constexpr Colour buttonShadow = systemColourFlag | 16u; // the window's foreground colour
inline constexpr Colour titleBarText = systemColourFlag | 9u;  // fill of the source and detector
inline constexpr Colour buttonFace = systemColourFlag | 15u;

// The colours the run draws with.
inline constexpr Colour backgroundGrey = Canvas::rgb(192, 192, 192); // paints regions clear
inline constexpr Colour black = Canvas::rgb(0, 0, 0);
inline constexpr Colour darkGrey = Canvas::rgb(64, 64, 64);
inline constexpr Colour green = Canvas::rgb(0, 255, 0);
inline constexpr Colour red = Canvas::rgb(255, 0, 0);
inline constexpr Colour blue = Canvas::rgb(0, 0, 255);
inline constexpr Colour darkBlue = Canvas::rgb(0, 0, 155);
