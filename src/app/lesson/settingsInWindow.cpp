// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/settingsInWindow.h"

#include "Controls.h"
#include "controlNames.h"
#include "numberText.h"

#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWidget>

namespace {

// Puts a WindowSettings into the window's widgets and hides the captions that a run shows. Options
// and the scroll bar are looked up by object name in the QWidget, and a name that finds nothing is
// skipped; texts and visibility go through Controls. The options are set first, then the scroll
// bar, then the texts.
void check(QWidget& window, const QString& name) {
    if (auto* option = window.findChild<QRadioButton*>(name))
        option->setChecked(true);
}

} // namespace

void showSettings(QWidget& window, Controls& controls, const WindowSettings& settings) {
    check(window, QString::fromUtf8(ctl::kinkOptions[settings.kinks]));
    // The number is part of the option's name: paths of 3 checks "op3", and a count with no such
    // option changes nothing.
    check(window, QStringLiteral("op%1").arg(settings.paths));
    check(window, QString::fromUtf8(settings.red ? ctl::opCerveny : ctl::opModry));
    const char* const speeds[] = {ctl::opRychla, ctl::opPomalejsi, ctl::opPomala};
    // A negative speedOption means no choice; otherwise it indexes speeds and must be 0 to 2, so 1
    // checks opPomalejsi.
    if (settings.speedOption >= 0) {
        check(window, QString::fromUtf8(speeds[settings.speedOption]));
    } else {
        // No speed option selected: the group lets go of its choice for a moment.
        for (const char* speed : speeds) {
            auto* option = window.findChild<QRadioButton*>(QString::fromUtf8(speed));
            if (option && option->isChecked()) {
                // Qt ignores setChecked(false) on the checked button of an exclusive group, so
                // exclusivity has to be off for that one call.
                option->setAutoExclusive(false);
                option->setChecked(false);
                option->setAutoExclusive(true);
            }
        }
    }
    if (auto* bar = window.findChild<QScrollBar*>(ctl::HScroll1)) {
        // Keeps valueChanged from being emitted; the texts below come from the settings
        // themselves.
        const QSignalBlocker quiet(bar);
        bar->setValue(settings.scroll);
    }
    controls.setText(ctl::nPocet, wholeText(settings.kinks));
    controls.setText(ctl::nTrajektorie, wholeText(settings.paths));
    controls.setText(ctl::nSpomaleni, wholeText(settings.slowdown));
    controls.setText(ctl::nKmitocet, settings.frequencyText);
}

void hideRunCaptions(Controls& controls) {
    const char* const runCaptions[] = {
        ctl::nDispersion,   ctl::Picture3,      ctl::nGlobalSumVector,
        ctl::nCornu,        ctl::labZdroj,      ctl::labDetektor,
        ctl::labDelkaTrasy, ctl::labPocetZlomu, ctl::labRadiusvektorTrasy,
        ctl::lab0X,         ctl::lab4X,         ctl::lab8X,
        ctl::lab1Y,         ctl::lab3Y,         ctl::lab5Y,
    };
    for (const char* caption : runCaptions)
        controls.setVisible(caption, false);
}
