// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/lessonRecord.h"

#include "Controls.h"
#include "colours.h"
#include "controlNames.h"
#include "numberText.h"

#include <cmath>

namespace {

// Reads the window's controls into plain settings: three box texts are turned into numbers and
// rounded to the nearest whole one, 2.6 to 3, while the frequency text is kept as typed. The
// window's settings start from the same reading as a run's, then add the speed option and the
// scroll bar.
int wholeNumber(const Controls& controls, const char* box) {
    return static_cast<int>(std::lround(textToNumber(controls.getText(box))));
}

} // namespace

RecordedSettings settingsOf(const Controls& controls) {
    return {wholeNumber(controls, ctl::nPocet), wholeNumber(controls, ctl::nTrajektorie),
            wholeNumber(controls, ctl::nSpomaleni), controls.getText(ctl::nKmitocet),
            controls.isSelected(ctl::opCerveny)};
}

WindowSettings windowSettingsOf(const Controls& controls) {
    WindowSettings settings;
    const RecordedSettings read = settingsOf(controls);
    settings.kinks = read.kinks;
    settings.paths = read.paths;
    settings.slowdown = read.slowdown;
    settings.red = read.red;
    settings.frequencyText = read.frequencyText;
    // Stays -1 when none of the three options is selected.
    settings.speedOption = -1;
    const char* const speeds[] = {ctl::opRychla, ctl::opPomalejsi, ctl::opPomala};
    for (int i = 0; i < 3; ++i)
        if (controls.isSelected(QString::fromUtf8(speeds[i])))
            settings.speedOption = i;
    settings.scroll = controls.scrollValue(ctl::HScroll1);
    return settings;
}

Colour startFillFor(bool red) {
    // The parameter hides the colour of the same name, hence the ::.
    return red ? ::red : blue;
}
