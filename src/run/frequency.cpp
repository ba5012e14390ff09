// SPDX-License-Identifier: GPL-3.0-or-later

#include "frequency.h"

#include "numberText.h"

// Matches the text exactly, so "1.0" is Light::Other although its number is 1.
Light classifyFrequency(const QString& text) {
    if (text == wholeText(1))
        return Light::Blue;
    if (text == halfText())
        return Light::Red;
    return Light::Other;
}
