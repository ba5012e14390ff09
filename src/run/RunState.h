// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the phases of one run hand each other, made fresh with every field 0. Quantities are
// doubles: a field that starts whole and is advanced by a real amount simply becomes real. The
// scene itself is fixed (sceneGeometry.h); what lives for one path or one corridor only is local
// to the step that uses it.
struct RunState {
    double segmentCount = 0; // kinks + 1, for every path of the run

    // The global arrow chain: where it starts (fixed for the run) and its head.
    double chainStartX = 0;
    double chainStartY = 0;
    double chainX = 0;
    double chainY = 0;

    // The corridor being sampled, the sum of its paths' lengths so far, and the head of its
    // arrow chain.
    int corridorIndex = 0;
    double corridorLengthSum = 0;
    double arrowX = 0;
    double arrowY = 0;

    // The path just sampled; after the run, the last path of corridor 80.
    double pathLength = 0;
    double horizontalLength = 0;
    double waveNumber = 0; // radians of phase per pixel of path length
    double phase = 0;      // of the path just sampled's corridor arrow, in radians
};
