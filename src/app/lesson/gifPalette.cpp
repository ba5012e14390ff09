// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/gifPalette.h"

#include <limits>

// Turns colours into palette indices for a whole animation, adding entries in the order they first
// appear. indexOf drops alpha, then tries the last colour, the hash and a free slot, and falls
// back on nearest when the palette is full, so a call's answer depends on the calls before it.
std::uint8_t GifPalette::indexOf(QRgb colour) {
    colour &= RGB_MASK;
    // Runs of one colour are the rule: the grey background, a line.
    if (lastIndex_ >= 0 && colour == lastColour_)
        return static_cast<std::uint8_t>(lastIndex_);
    std::uint8_t index;
    if (const auto found = indices_.constFind(colour); found != indices_.constEnd()) {
        index = found.value();
    } else if (static_cast<int>(colours_.size()) < maxColours) {
        index = static_cast<std::uint8_t>(colours_.size());
        colours_.push_back(colour);
        indices_.insert(colour, index);
    } else {
        exact_ = false;
        index = nearest(colour);
        // The substitute index is kept too, so the full search runs once for a colour.
        indices_.insert(colour, index);
    }
    lastColour_ = colour;
    lastIndex_ = index;
    return index;
}

std::uint8_t GifPalette::nearest(QRgb colour) const {
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < static_cast<int>(colours_.size()); ++i) {
        const QRgb other = colours_[static_cast<std::size_t>(i)];
        const int r = qRed(colour) - qRed(other);
        const int g = qGreen(colour) - qGreen(other);
        const int b = qBlue(colour) - qBlue(other);
        const int distance = r * r + g * g + b * b;
        // Strictly less, so on a tie the lowest index wins.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return static_cast<std::uint8_t>(best);
}
