#pragma once

#include <QtGlobal>

#include <cstdint>

// Source of the random draws. Tests give a seeded or scripted one.
class RandomSource {
public:
    // A service the program and its windows share by reference: never copied.
    RandomSource() = default;
    Q_DISABLE_COPY_MOVE(RandomSource)
    virtual ~RandomSource() = default;
    // A number uniform in [0, 1).
    virtual double uniform() = 0;
};

// Reseeds from the clock before every draw. The clock is mixed with the previous
// state, so two draws within one clock tick still give different numbers.
class ClockRandomSource final : public RandomSource {
public:
    double uniform() override;

private:
    std::uint64_t state_ = 0;
};

// Turns 64 random bits into a double in [0, 1).
double unitInterval(std::uint64_t bits);

// One step of the SplitMix64 generator: advances the state and returns well-mixed bits.
std::uint64_t splitMix64(std::uint64_t& state);
