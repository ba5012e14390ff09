// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>
#include <cstdint>
#include <vector>

// One frame of an animation: the rectangle that changed since the frame before (the whole picture
// for the first), its pixels as palette indices row by row, and how long it stays.
struct GifFrame {
    QRect rect;
    std::vector<std::uint8_t> indices;
    int centiseconds = 0;
};

// An animated GIF that loops for ever: one global palette, each frame drawn over the one before
// (nothing disposed, nothing transparent), encoded by giflib into memory. On failure the result is
// empty and error says why.
QByteArray encodeGif(QSize size, const std::vector<QRgb>& palette,
                     const std::vector<GifFrame>& frames, QString* error);
