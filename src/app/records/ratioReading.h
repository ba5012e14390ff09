// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

// A dispersion ratio as the lesson's tools show it (the marker's tooltip, the table of runs, the
// step readout): three significant digits with the locale's decimal separator, "2,92", "1",
// never an exponent ("7990"); no ratio is "nedefinováno".
QString ratioForReading(std::optional<double> ratio);

// The relative probability a ratio stands for, 1 / ratio² (the square of the arrow's length, the
// straight path's taken as 1), to two decimals: 2,93 gives "0,12"; no ratio is "nedefinováno".
QString probabilityForReading(std::optional<double> ratio);
