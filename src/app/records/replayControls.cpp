// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/replayControls.h"

#include "controlNames.h"
#include "numberText.h"

// Takes the place of the window's controls while a record is played, keeping what is written in
// hashes keyed by control name. A run's settings overwrite the four input boxes' texts; other
// texts, visibility and positions stay from earlier events and so add up over the lesson. Options
// and the scroll bar are answered from the settings, not from the hashes.
void ReplayControls::setSettings(const RecordedSettings& settings) {
    settings_ = settings;
    texts_.insert(ctl::nPocet, wholeText(settings.kinks));
    texts_.insert(ctl::nTrajektorie, wholeText(settings.paths));
    texts_.insert(ctl::nSpomaleni, wholeText(settings.slowdown));
    texts_.insert(ctl::nKmitocet, settings.frequencyText);
}

void ReplayControls::setVisible(const QString& control, bool shown) {
    shown_.insert(control, shown);
}

void ReplayControls::setPosition(const QString& label, float left, float top) {
    positions_.insert(label, QPointF(left, top));
}

QString ReplayControls::getText(const QString& textBox) const {
    // A box that was never written reads as empty text.
    return texts_.value(textBox);
}

void ReplayControls::setText(const QString& textBox, const QString& text) {
    texts_.insert(textBox, text);
}

bool ReplayControls::isSelected(const QString& optionButton) const {
    // The kink options write nPocet; only the eighth and the lights are asked about.
    // The names are UTF-8 ("opModrý").
    if (optionButton == QString::fromUtf8(ctl::opCerveny))
        return settings_.red;
    if (optionButton == QString::fromUtf8(ctl::opModry))
        return !settings_.red;
    for (int kinks = 0; kinks <= 8; ++kinks)
        if (optionButton == QString::fromUtf8(ctl::kinkOptions[kinks]))
            return settings_.kinks == kinks;
    return false;
}

void ReplayControls::select(const QString&) {
    // A run selects nothing.
}

std::int16_t ReplayControls::scrollValue(const QString&) const {
    // Any scroll bar name gets the slowdown; 4000, the most a lesson file may hold, fits in 16
    // bits.
    return static_cast<std::int16_t>(settings_.slowdown);
}
