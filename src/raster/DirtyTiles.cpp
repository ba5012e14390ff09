// SPDX-License-Identifier: GPL-3.0-or-later

#include "DirtyTiles.h"

#include <QRect>
#include <algorithm>
#include <bit>

DirtyTiles::DirtyTiles(QSize size) {
    resize(size);
}

void DirtyTiles::resize(QSize size) {
    size_ = size.expandedTo(QSize(0, 0));
    columns_ = (size_.width() + tileSize - 1) / tileSize;
    rows_ = (size_.height() + tileSize - 1) / tileSize;
    wordsPerRow_ = (columns_ + 63) / 64;
    bits_.assign(std::size_t(wordsPerRow_) * std::size_t(rows_), 0);
    empty_ = true;
    mark(0, 0, size_.width() - 1, size_.height() - 1);
}

void DirtyTiles::markAcrossWords(int firstColumn, int lastColumn, int firstRow, int lastRow) {
    const int firstWord = firstColumn / 64;
    const int lastWord = lastColumn / 64;
    for (int row = firstRow; row <= lastRow; ++row) {
        std::uint64_t* words = &bits_[std::size_t(row) * std::size_t(wordsPerRow_)];
        for (int word = firstWord; word <= lastWord; ++word) {
            const int from = word == firstWord ? firstColumn % 64 : 0;
            const int to = word == lastWord ? lastColumn % 64 : 63;
            words[word] |= bitRange(from, to);
        }
    }
}

int DirtyTiles::findColumn(const std::uint64_t* words, int from, bool marked) const {
    // A word at a time: most of a row is usually one or the other.
    while (from < columns_) {
        const std::uint64_t word = marked ? words[from / 64] : ~words[from / 64];
        const std::uint64_t ahead = word >> (from % 64);
        if (ahead != 0)
            return std::min(from + std::countr_zero(ahead), columns_);
        from = (from / 64 + 1) * 64;
    }
    return columns_;
}

QRegion DirtyTiles::take() {
    if (empty_)
        return {};
    // Runs of marked tiles, row by row from the top and left to right within a row, a row whose
    // runs repeat the row above merged into it: the banded form QRegion::setRects asks for.
    std::vector<QRect> rects;
    std::size_t bandStart = 0;
    for (int row = 0; row < rows_; ++row) {
        std::uint64_t* words = &bits_[std::size_t(row) * std::size_t(wordsPerRow_)];
        const int top = row * tileSize;
        const int height = std::min(tileSize, size_.height() - top);
        const std::size_t rowStart = rects.size();
        for (int start = findColumn(words, 0, true); start < columns_;) {
            const int end = findColumn(words, start, false);
            const int left = start * tileSize;
            const int right = std::min(end * tileSize, size_.width());
            rects.emplace_back(left, top, right - left, height);
            start = findColumn(words, end, true);
        }
        std::fill(words, words + wordsPerRow_, 0);
        const std::size_t runs = rects.size() - rowStart;
        const bool repeatsBandAbove =
            runs > 0 && rowStart - bandStart == runs &&
            std::equal(rects.begin() + rowStart, rects.end(), rects.begin() + bandStart,
                       [](const QRect& a, const QRect& b) {
                           return a.left() == b.left() && a.right() == b.right();
                       });
        if (repeatsBandAbove) {
            for (std::size_t i = bandStart; i < rowStart; ++i)
                rects[i].setBottom(top + height - 1);
            rects.resize(rowStart);
        } else {
            // An empty row starts a band too, so only adjacent rows merge.
            bandStart = rowStart;
        }
    }
    empty_ = true;
    QRegion region;
    region.setRects(rects.data(), int(rects.size()));
    return region;
}
