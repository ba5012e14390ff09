// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>
#include <functional>

class XSession;

// What the end-to-end tests wait for, each with a timeout, never a fixed time: a condition, a
// picture that holds still, the program idle, a change on the screen. A wait that proves that
// nothing more happens is the one fixed wait a test may make, with a comment saying so.

// How long a handler's drawing, a window's opening or a key's effect may take to reach the
// screen on a loaded machine.
constexpr int changeTimeoutMs = 10000;
// How long a run may take from Start to its end on a loaded machine: the slowest runs the tests
// start (a slowed run, zoom 4 on 3840 x 2160) take some 20 s on a quiet one.
constexpr int runTimeoutMs = 120000;

// True once waitFor returns true, trying every 50 ms up to timeoutMs.
bool waitUntil(int timeoutMs, const std::function<bool()>& waitFor);

// The screen holds still: the last shot once area (of the client area) has not changed for
// stillMs; a null image if it still changed after timeoutMs.
QImage whenStill(XSession& x, const QRect& area, int stillMs = 300,
                 int timeoutMs = changeTimeoutMs);

// The program is idle: no run draws and no held input is being applied, the program says so
// twice with the same shot of area between (the whole client area if none is given). That shot;
// a null image if not within timeoutMs.
QImage whenIdle(XSession& x, const QRect& area = {}, int timeoutMs = runTimeoutMs);

// A run stopped for good: the program idle, and area as it was then 1.5 s later (a fixed wait,
// to show that nothing more happens: a run going on draws its next corridor within a second).
// The later shot; a null image if the program did not become idle or area changed after.
QImage stillAfterStop(XSession& x, const QRect& area = {});

// The first shot whose area differs from before's, once area holds still; a null image if
// nothing changed within changeTimeoutMs or it never held still.
QImage afterChange(XSession& x, const QImage& before, const QRect& area);
