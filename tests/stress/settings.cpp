/*
 * Builds the run's settings from environment variables; a number that is missing or unreadable
 * falls back to a default, and a single given seed replaces the range of seeds.
 */
#include "settings.h"

#include <QString>

namespace stress {

namespace {

// An unset variable fails to convert just as "12x" does, and both give the fallback.
std::uint64_t environmentNumber(const char* name, std::uint64_t fallback)
{
    bool ok = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

}  // namespace

Settings readSettings()
{
    Settings settings;
    settings.eventsPerSeed
        = static_cast<int>(environmentNumber("VEMSA_STRESS_EVENTS", std::uint64_t(settings.eventsPerSeed)));
    settings.hangSeconds
        = static_cast<int>(environmentNumber("VEMSA_STRESS_HANG_SECONDS", std::uint64_t(settings.hangSeconds)));
    settings.trace = environmentNumber("VEMSA_STRESS_TRACE", 0) != 0;
    settings.realBoxes = environmentNumber("VEMSA_STRESS_REAL_BOXES", 0) != 0;
    if (qEnvironmentVariableIsSet("VEMSA_STRESS_SEED")) {
        settings.seeds.push_back(environmentNumber("VEMSA_STRESS_SEED", 1));
        return settings;
    }
    // A first seed of 5 and a count of 3 give 5, 6 and 7; a count of 0 gives no seeds.
    const std::uint64_t first = environmentNumber("VEMSA_STRESS_FIRST_SEED", 1);
    const std::uint64_t count = environmentNumber("VEMSA_STRESS_SEEDS", 2);
    for (std::uint64_t i = 0; i < count; ++i)
        settings.seeds.push_back(first + i);
    return settings;
}

}  // namespace stress
