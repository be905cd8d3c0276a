#pragma once

#include <cstdint>
#include <vector>

namespace stress {

// What the environment asks of the run (see tst_stress.cpp).
struct Settings {
    int eventsPerSeed = 1500;
    std::vector<std::uint64_t> seeds;
    int hangSeconds = 10;
    bool trace = false;
    bool realBoxes = false;
};

Settings readSettings();

}  // namespace stress
