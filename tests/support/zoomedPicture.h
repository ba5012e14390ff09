// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QImage>
#include <QRect>
#include <QSet>
#include <functional>

// Compares a picture drawn at a whole zoom factor with the same picture drawn at zoom 1.

struct PictureDifference {
    // Pixels of the original whose colour is not the majority colour of their block of the
    // zoomed picture, where the original's whole 3 x 3 neighbourhood has one colour: away from
    // every edge of a line, circle or glyph.
    int awayFromEdges = 0;
    // Of those, the pixels whose colour is nowhere in their block: what a screen that missed
    // drawing shows, where a finer drawing only leaves holes between lines.
    int missingAwayFromEdges = 0;
    // The same within a pixel of such an edge, and how many pixels lie there.
    int nearEdges = 0;
    int edgePixels = 0;
};

// Reduces zoomed by factor, each factor x factor block to its majority colour (a tie, as on a
// diagonal edge, to any of the tied colours), and compares it with original over area, leaving
// out the pixels skip names.
inline PictureDifference zoomedDifference(const QImage& original, const QImage& zoomed, int factor,
                                          const QRect& area,
                                          const std::function<bool(QPoint)>& skip = {}) {
    const QImage a = original.convertToFormat(QImage::Format_RGB32);
    const QImage b = zoomed.convertToFormat(QImage::Format_RGB32);
    PictureDifference difference;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (skip && skip(QPoint(x, y)))
                continue;
            QHash<QRgb, int> votes;
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx)
                    ++votes[b.pixel(x * factor + dx, y * factor + dy)];
            int most = 0;
            for (const int count : votes)
                most = std::max(most, count);
            const bool differs = votes.value(a.pixel(x, y)) < most;
            bool edge = false;
            for (int dy = -1; dy <= 1 && !edge; ++dy)
                for (int dx = -1; dx <= 1 && !edge; ++dx) {
                    const QPoint n(x + dx, y + dy);
                    edge = a.rect().contains(n) && a.pixel(n) != a.pixel(x, y);
                }
            difference.edgePixels += edge;
            difference.nearEdges += edge && differs;
            difference.awayFromEdges += !edge && differs;
            difference.missingAwayFromEdges += !edge && !votes.contains(a.pixel(x, y));
        }
    return difference;
}

// The colours of a picture.
inline QSet<QRgb> coloursOf(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}
