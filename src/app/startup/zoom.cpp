// SPDX-License-Identifier: GPL-3.0-or-later

#include "zoom.h"

#include "shared/drawnExtent.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

// Reads zoom factors from text and chooses them within smallestZoom to largestZoom. No state is
// kept between calls. fittingZoom tries its candidates through fitsAt, while the two step
// functions work from the factor alone and do not check that the result fits a screen.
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

bool scaleFactorIsSound(const QByteArray& text) {
    bool ok = false;
    const double factor = text.toDouble(&ok);
    return ok && factor >= smallestZoom && factor <= largestZoom;
}

bool fitsAt(QSizeF clientArea, double factor) {
    // A hair's breadth for the products' rounding (777 × 1.25 is not exact in binary).
    const auto fits = [factor](int extent, double area) {
        // The outer allowance lets an area that rounding left just under 781 still hold 781
        // pixels.
        return std::floor(extent * factor + 1e-9) <= area + 1e-9;
    };
    return fits(drawnExtent.width(), clientArea.width()) &&
           fits(drawnExtent.height(), clientArea.height());
}

double fittingZoom(QSizeF clientArea) {
    // Runs downwards, so the first factor that fits is the largest.
    for (double factor = largestZoom; factor > smallestZoom; factor -= zoomStep)
        if (fitsAt(clientArea, factor))
            return factor;
    return smallestZoom;
}

std::optional<double> largerStep(double factor) {
    // The nudge counts a factor rounded just under a step as on it; otherwise that same step would
    // come back. 1.25 and 1.3 both floor to 5, giving 6 × 0.25 = 1.5.
    const double step = (std::floor(factor / zoomStep + 1e-9) + 1) * zoomStep;
    if (step > largestZoom + 1e-9)
        return std::nullopt;
    return std::max(step, smallestZoom);
}

std::optional<double> smallerStep(double factor) {
    const double step = (std::ceil(factor / zoomStep - 1e-9) - 1) * zoomStep;
    if (step < smallestZoom - 1e-9)
        return std::nullopt;
    return std::min(step, largestZoom);
}
