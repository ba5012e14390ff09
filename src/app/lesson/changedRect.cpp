// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/changedRect.h"

#include <cstring>

namespace {

// Finds the bounding box of the pixels that differ between two pictures of one size. changedRect
// first narrows the rows with sameRow from the top and the bottom, then hands that band to
// sameColumn, which looks at those rows alone to narrow the columns.
bool sameColumn(const QImage& a, const QImage& b, int x, int top, int bottom) {
    for (int y = top; y <= bottom; ++y)
        if ((reinterpret_cast<const QRgb*>(a.constScanLine(y))[x] ^
             reinterpret_cast<const QRgb*>(b.constScanLine(y))[x]) &
            RGB_MASK)
            return false;
    return true;
}

bool sameRow(const QImage& a, const QImage& b, int y) {
    return std::memcmp(a.constScanLine(y), b.constScanLine(y),
                       static_cast<std::size_t>(a.width()) * 4) == 0;
}

} // namespace

QRect changedRect(const QImage& before, const QImage& after) {
    Q_ASSERT(before.size() == after.size() && before.depth() == 32 && after.depth() == 32);
    int top = 0;
    int bottom = after.height() - 1;
    while (top <= bottom && sameRow(before, after, top))
        ++top;
    if (top > bottom)
        return {};
    // Needs no bound of its own: row top is known to differ, so the scan stops there at the
    // latest.
    while (sameRow(before, after, bottom))
        --bottom;
    int left = 0;
    int right = after.width() - 1;
    while (sameColumn(before, after, left, top, bottom))
        ++left;
    while (sameColumn(before, after, right, top, bottom))
        --right;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
