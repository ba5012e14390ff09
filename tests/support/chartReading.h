// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading the dispersion chart off a picture of the window, as a pupil reads it: the grid's
// lines, the value labels beside them and a marker's height against the labelled lines.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace chart {

// Where the chart lies in the window, in the program's pixels: the grid's lines from end to end,
// the labels' column beside them (below the axis caption "vL/L0"), and a marker's column by kinks.
inline const QRect gridStretch(546, 40, 174, 220);
inline const QRect labelColumn(528, 62, 14, 198);
inline QRect markerColumn(int kinks) {
    return QRect(550 + 20 * kinks - 6, 20, 13, 240);
}

inline bool isDark(QColor c) {
    return c.red() < 110 && c.green() < 110 && c.blue() < 110;
}
inline bool isMarkerBlue(QColor c) {
    return c.blue() > 200 && c.red() < 80 && c.green() < 80;
}
inline bool isMarkerRed(QColor c) {
    return c.red() > 200 && c.green() < 80 && c.blue() < 80;
}

// The rows crossed by a dark line along the whole width of area; a marker on the line does not
// break it, anything else that covers it does.
inline std::vector<int> lineRows(const QImage& image, const QRect& area) {
    std::vector<int> rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool whole = true;
        for (int x = area.left(); x <= area.right() && whole; ++x)
            whole = isDark(image.pixelColor(x, y)) || isMarkerBlue(image.pixelColor(x, y)) ||
                    isMarkerRed(image.pixelColor(x, y));
        if (whole)
            rows.push_back(y);
    }
    return rows;
}

// The middle (in pixel rows, a row's middle at y + 0.5) of each run of rows of area holding a
// pixel that passes test, top to bottom; runs closer than gap rows are one.
inline std::vector<double> inkMiddles(const QImage& image, const QRect& area,
                                      const std::function<bool(QColor)>& test, int gap = 3) {
    std::vector<std::pair<int, int>> runs;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool inked = false;
        for (int x = area.left(); x <= area.right() && !inked; ++x)
            inked = test(image.pixelColor(x, y));
        if (!inked)
            continue;
        if (!runs.empty() && runs.back().second >= y - gap)
            runs.back().second = y;
        else
            runs.emplace_back(y, y);
    }
    std::vector<double> middles;
    for (const auto& [top, bottom] : runs)
        middles.push_back((top + bottom + 1) / 2.0);
    return middles;
}

// The grid line nearest to y.
inline std::optional<int> nearestRow(const std::vector<int>& rows, double y) {
    std::optional<int> nearest;
    for (const int row : rows)
        if (!nearest || std::abs(row + 0.5 - y) < std::abs(*nearest + 0.5 - y))
            nearest = row;
    return nearest;
}

// A height read against the lines labelled 1 and 3 (the scale is even between them).
inline double ratioAt(double y, int rowOfOne, int rowOfThree) {
    return 1 + 2 * (rowOfOne + 0.5 - y) / (rowOfOne - rowOfThree);
}

struct Reading {
    std::vector<int> lines;         // the grid's horizontal lines, top to bottom
    std::vector<double> labels;     // the digits' middles, top to bottom ("3", "2", "1")
    std::vector<int> labelledLines; // the line beside each label
    std::optional<double> ratio;    // of the marker in the column read, if there is one
};

// Reads the chart of a picture in the program's pixels (a screenshot of the client area or the
// window's own rendering) and the ratio of the blue marker of a run with kinks.
inline Reading read(const QImage& picture, int kinks) {
    Reading reading;
    reading.lines = lineRows(picture, gridStretch);
    reading.labels = inkMiddles(picture, labelColumn, isDark);
    for (const double label : reading.labels)
        if (const auto row = nearestRow(reading.lines, label))
            reading.labelledLines.push_back(*row);
    const std::vector<double> markers = inkMiddles(picture, markerColumn(kinks), isMarkerBlue);
    if (reading.labelledLines.size() == 3 && markers.size() == 1)
        reading.ratio =
            ratioAt(markers.front(), reading.labelledLines[2], reading.labelledLines[0]);
    return reading;
}

// What is wrong with the grid read: its lines must lie at the ratios 3, 2.5, 2, 1.5 and 1, the
// labels "3", "2" and "1" beside the lines of 3, 2 and 1 with their digits' middles on them.
// Empty when nothing is.
inline QString gridFault(const Reading& reading) {
    const auto rows = [](const auto& values) {
        QStringList texts;
        for (const auto value : values)
            texts << QString::number(value);
        return texts.join(' ');
    };
    if (reading.lines != std::vector<int>{70, 112, 155, 197, 240})
        return QStringLiteral("lines at %1").arg(rows(reading.lines));
    if (reading.labelledLines != std::vector<int>{70, 155, 240})
        return QStringLiteral("labels beside the lines at %1").arg(rows(reading.labelledLines));
    for (std::size_t i = 0; i < reading.labels.size(); ++i)
        if (std::abs(reading.labels[i] - (reading.labelledLines[i] + 0.5)) > 1)
            return QStringLiteral("a label's middle at %1").arg(reading.labels[i]);
    return {};
}

} // namespace chart
