// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

// The canvas image covers the client area as far as the largest screen can show it, and never
// less than everything the program shows, so that drawing beyond a small window is kept for when
// it grows. A window larger than every screen, or one that shrinks, does not keep an image larger
// than that.
QSize canvasImageSize(QSize clientSize, QSize largestScreen);

// The width and the height of the largest screen, in the program's pixels.
QSize largestScreenSize();
