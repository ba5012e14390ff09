// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvasImageSize.h"

#include "app/layout.h"

#include <QGuiApplication>
#include <QScreen>

// Caps a size at the screens, then raises it to drawnExtent; the floor comes last, so it wins.
QSize canvasImageSize(QSize clientSize, QSize largestScreen) {
    return clientSize.boundedTo(largestScreen).expandedTo(drawnExtent);
}

QSize largestScreenSize() {
    QSize largest(0, 0);
    // Width and height grow separately: 1920x1080 beside 1080x1920 gives 1920x1920.
    for (const QScreen* screen : QGuiApplication::screens())
        largest = largest.expandedTo(screen->size());
    return largest;
}
