// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentPacing.h"

#include <algorithm>

qint64 presentIntervalNs(qint64 presentCostNs, qreal refreshRate) {
    const qreal rate = refreshRate >= 1 ? refreshRate : 60;
    const auto frameNs = static_cast<qint64>(1e9 / rate);
    const auto budgetNs = static_cast<qint64>(
        static_cast<double>(std::max<qint64>(presentCostNs, 0)) / presentShareOfDrawing);
    // A display faster than 20 Hz is the rule; on a slower one the frame wins.
    return std::max(frameNs, std::min(budgetNs, longestPresentIntervalNs));
}
