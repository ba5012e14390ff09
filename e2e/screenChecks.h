// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <functional>

// What the end-to-end tests look for in a screenshot of the client area, and where.

inline const QRect redOption(336, 40, 57, 13);
inline const QRect blueOption(336, 64, 57, 13);
inline const QRect frequencyDisplay(400, 56, 25, 11);
inline const QRect globalVectorCaption(368, 392, 129, 25);

// Controls visible at start-up, in the program's pixels.
struct Place {
    const char* name;
    QRect rect;
};
inline const Place shownAtStart[] = {
    {"frmPocet", {16, 16, 161, 49}},     {"frnPocetZlomu", {184, 16, 137, 73}},
    {"frmKmitočet", {328, 16, 105, 73}}, {"nPaprskovna", {432, 0, 161, 25}},
    {"HScroll1", {448, 24, 121, 17}},    {"cmdStart", {640, 8, 65, 32}},
    {"cmdKonec", {712, 8, 65, 33}},      {"labKlepnete", {112, 216, 369, 41}},
};

// Dark text and lines: black, the captions' ink.
inline bool isInk(QColor c) {
    return c.red() < 96 && c.green() < 96 && c.blue() < 96;
}

inline int countIn(const QImage& image, const QRect& rect,
                   const std::function<bool(QColor)>& test) {
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += test(image.pixelColor(x, y));
    return count;
}
