#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One run of a child process whose standard output is read whole; its error
// output is kept aside and shown only when the run fails.
struct ChildRun {
    bool finished = false;  // ended by itself within the time allowed
    int exitStatus = -1;  // its exit status, or -1 when it did not exit normally
    std::int64_t spawnedAtNs = 0;  // CLOCK_MONOTONIC just before the spawn
    double peakKib = 0;  // its peak resident memory, as the kernel counted it (ru_maxrss)
    std::string output;
    std::string errors;

    bool succeeded() const { return finished && exitStatus == 0; }
};

// Runs program with arguments, its environment the current one with the
// changes given as "NAME=value", and waits at most timeoutSeconds for it.
ChildRun runChild(const std::string& program, const std::vector<std::string>& arguments,
    const std::vector<std::string>& environmentChanges, double timeoutSeconds);

// The directory of the running executable, where the probes are built too.
std::string executableDirectory();
