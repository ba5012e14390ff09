// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FakeControls.h"
#include "controlNames.h"

// The boxes a finished run leaves filled: its kinks, paths, frequency text and ratio.
inline FakeControls finishedRunControls(const QString& kinks, const QString& paths,
                                        const QString& frequency, const QString& ratio) {
    FakeControls controls;
    controls.texts[ctl::nPocet] = kinks;
    controls.texts[ctl::nTrajektorie] = paths;
    controls.texts[ctl::nKmitocet] = frequency;
    controls.texts[ctl::nPomer] = ratio;
    return controls;
}
