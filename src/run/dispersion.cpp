// SPDX-License-Identifier: GPL-3.0-or-later

#include "dispersion.h"

#include "colours.h"
#include "numberText.h"
#include "sceneGeometry.h"

#include <cmath>

namespace {

// Works out how much longer the last path's horizontal length is than the global chain's
// resultant, and plots that ratio against the kink count. The ratio passes through number text at
// each step, and chartY turns it into a height shared by grid lines and markers.
double roundedByItsText(double value) {
    return textToNumber(realText(value));
}

} // namespace

std::optional<double> dispersionRatio(const RunState& s) {
    const double dx = s.chainX - s.chainStartX;
    const double dy = s.chainY - s.chainStartY;
    const double squaredLength = roundedByItsText(dx * dx + dy * dy);
    const double quotient = roundedByItsText(std::sqrt(squaredLength) / s.horizontalLength);
    // The negated test also rejects NaN. A zero horizontal length ends here too, since
    // textToNumber reads an infinite or NaN quotient as 0. The second test catches a quotient so
    // small that its reciprocal overflows.
    if (!(quotient > 0) || !std::isfinite(1 / quotient))
        return std::nullopt;
    const double ratio = roundedByItsText(1 / quotient);
    // A resultant longer than the horizontal length would give less than 1, so the ratio is held
    // at the bottom grid line. A resultant of 165 against 330 gives 1 / 0.5 = 2.
    return ratio < 1 ? 1 : ratio;
}

QString ratioText(std::optional<double> ratio) {
    return ratio ? realText(*ratio) : QStringLiteral("nedefinováno");
}

double chartY(double ratio) {
    return 325 - 85 * ratio;
}

int gridRow(double ratio) {
    return static_cast<int>(std::floor(chartY(ratio)));
}

std::optional<DispersionMarker> dispersionMarker(double kinks, double ratio, Light light) {
    // With 8 kinks and a ratio of 2 the centre is x = 400 + 150 + 160 = 710, y = 325 - 170 = 155.
    DispersionMarker marker{scene::detectorX + 150 + 20 * kinks, chartY(ratio), 0, 0, 0};
    switch (light) {
    case Light::Blue:
        marker.penWidth = 4;
        marker.radius = 2;
        marker.colour = blue;
        return marker;
    case Light::Red:
        marker.penWidth = 3;
        marker.radius = 1;
        marker.colour = red;
        return marker;
    case Light::Other: // no global chain, so no ratio to plot
        break;
    }
    return std::nullopt;
}

void drawDispersionChart(Canvas& canvas, RunSettings& settings, std::optional<double> ratio) {
    const double left = scene::detectorX + 145;
    const double right = scene::detectorX + 320;
    const double axisX = scene::detectorX + 150;

    canvas.setPenWidth(1);
    // The bottom line, the top one, then downwards, as the chart has always drawn its grid.
    for (const double ratio : {1.0, 3.0, 2.5, 2.0, 1.5}) {
        const auto y = static_cast<float>(gridRow(ratio));
        canvas.drawLine(static_cast<float>(left), y, static_cast<float>(right), y, black);
    }
    canvas.drawLine(static_cast<float>(axisX), 245, static_cast<float>(axisX), 60, black);
    // These offsets are the columns of 2, 4, 6 and 8 kinks, as 150 + 20 * 2 = 190; they must move
    // together with the marker's x.
    for (const double offset : {190, 230, 270, 310}) {
        const auto x = static_cast<float>(scene::detectorX + offset);
        canvas.drawLine(x, 245, x, 75, black);
    }

    const Light light = settings.light();
    // dispersionMarker is empty only for Light::Other, so after this return the marker below can
    // be dereferenced unchecked.
    if (light == Light::Other || !ratio) // no global chain, or no ratio to plot
        return;
    const auto marker = dispersionMarker(settings.kinks(), *ratio, light);
    canvas.setPenWidth(marker->penWidth);
    canvas.drawCircle(static_cast<float>(marker->x), static_cast<float>(marker->y), marker->radius,
                      marker->colour);
    canvas.setPenWidth(1);
}
