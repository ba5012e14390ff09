// SPDX-License-Identifier: GPL-3.0-or-later

#include "RandomSource.h"

#include <bit>

namespace {

// splitmix64's output function: a good scrambler of a 64-bit counter.
std::uint64_t mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint64_t golden = 0x9E3779B97F4A7C15ull;

} // namespace

float SeededRandom::next() {
    state_ += golden;
    // 24 random bits: every value is exactly representable as a float below 1.
    return static_cast<float>(mix(state_) >> 40) * (1.0f / 16777216.0f);
}

void SeededRandom::reseed(double value) {
    state_ = mix(state_ ^ std::bit_cast<std::uint64_t>(value)) + golden;
}
