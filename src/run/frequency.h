// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The light, as told by the frequency text: "1" is blue, the locale's text of 0.5 is red, any
// other text (typed by the user) is neither.
enum class Light { Blue, Red, Other };

Light classifyFrequency(const QString& text);

// Radians of phase per pixel of path length for frequency factor f (0.017449, not pi / 180).
inline double waveNumber(double f) {
    return f * 4 * 0.017449 * 90 / 100;
}
