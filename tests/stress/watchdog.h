#pragma once

#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace stress {

// The watchdog: when one step of the run has not ended within the limit, it
// says its last words (the step and the trail) and aborts, so that a hang
// fails the run instead of stalling it.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit) : limit_(limit), thread_([this] { watch(); }) { }
    ~Watchdog();

    // A step begins; it must end, or the next one begin, within the limit.
    void begin(const QString& step);
    // Nothing is watched until the next step.
    void rest();

private:
    void watch();

    const std::chrono::seconds limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    bool busy_ = false;
    std::string step_;
    std::chrono::steady_clock::time_point since_;
    std::thread thread_;  // last: starts once everything above is in place
};

}  // namespace stress
