// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRegion>
#include <QSize>
#include <algorithm>
#include <cstdint>
#include <vector>

// The parts of an image drawn into since they were last taken, kept as tiles of 16 x 16 pixels,
// a bit each. Marking a primitive costs a few instructions however far it lies from the last one,
// and the region taken follows the drawing closely, so presenting it copies little beside it.
class DirtyTiles {
  public:
    static constexpr int tileShift = 4;
    static constexpr int tileSize = 1 << tileShift;

    explicit DirtyTiles(QSize size);

    // Covers an image of the new size; everything counts as drawn into.
    void resize(QSize size);
    // Marks the tiles the pixel rectangle from (left, top) to (right, bottom), inclusive, touches
    // within the image. Called for every primitive drawn, so the common case is inline.
    void mark(int left, int top, int right, int bottom) {
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, size_.width() - 1);
        bottom = std::min(bottom, size_.height() - 1);
        if (left > right || top > bottom)
            return;
        empty_ = false;
        const int firstColumn = left >> tileShift;
        const int lastColumn = right >> tileShift;
        if (firstColumn / 64 != lastColumn / 64) {
            markAcrossWords(firstColumn, lastColumn, top >> tileShift, bottom >> tileShift);
            return;
        }
        const std::uint64_t columns = bitRange(firstColumn % 64, lastColumn % 64);
        std::uint64_t* word = &bits_[std::size_t(top >> tileShift) * std::size_t(wordsPerRow_) +
                                     std::size_t(firstColumn / 64)];
        for (int row = top >> tileShift; row <= bottom >> tileShift; ++row, word += wordsPerRow_)
            *word |= columns;
    }
    bool isEmpty() const { return empty_; }
    // The marked tiles, clipped to the image, and no tile marked any more.
    QRegion take();

  private:
    // Bits from..to (inclusive, 0 to 63) set.
    static std::uint64_t bitRange(int from, int to) {
        return (~std::uint64_t(0) >> (63 - (to - from))) << from;
    }
    void markAcrossWords(int firstColumn, int lastColumn, int firstRow, int lastRow);
    // The first column from `from` on whose tile is (or is not) marked in a row; columns_ if none.
    int findColumn(const std::uint64_t* words, int from, bool marked) const;

    QSize size_;
    int columns_ = 0;
    int rows_ = 0;
    int wordsPerRow_ = 0;
    std::vector<std::uint64_t> bits_;
    bool empty_ = true;
};
