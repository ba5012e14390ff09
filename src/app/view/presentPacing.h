// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// While a run blocks the event loop, how long it draws between two presents. A present's cost
// grows with the screen and the zoom (it copies device pixels and waits for the window system to
// take them), so the interval follows what the last present cost: presenting takes about the same
// small share of the run at any zoom, on any screen. Never longer than a class still sees as
// motion, never shorter than a frame of the display, which could show nothing more.
inline constexpr double presentShareOfDrawing = 0.04;
inline constexpr qint64 longestPresentIntervalNs = 50'000'000; // 20 presents a second

// The drawing time, in nanoseconds, to leave after a present that took presentCostNs, on a
// display refreshed refreshRate times a second (taken as 60 if it says nothing sensible).
qint64 presentIntervalNs(qint64 presentCostNs, qreal refreshRate);
