// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ForwardingCanvas.h"
#include "steadyClock.h"

#include <vector>

// Forwards every call to another canvas and notes when each line or circle was finished.
class TimedCanvas final : public ForwardingCanvas {
  public:
    explicit TimedCanvas(Canvas& target) : ForwardingCanvas{&target} { stamps.reserve(1 << 20); }

    std::vector<Clock::time_point> stamps;

  private:
    void drew() override { stamps.push_back(Clock::now()); }
};
