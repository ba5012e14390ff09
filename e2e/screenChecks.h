// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <functional>

// What the end-to-end tests look for in a screenshot.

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

// The smallest rectangle holding every pixel that differs between two shots.
inline QRect changedArea(const QImage& before, const QImage& after) {
    QRect changed;
    for (int y = 0; y < std::min(before.height(), after.height()); ++y)
        for (int x = 0; x < std::min(before.width(), after.width()); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    return changed;
}
