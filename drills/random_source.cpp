/*
 * Makes random numbers by mixing the clock into a kept state and scaling one generator step's bits
 * to a fraction.
 */
#include "drills/random_source.h"

#include <chrono>

std::uint64_t splitMix64(std::uint64_t& state)
{
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// The largest input gives (2^53 - 1) / 2^53, so the result never reaches 1.
double unitInterval(std::uint64_t bits)
{
    // The top 53 bits fill a double's mantissa exactly.
    return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

double ClockRandomSource::uniform()
{
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    state_ ^= static_cast<std::uint64_t>(ticks);
    return unitInterval(splitMix64(state_));
}
