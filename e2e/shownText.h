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
#include <algorithm>
#include <optional>
#include <vector>

namespace shownText {

// How much ink a pixel holds, 0 (background) to 255 (black), on a background of this grey.
inline int ink(QRgb c, int background) {
    return std::clamp((background - qGray(c)) * 255 / std::max(background, 1), 0, 255);
}

// A candidate drawn black on white, cut to its ink.
inline QImage drawn(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 4, metrics.height() + 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(2, 2 + metrics.ascent(), text);
    painter.end();
    QRect inked;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (ink(image.pixel(x, y), 255) > 0)
                inked |= QRect(x, y, 1, 1);
    return image.copy(inked);
}

// The commonest grey of an image: the background text is written on.
inline int backgroundGrey(const QImage& image) {
    std::vector<int> counts(256, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[qGray(image.pixel(x, y))];
    return static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

// How far the ink of shot differs from pattern's with pattern's top-left at at, summed over
// its pixels; stops counting at enough.
inline int difference(const QImage& shot, int background, const QImage& pattern, QPoint at,
                      int enough) {
    int total = 0;
    for (int y = 0; y < pattern.height() && total < enough; ++y)
        for (int x = 0; x < pattern.width(); ++x) {
            const QPoint p = at + QPoint(x, y);
            const int shown = shot.rect().contains(p) ? ink(shot.pixel(p), background) : 0;
            total += std::abs(shown - ink(pattern.pixel(x, y), 255));
        }
    return total;
}

struct Match {
    int index;      // of the candidate shown
    int mismatches; // how far its ink differs where it fits best (see difference)
    QPoint at;      // where its top-left corner lies then
    int runnerUp;   // the same for the next best candidate (none: the most there can be)
};

// The candidate that shot shows most nearly, its top-left corner tried at every point of where
// (by default the whole shot: keep it small, a tooltip's own area). The program and this test
// draw through different platforms, so the edges of the letters differ a little: the candidate
// shown is the one that differs least, by the letters in which the candidates differ.
inline std::optional<Match> bestMatch(const QImage& shot, const QStringList& candidates,
                                      const QFont& font, QRect where = {}) {
    if (where.isNull())
        where = shot.rect();
    const int background = backgroundGrey(shot);
    // Every candidate is compared over the width of the widest, blank beyond its own end: a
    // shorter text ("poměr 2") must not fit a longer one ("poměr 2,93") for lack of pixels.
    std::vector<QImage> patterns;
    int widest = 0;
    for (const QString& candidate : candidates) {
        patterns.push_back(drawn(candidate, font));
        widest = std::max(widest, patterns.back().width());
    }
    std::optional<Match> best;
    int runnerUp = -1;
    for (int i = 0; i < candidates.size(); ++i) {
        QImage pattern(widest, patterns[i].height(), QImage::Format_RGB32);
        pattern.fill(Qt::white);
        QPainter(&pattern).drawImage(0, 0, patterns[i]);
        const int area = pattern.width() * pattern.height() * 255;
        std::optional<Match> own;
        for (int y = where.top(); y <= where.bottom(); ++y)
            for (int x = where.left(); x <= where.right(); ++x) {
                const int m = difference(shot, background, pattern, QPoint(x, y),
                                         own ? own->mismatches : area);
                if (!own || m < own->mismatches)
                    own = Match{i, m, QPoint(x, y), area};
            }
        if (!own)
            continue;
        if (!best || own->mismatches < best->mismatches) {
            if (best)
                runnerUp = best->mismatches;
            best = own;
        } else if (runnerUp < 0 || own->mismatches < runnerUp) {
            runnerUp = own->mismatches;
        }
    }
    if (best && runnerUp >= 0)
        best->runnerUp = runnerUp;
    return best;
}

} // namespace shownText
