// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Controls.h"
#include "frequency.h"

#include <QString>
#include <functional>

// The four settings a run reads: the kinks, paths, light and slowdown texts of their boxes. Each
// is read from its box whenever the run needs it, so the run uses what the box holds at that
// moment. The boxes are found once, when the run starts. A text is read as a number, or as a
// light, only when it differs from the one read last time: a long text typed into the frequency
// box costs one reading a run, not one for every path.
class RunSettings {
  public:
    explicit RunSettings(const Controls& controls);

    QString kinkText() const { return kinks_.read(); }
    double kinks() { return numberOf(kinks_); }
    double paths() { return numberOf(paths_); }
    double slowdown() { return numberOf(slowdown_); }
    double frequency() { return numberOf(frequency_); }
    Light light();

    // How many texts have been read as a number or a light so far.
    int textsRead() const { return textsRead_; }

  private:
    struct Box {
        std::function<QString()> read;
        QString lastText;
        double number = 0;
        bool numberKnown = false;
    };
    double numberOf(Box& box);

    Box kinks_;
    Box paths_;
    Box slowdown_;
    Box frequency_;
    QString lightText_;
    Light light_ = Light::Other;
    bool lightKnown_ = false;
    int textsRead_ = 0;
};
