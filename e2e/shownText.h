// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Which of some candidate texts a screenshot shows, found by drawing each candidate in the
// font the program writes it in and comparing the dark pixels: a tooltip's text, say, whose
// number or run the test needs to know. Needs a QGuiApplication (the offscreen platform does).
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <optional>

namespace shownText {

inline bool dark(QRgb c) {
    return qGray(c) < 128;
}

// A candidate drawn dark on light, cut to its ink.
inline QImage drawn(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 4, metrics.height() + 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(2, 2 + metrics.ascent(), text);
    painter.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (dark(image.pixel(x, y)))
                ink |= QRect(x, y, 1, 1);
    return image.copy(ink);
}

// Pixels of pattern (dark or not) that differ from shot with pattern's top-left at at.
inline int mismatches(const QImage& shot, const QImage& pattern, QPoint at, int enough) {
    int differing = 0;
    for (int y = 0; y < pattern.height() && differing < enough; ++y)
        for (int x = 0; x < pattern.width(); ++x) {
            const QPoint p = at + QPoint(x, y);
            const bool shown = shot.rect().contains(p) && dark(shot.pixel(p));
            differing += shown != dark(pattern.pixel(x, y));
        }
    return differing;
}

struct Match {
    int index;      // of the candidate
    int mismatches; // its differing pixels where it fits best
    QPoint at;
};

// The candidate that shot shows most nearly, its top-left corner tried at every point of
// where (by default the whole shot: keep it small, a tooltip's own area).
inline std::optional<Match> bestMatch(const QImage& shot, const QStringList& candidates,
                                      const QFont& font, QRect where = {}) {
    if (where.isNull())
        where = shot.rect();
    std::optional<Match> best;
    for (int i = 0; i < candidates.size(); ++i) {
        const QImage pattern = drawn(candidates[i], font);
        for (int y = where.top(); y <= where.bottom(); ++y)
            for (int x = where.left(); x <= where.right(); ++x) {
                const int limit = best ? best->mismatches : pattern.width() * pattern.height();
                const int m = mismatches(shot, pattern, QPoint(x, y), limit);
                if (!best || m < best->mismatches)
                    best = Match{i, m, QPoint(x, y)};
            }
    }
    return best;
}

} // namespace shownText
