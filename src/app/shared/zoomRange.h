// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The zoom of the whole window: its size, every control and font, and the drawing, scaled
// uniformly by one factor, for a projector. The program itself keeps computing in its own pixels.
inline constexpr double smallestZoom = 1;
inline constexpr double largestZoom = 4;
