// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

// A dispersion ratio as the lesson's tools show it (the marker's tooltip, the table of runs, the
// step readout): three significant digits with the locale's decimal separator, "2,92", "1",
// never an exponent ("7990"); no ratio is "nedefinováno".
QString ratioForReading(std::optional<double> ratio);
