#pragma once

#include <functional>
#include <optional>

class RandomSource;

// Draws an index from low to high, both included, as the whole part of
// (high - low + 1) * r + low with r from the random source, and draws again
// while the index is not open. Returns nothing when no index of the range is
// open. The redraws are bounded: should the source keep hitting done indexes,
// the first open index after the last draw is taken, so a draw always ends.
std::optional<int> drawOpenIndex(RandomSource& random, int low, int high, const std::function<bool(int)>& isOpen);
