// SPDX-License-Identifier: GPL-3.0-or-later

#include "optionHandlers.h"

#include "Controls.h"
#include "controlNames.h"
#include "numberText.h"

// Clicked options and the scroll bar's position become whole-number text in the settings boxes.
// The speed options and the scroll bar share one box, so the later of the two wins. Choosing a
// kink count also hides the Cornu caption.
void onKinkOptionClick(Controls& controls, int kinks) {
    controls.setText(ctl::nPocet, wholeText(kinks));
    controls.setVisible(ctl::nCornu, false);
}

void onPathsOptionClick(Controls& controls, int paths) {
    controls.setText(ctl::nTrajektorie, wholeText(paths));
}

void onSpeedOptionClick(Controls& controls, int slowdown) {
    controls.setText(ctl::nSpomaleni, wholeText(slowdown));
}

void onScrollChange(Controls& controls) {
    controls.setText(ctl::nSpomaleni, wholeText(controls.scrollValue(ctl::HScroll1)));
}

// Writes no box itself: the options' handlers have to be connected before this call, or the boxes
// stay without the defaults.
void loadSettings(Controls& controls) {
    controls.select(ctl::op8z);
    controls.select(ctl::op100);
    controls.select(ctl::opModry);
    controls.select(ctl::opRychla);
}
