// SPDX-License-Identifier: GPL-3.0-or-later

#include "zoom.h"

#include "app/layout.h"

#include <QLocale>
#include <cmath>

// Takes a decimal comma or point whatever the user's locale: "1,5" is read as 1.5, and "1,000" as
// 1, not a thousand.
std::optional<double> zoomFromText(const QString& text) {
    QString number = text.trimmed();
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double factor = c.toDouble(number, &ok);
    // The comparisons are false for NaN.
    if (!ok || !(factor >= smallestZoom && factor <= largestZoom))
        return std::nullopt;
    return factor;
}

// Tries factors from the largest down, so the first that fits in both directions is the largest
// step that does. smallestZoom is the answer even when the drawing does not fit at that size, as
// with an empty area.
double fittingZoom(QSizeF clientArea) {
    for (double factor = largestZoom; factor > smallestZoom; factor -= zoomStep) {
        if (drawnExtent.width() * factor <= clientArea.width() &&
            drawnExtent.height() * factor <= clientArea.height())
            return factor;
    }
    return smallestZoom;
}
