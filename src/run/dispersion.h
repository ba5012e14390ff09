// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Canvas.h"
#include "RunSettings.h"
#include "RunState.h"

#include <QString>
#include <optional>

// The dispersion ratio max(1, horizontal length / resultant length). Each step is rounded to the
// 15 digits of its number text and read back, as the ratio was once worked out in the text box
// nPomer, so that every marker lands where it always has. No ratio when the resultant has no
// length: a typed frequency draws no global arrows.
std::optional<double> dispersionRatio(const RunState& state);
// nPomer's text after a run: the ratio's number text, or a word for no ratio.
QString ratioText(std::optional<double> ratio);

// How high the chart shows a ratio: 85 px to each 1, a ratio of 0 at y 325.
double chartY(double ratio);
// The row of the grid line at a ratio (1, 1.5, 2, 2.5 and 3 have lines). A ratio that falls
// between two rows goes to the upper one: Qt's aliased raster paints a marker centred on y 112.5
// with its middle in row 112, so a marker of exactly 2.5 sits on the line of 2.5.
int gridRow(double ratio);

// A run's marker on the chart: a dot of the light's colour in the kink count's column, as high
// as the ratio. A typed light draws no global chain and so has no marker.
struct DispersionMarker {
    double x;
    double y;
    float radius;
    std::int16_t penWidth;
    Colour colour;
};
std::optional<DispersionMarker> dispersionMarker(double kinks, double ratio, Light light);

// The chart's grid and, given a ratio and a light, this run's marker; the markers of earlier
// runs stay.
void drawDispersionChart(Canvas& canvas, RunSettings& settings, std::optional<double> ratio);
