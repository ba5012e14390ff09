// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

// The canvas image covers the client area as far as the largest screen can show it, and never
// less than everything the program shows, so that drawing beyond a small window is kept for when
// it grows. A window larger than every screen, or one that shrinks, does not keep an image larger
// than that.
QSize canvasImageSize(QSize clientSize, QSize largestScreen);

// The device pixels to each of the program's pixels the image holds: the window's, unless the
// image would then be larger, in device pixels, than the largest screen and than the drawing at
// the largest zoom (a scale factor set far beyond what any screen shows takes no more memory than
// a sharp picture of that screen would). Bounded, it is a whole number, so that each of the
// image's pixels covers equal blocks of the screen.
qreal canvasImageRatio(QSize imageSize, qreal windowRatio, QSize largestScreenDevicePixels);

// The width and the height of the largest screen, in the program's pixels.
QSize largestScreenSize();
// The same in device pixels.
QSize largestScreenDevicePixels();
