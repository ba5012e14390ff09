// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// Uniform single-precision draws in [0, 1) with a reseed that folds a value into the state.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;
    virtual void reseed(double value) = 0;
};

// The program's random source. It starts from a fixed state, so the first run after start-up
// always draws the same picture; it lives for the program, so later runs continue its sequence.
// A reseed mixes the value into the running state and never restarts a fixed sequence.
class SeededRandom final : public RandomSource {
  public:
    float next() override;
    void reseed(double value) override;

    // The whole state: a lesson's record keeps it at each run's start, so a run can be played
    // again exactly.
    std::uint64_t state() const { return state_; }
    void setState(std::uint64_t state) { state_ = state; }

  private:
    std::uint64_t state_ = 0x4C756D6977656176ull;
};
