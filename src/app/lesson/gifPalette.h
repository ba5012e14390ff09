// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QHash>
#include <cstdint>
#include <vector>

// One palette for a whole animation: every colour gets an index the first time it is seen, and
// keeps it. The program draws with a handful of colours, and the prompt's letters add some greys:
// far below a GIF's 256. Were there more, a colour past the 256th would take the nearest one
// already in (the only way the file could differ from the picture).
class GifPalette {
  public:
    static constexpr int maxColours = 256;

    std::uint8_t indexOf(QRgb colour);
    // The colours by index (without alpha).
    const std::vector<QRgb>& colours() const { return colours_; }
    // Whether every colour seen has its own index.
    bool exact() const { return exact_; }

  private:
    std::uint8_t nearest(QRgb colour) const;

    std::vector<QRgb> colours_;
    QHash<QRgb, std::uint8_t> indices_;
    QRgb lastColour_ = 0;
    int lastIndex_ = -1;
    bool exact_ = true;
};
