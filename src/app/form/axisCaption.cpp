// SPDX-License-Identifier: GPL-3.0-or-later

#include "axisCaption.h"

#include "startup/classicLook.h"

#include <QFont>
#include <QPainter>
#include <cmath>

namespace {

constexpr QSize captionSize(39, 14);
const QColor ink(26, 26, 26);
const QColor ditherLight(201, 201, 201);
const QColor ditherDark(187, 187, 187);
// Baseline of "vL/L"; the subscript's foot lies two pixels lower.
constexpr int baseline = 11;
constexpr int subscriptDrop = 2;

QFont captionFont(int pixels) {
    QFont font(classicFamily(QStringLiteral("Times New Roman")));
    font.setPixelSize(pixels);
    // Crisp glyphs: every pixel is either ink or background.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace

QImage dispersionAxisCaption(qreal devicePixelRatio) {
    QImage image(QSize(static_cast<int>(std::ceil(captionSize.width() * devicePixelRatio)),
                       static_cast<int>(std::ceil(captionSize.height() * devicePixelRatio))),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    // The dither alternates device pixels, the finest a screen shows.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, (x + y) % 2 ? ditherDark : ditherLight);

    QPainter painter(&image);
    painter.setPen(ink);
    painter.setFont(captionFont(13));
    const QString ratio = QStringLiteral("vL/L");
    painter.drawText(1, baseline, ratio);
    const int subscriptX = 1 + painter.fontMetrics().horizontalAdvance(ratio);
    painter.setFont(captionFont(11));
    painter.drawText(subscriptX, baseline + subscriptDrop, QStringLiteral("0"));
    return image;
}
