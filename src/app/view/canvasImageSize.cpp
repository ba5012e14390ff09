// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvasImageSize.h"

#include "shared/drawnExtent.h"
#include "shared/zoomRange.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

// Works out the canvas image's size and pixel ratio. These two calculations take the screen limits
// as arguments; the other two functions read such limits from the current screen list.
QSize canvasImageSize(QSize clientSize, QSize largestScreen) {
    // The minimum is applied last, so drawnExtent wins over a smaller screen.
    return clientSize.boundedTo(largestScreen).expandedTo(drawnExtent);
}

qreal canvasImageRatio(QSize imageSize, qreal windowRatio, QSize largestScreenDevicePixels) {
    const qreal bound =
        std::min(qreal(largestScreenDevicePixels.width()) / std::max(imageSize.width(), 1),
                 qreal(largestScreenDevicePixels.height()) / std::max(imageSize.height(), 1));
    // The largest zoom keeps its sharp picture however small the screen.
    const qreal allowed = std::max<qreal>(bound, largestZoom);
    if (windowRatio <= allowed)
        return windowRatio;
    // With 5.4 allowed, a window ratio of 6 gives 5.
    return std::floor(allowed);
}

QSize largestScreenSize() {
    // Width and height grow separately: 1920×1080 beside 1080×1920 gives 1920×1920.
    QSize largest(0, 0);
    for (const QScreen* screen : QGuiApplication::screens())
        largest = largest.expandedTo(screen->size());
    return largest;
}

QSize largestScreenDevicePixels() {
    QSize largest(0, 0);
    for (const QScreen* screen : QGuiApplication::screens())
        largest =
            largest.expandedTo((QSizeF(screen->size()) * screen->devicePixelRatio()).toSize());
    return largest;
}
