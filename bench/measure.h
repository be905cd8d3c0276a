#pragma once

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <map>
#include <string>
#include <vector>

// CLOCK_MONOTONIC in nanoseconds: the clock that the start-up probes report in,
// shared by every process of the benchmark.
inline std::int64_t monotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// The middle and the spread of a set of samples: median and quartiles.
struct Summary {
    double median = 0;
    double lowerQuartile = 0;
    double upperQuartile = 0;
    std::size_t count = 0;
};

inline double quantile(const std::vector<double>& sorted, double q)
{
    const double position = q * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(position);
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    const double fraction = position - static_cast<double>(below);
    return sorted[below] + (sorted[above] - sorted[below]) * fraction;
}

inline Summary summarize(std::vector<double> samples)
{
    if (samples.empty())
        return {};
    std::sort(samples.begin(), samples.end());
    return { quantile(samples, 0.5), quantile(samples, 0.25), quantile(samples, 0.75), samples.size() };
}

// What a measuring child process hands back: one line for each figure, its
// name and then its samples.
using Results = std::map<std::string, std::vector<double>>;

std::string formatResults(const Results& results);
Results parseResults(const std::string& text);
