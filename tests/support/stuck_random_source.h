#pragma once

#include "drills/random_source.h"

#include <cstdint>

// Keeps giving 0 (the first item) as a source stuck on one number would. Past
// a bound far above what any bounded redraw takes, it gives other numbers, so
// that a draw without a bound fails the test instead of hanging it.
class StuckRandomSource final : public RandomSource {
public:
    static constexpr int bound = 10'000'000;

    double uniform() override
    {
        ++draws;
        return draws > bound ? unitInterval(splitMix64(state_)) : 0.0;
    }

    int draws = 0;

private:
    std::uint64_t state_ = 1;
};
