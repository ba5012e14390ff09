// SPDX-License-Identifier: GPL-3.0-or-later

#include "RunSettings.h"

#include "controlNames.h"
#include "numberText.h"

RunSettings::RunSettings(const Controls& controls) {
    kinks_.read = controls.textReader(ctl::nPocet);
    paths_.read = controls.textReader(ctl::nTrajektorie);
    slowdown_.read = controls.textReader(ctl::nSpomaleni);
    frequency_.read = controls.textReader(ctl::nKmitocet);
}

double RunSettings::numberOf(Box& box) {
    // A box hands out the same shared text until it changes, and shared texts compare at once.
    const QString text = box.read();
    if (!box.numberKnown || text != box.lastText) {
        box.lastText = text;
        box.number = textToNumber(text);
        box.numberKnown = true;
        ++textsRead_;
    }
    return box.number;
}

Light RunSettings::light() {
    const QString text = frequency_.read();
    if (!lightKnown_ || text != lightText_) {
        lightText_ = text;
        light_ = classifyFrequency(text);
        lightKnown_ = true;
        ++textsRead_;
    }
    return light_;
}
