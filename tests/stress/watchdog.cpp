/*
 * Times the current step from a second thread: begin stamps the start, rest clears the busy flag,
 * and watch checks both under the same mutex until the destructor stops and joins it.
 */
#include "watchdog.h"

#include "trail.h"

#include <cstdlib>

namespace stress {

Watchdog::~Watchdog()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void Watchdog::begin(const QString& step)
{
    std::lock_guard lock(mutex_);
    step_ = step.toStdString();
    since_ = std::chrono::steady_clock::now();
    busy_ = true;
}

void Watchdog::rest()
{
    std::lock_guard lock(mutex_);
    busy_ = false;
}

void Watchdog::watch()
{
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // Only the destructor notifies, so a step is otherwise checked about every 200 ms, and a
        // 10 s limit trips by about 10.2 s.
        wake_.wait_for(lock, std::chrono::milliseconds(200));
        if (stopping_ || !busy_ || std::chrono::steady_clock::now() - since_ < limit_)
            continue;
        const std::string why = "hang: " + step_ + " has not ended after " + std::to_string(limit_.count()) + " s";
        sayLastWords(why.c_str());
        std::abort();
    }
}
}  // namespace stress
