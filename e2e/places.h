// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <cmath>

// Where the controls and the parts of the drawing lie in the client area, in the program's
// pixels (at zoom 1).

// The buttons.
inline const QRect startButtonArea(640, 8, 65, 32);
inline const QPoint startButton(672, 24);
inline const QRect konecButton(712, 8, 65, 33);

// Options, each its button and its label: the paths (1, 5, 100), the kinks (0, 2, 8), the light.
inline const QRect op1(24, 32, 33, 13);
inline const QRect op5(64, 32, 25, 17);
inline const QRect op100(104, 48, 41, 13);
inline const QRect op0z(192, 32, 33, 17);
inline const QRect op2z(280, 32, 33, 17);
inline const QRect op8z(280, 64, 25, 17);
inline const QRect redOption(336, 40, 57, 13);
inline const QRect blueOption(336, 64, 57, 13);
inline const QRect frequencyDisplay(400, 56, 25, 11);

// The slowdown's scroll bar: its arrows and its thumb at the left end, and how far to drag the
// thumb for a run of a few seconds.
inline const QRect scrollBar(448, 24, 121, 17);
inline const QPoint scrollBarLeftArrow(455, 32);
inline const QPoint scrollBarRightArrow(562, 32);
inline const QPoint thumbAtStart(470, 32);
constexpr int slowdownDrag = 4;

// Where a run draws, below the settings panel; the paths between source and detector, and a
// band of them above the line; the dispersion chart.
inline const QRect drawing(0, 100, 800, 540);
inline const QRect corridors(70, 150, 330, 100);
inline const QRect corridorBand(100, 150, 280, 40);
inline const QRect dispersionChart(548, 60, 200, 190);
// The captions a run's end shows.
inline const QRect globalVectorCaption(368, 392, 129, 25);
inline const QRect cornuCaption(392, 304, 129, 19);
// The prompt at start-up.
inline const QRect prompt(112, 216, 369, 41);
// A blank stretch of the drawing, away from every control and from what a run draws.
inline const QPoint blankDrawing(600, 450);

// Controls visible at start-up.
struct Place {
    const char* name;
    QRect rect;
};
inline const Place shownAtStart[] = {
    {"frmPocet", {16, 16, 161, 49}},
    {"frnPocetZlomu", {184, 16, 137, 73}},
    {"frmKmitočet", {328, 16, 105, 73}},
    {"nPaprskovna", {432, 0, 161, 25}},
    {"HScroll1", scrollBar},
    {"cmdStart", startButtonArea},
    {"cmdKonec", konecButton},
    {"labKlepnete", prompt},
};

// The device pixels a place of the program's pixels covers at a zoom.
inline QPoint scaled(QPoint p, double factor) {
    return QPoint(int(std::lround(p.x() * factor)), int(std::lround(p.y() * factor)));
}
inline QRect scaled(const QRect& r, double factor) {
    return QRect(scaled(r.topLeft(), factor), scaled(r.bottomRight() + QPoint(1, 1), factor))
        .adjusted(0, 0, -1, -1);
}
