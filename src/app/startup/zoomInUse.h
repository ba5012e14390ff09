// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "startup/zoom.h"

#include <QByteArray>
#include <QSizeF>
#include <optional>

// The zoom the program was started at, as the window's zoom commands step from it.
struct ZoomInUse {
    double factor = 1;
    // The client area of a maximised window on the window's screen, in the program's pixels at
    // zoom 1, where it was measured (by the start-up's probe window, or handed over); empty
    // where the window's own size must tell it.
    QSizeF clientAreaAtOne;
    // QT_SCALE_FACTOR as the desktop set it (empty where it did not), before the zoom was
    // multiplied into it: a program started at another zoom starts from it again.
    QByteArray desktopScaleFactor;
};

ZoomInUse zoomInUse();
void setZoomInUse(const ZoomInUse& zoom);

// The zoom remembered from the last change made in the window (QSettings), if any: the next
// start uses it unless --zoom says otherwise.
std::optional<Zoom> rememberedZoom();
void rememberZoom(const Zoom& zoom);
// The text a zoom is remembered and handed on as: "fit" or the factor with a point ("1.5").
QString zoomText(const Zoom& zoom);
