// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/markerRecords.h"

#include <QString>
#include <vector>

class LessonWindow;

// How many runs a marker's tooltip names at most: the latest ones.
inline constexpr int tooltipRunsShown = 15;

// The tooltip of the runs behind a marker, in the order of the runs, one line each: the latest
// tooltipRunsShown of them, after a line that counts the earlier ones ("… a dalších 95 běhů").
QString markerTooltipText(const std::vector<MarkerRecord>& runs);

// Hovering a marker of the dispersion chart shows the runs behind it, one line each.
void installMarkerTooltips(LessonWindow& window);
