// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shared/zoomRange.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <optional>

// The steps in which the zoom that fits the screen is chosen. It is never below 1: Qt draws
// widgets unscaled and cut off under a scale factor below 1.
inline constexpr double zoomStep = 0.25;

// The zoom asked for: a factor, or the largest one that fits the screen.
struct Zoom {
    bool fit = false;
    double factor = 1; // unless fit
};

// A factor from smallestZoom to largestZoom written with a point or a comma before its
// decimals ("1.5", "1,5"), whatever the locale; nothing for any other text.
std::optional<double> zoomFromText(const QString& text);

// Whether a text of QT_SCALE_FACTOR is a factor from smallestZoom to largestZoom as Qt reads it
// (a number with a point before its decimals). Qt trusts the variable: -1 crashes it, 0 or nan
// leave the program without a window.
bool scaleFactorIsSound(const QByteArray& text);

// Whether everything the program shows fits clientArea (given in the program's pixels at zoom 1)
// at factor: it ends within the area's last pixel. At 1.5 the 521 rows of the drawn extent take
// 781.5 device rows, and a client area of 781 holds them (Qt gives that window a height of 521 of
// the program's pixels).
bool fitsAt(QSizeF clientArea, double factor);

// The largest factor, in steps of zoomStep from smallestZoom up to largestZoom, at which
// everything the program shows fits clientArea; smallestZoom if none larger does.
double fittingZoom(QSizeF clientArea);

// The next step of zoomStep above or below factor (a factor between two steps goes to the step
// beyond it in that direction), within smallestZoom and largestZoom; nothing past either end.
std::optional<double> largerStep(double factor);
std::optional<double> smallerStep(double factor);
