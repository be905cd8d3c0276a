/*
 * Draws numbers by stepping one 64-bit state through splitMix64, so equal seeds give equal
 * sequences.
 */
#pragma once

#include "drills/random_source.h"

// A repeatable random source for tests.
class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed = 1) : state_(seed) { }
    double uniform() override { return unitInterval(splitMix64(state_)); }

private:
    std::uint64_t state_;
};
