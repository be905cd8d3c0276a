/*
 * Finds an open index by random redraws, after a first scan has shown that one exists and with a
 * wrap-around search if the redraws run out.
 */
#include "drills/random_draw.h"

#include "drills/random_source.h"

#include <algorithm>

namespace {
// Far more redraws than a fair source needs even when one index of 78 is open.
constexpr int maximumDraws = 10000;
}  // namespace

std::optional<int> drawOpenIndex(RandomSource& random, int low, int high, const std::function<bool(int)>& isOpen)
{
    const int count = high - low + 1;
    int first = low;
    while (first <= high && !isOpen(first))
        ++first;
    if (first > high)
        return std::nullopt;
    int index = low;
    for (int draw = 0; draw < maximumDraws; ++draw) {
        index = std::clamp(static_cast<int>(count * random.uniform()) + low, low, high);
        if (isOpen(index))
            return index;
    }
    // Walks on from the last draw and wraps past high: with low 3, high 7 and index 6 it tries 7,
    // 3, 4, 5.
    for (int step = 1; step < count; ++step) {
        const int next = low + (index - low + step) % count;
        if (isOpen(next))
            return next;
    }
    return first;
}
