// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The working record of one run, made fresh with every field 0. Quantities are doubles: a field
// that starts whole and is advanced by a real amount simply becomes real.
struct RunState {
    // The fixed scene, in pixels.
    double baseY = 0;
    double sourceX = 0;
    double sourceY = 0;
    double detectorX = 0;
    double detectorY = 0;
    double segmentCount = 0; // kinks + 1

    // The global arrow chain: where it starts and its head.
    double chainStartX = 0;
    double chainStartY = 0;
    double chainX = 0;
    double chainY = 0;

    // The sampling loop.
    double delayCount = 0;
    int corridorIndex = 0;
    double spreadFactor = 0;
    double corridorLengthSum = 0;
    int pathIndex = 0;
    double stepX = 0;
    double jitter = 0;
    double pointX = 0;
    double pointY = 0;
    double kinkX = 0;
    double kinkY = 0;
    double pathLength = 0;
    double horizontalLength = 0;
    double pauseCount = 0;

    // The bar chart and the corridor chains.
    double averageLength = 0;
    double arrowX = 0;
    double arrowY = 0;
    double arrowLength = 0;
    double waveNumber = 0;
};
