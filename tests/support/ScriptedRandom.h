// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RandomSource.h"

#include <QString>
#include <vector>

// A random source that keeps count of what was asked of it: "d" for a draw and "r" for a reseed,
// in order, with the values reseeded with. Given a script, it returns the script's values over
// and over; without one, the program's own sequence, from the state it starts in.
class ScriptedRandom final : public RandomSource {
  public:
    explicit ScriptedRandom(std::vector<float> script = {}) : script_(std::move(script)) {}

    float next() override {
        const float value = script_.empty() ? own_.next() : script_[draws % script_.size()];
        ++draws;
        operations += QLatin1Char('d');
        return value;
    }
    void reseed(double value) override {
        own_.reseed(value);
        ++reseeds;
        reseedValues.push_back(value);
        operations += QLatin1Char('r');
    }

    void setScript(std::vector<float> script) { script_ = std::move(script); }

    std::size_t draws = 0;
    std::size_t reseeds = 0;
    std::vector<double> reseedValues;
    QString operations;

  private:
    std::vector<float> script_;
    SeededRandom own_;
};
