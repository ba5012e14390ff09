// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RunHarness.h"
#include "controlNames.h"
#include "dispersion.h"
#include "frequency.h"
#include "numberText.h"

#include <cmath>
#include <optional>

// What realText writes: a finite number whose text, read back and written again, is the same.
inline bool writtenNumber(const QString& text) {
    const double value = textToNumber(text);
    return std::isfinite(value) && realText(value) == text;
}

// The promises a finished run keeps whatever text its frequency box held: only finite numbers
// reach the canvas and the labels' places, every path length is written as a number, and the
// ratio is one of 1 or more, or none for a typed frequency. The first one broken, if any.
inline std::optional<QString> brokenPromise(const RunHarness& run, const QString& frequencyText) {
    if (!run.canvas.allFinite())
        return QStringLiteral("lines and circles have finite coordinates");
    if (!run.controls.positionsFinite())
        return QStringLiteral("labels go to finite places");
    for (const QString& length : run.controls.textHistory.value(ctl::nHorizDelka))
        if (!writtenNumber(length))
            return QStringLiteral("nHorizDelka holds a number, not \"%1\"").arg(length);
    const QString ratio = run.controls.texts.value(ctl::nPomer);
    if (classifyFrequency(frequencyText) == Light::Other) {
        if (ratio != ratioText(std::nullopt))
            return QStringLiteral("a typed frequency leaves no ratio, not \"%1\"").arg(ratio);
    } else if (!writtenNumber(ratio) || textToNumber(ratio) < 1) {
        return QStringLiteral("nPomer holds a ratio of 1 or more, not \"%1\"").arg(ratio);
    }
    return std::nullopt;
}
