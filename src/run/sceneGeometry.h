// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a run draws, in pixels of the canvas (origin top left, y downwards). The run, the
// preview wave and the tests all take the scene from here.
namespace scene {

// The lower reference row from which the charts and two captions are placed.
inline constexpr double baseY = 581;
// The source and the detector, on one horizontal line.
inline constexpr double sourceX = 70;
inline constexpr double sourceY = baseY / 2.9; // 200.344827...
inline constexpr double detectorX = 800 - 400;
inline constexpr double detectorY = sourceY;

// 80 corridors of paths; their spread shrinks to nothing at corridor 70 and grows again mirrored.
inline constexpr int corridorCount = 80;
inline constexpr int corridorWithoutSpread = 70;

// The average-length bar chart: bars 8 px apart, 1 px per 10 units of length, standing on an
// axis from which the corridors' arrow chains hang.
inline constexpr double barSpacing = 8;
inline constexpr double lengthScale = 0.1;
inline constexpr double chartAxisY = baseY - 100; // 481
inline constexpr double chartTopY = baseY - 200;
inline constexpr double chartRightX = sourceX + 660;

// The wave of the light's colour: one dot per pixel column from the source to the detector,
// swinging 20 px about a line 75 px above them.
inline constexpr double waveLineY = detectorY - 75;
inline constexpr double waveAmplitude = 20;
// The preview's line is the same, taken from the source's y rounded to four decimals: the two
// lines lie less than a ten-thousandth of a pixel apart.
inline constexpr double previewWaveLineY = 200.3448 - 75;

} // namespace scene
