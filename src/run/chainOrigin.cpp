// SPDX-License-Identifier: GPL-3.0-or-later

#include "chainOrigin.h"

#include "numberText.h"
#include "sceneGeometry.h"

#include <array>

namespace {

// Looks up the start of the global arrow chain in a table indexed by kink count, with a column for
// each light. The table's x is relative to the detector, and the lookup turns it into a canvas
// position.
struct OriginRow {
    ChainOrigin blue; // offsets from the detector's x, absolute y
    ChainOrigin red;
};

// By kink count 0 to 8; from 4 kinks on the frequency does not matter.
constexpr std::array<OriginRow, 9> originTable{{
    {{50, 245}, {50, 250}},
    {{100, 250}, {50, 250}},
    {{100, 300}, {70, 300}},
    {{70, 350}, {60, 300}},
    {{20, 350}, {20, 350}},
    {{50, 380}, {50, 380}},
    {{0, 380}, {0, 380}},
    {{0, 380}, {0, 380}},
    {{50, 380}, {50, 380}},
}};

} // namespace

std::optional<ChainOrigin> chooseChainOrigin(const QString& kinkText, Light light) {
    for (int kinks = 0; kinks < static_cast<int>(originTable.size()); ++kinks) {
        // Texts are compared, not numbers, so "08" or "2.0" matches no row.
        if (kinkText != wholeText(kinks))
            continue;
        const OriginRow& row = originTable[kinks];
        ChainOrigin offset = row.blue;
        // From 4 kinks on both columns agree, so even Light::Other gets an origin there.
        if (kinks <= 3) {
            if (light == Light::Other)
                return std::nullopt;
            if (light == Light::Red)
                offset = row.red;
        }
        // For "2" and red this gives x = 400 + 70 = 470 and y = 300.
        return ChainOrigin{static_cast<int>(scene::detectorX) + offset.x, offset.y};
    }
    return std::nullopt;
}
