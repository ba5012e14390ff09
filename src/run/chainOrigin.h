// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "frequency.h"

#include <QString>
#include <optional>

struct ChainOrigin {
    int x = 0;
    int y = 0;
    friend bool operator==(const ChainOrigin&, const ChainOrigin&) = default;
};

// Where the global arrow chain starts, looked up by the kink-count text (compared as a text with
// "0" to "8") and, for 0 to 3 kinks, the light. No origin for a kink text outside "0" to "8",
// nor for 0 to 3 kinks with a frequency text that is neither blue nor red.
std::optional<ChainOrigin> chooseChainOrigin(const QString& kinkText, Light light);
