#pragma once

#include <QString>

#include <array>
#include <mutex>
#include <string>

namespace stress {

// The trail: the last events, for the report of a fault. The watchdog reads it
// from its own thread.

class Trail {
public:
    static constexpr std::size_t length = 50;

    void add(const QString& entry)
    {
        std::lock_guard lock(mutex_);
        entries_[count_ % length] = entry.toStdString();
        ++count_;
    }
    // Adds to the newest entry: what the event left behind.
    void amend(const QString& more)
    {
        std::lock_guard lock(mutex_);
        if (count_ > 0)
            entries_[(count_ - 1) % length] += more.toStdString();
    }
    std::string newest() const
    {
        std::lock_guard lock(mutex_);
        return count_ > 0 ? entries_[(count_ - 1) % length] : std::string();
    }
    std::string text(bool dying = false) const
    {
        const auto lock = hold(dying);
        std::string text;
        for (std::size_t i = count_ > length ? count_ - length : 0; i < count_; ++i)
            text += "  " + entries_[i % length] + '\n';
        return text;
    }
    // How to replay the run up to the running event, for a report that the
    // run cannot write itself.
    void setReplay(const QString& replay)
    {
        std::lock_guard lock(mutex_);
        replay_ = replay.toStdString();
    }
    std::string replay(bool dying = false) const
    {
        const auto lock = hold(dying);
        return replay_;
    }

private:
    // A run that is dying reads the trail even if the lock is held.
    std::unique_lock<std::mutex> hold(bool dying) const
    {
        std::unique_lock lock(mutex_, std::defer_lock);
        if (dying)
            (void)lock.try_lock();
        else
            lock.lock();
        return lock;
    }

    mutable std::mutex mutex_;
    std::string replay_;
    std::array<std::string, length> entries_;
    std::size_t count_ = 0;
};

// A text as the trail shows it: ASCII and Latin letters as they are, anything
// else escaped, long texts cut.
QString shown(const QString& text, qsizetype limit = 40);

// Last words: when the run dies (a hang, a sanitizer report, a fatal signal),
// it prints why and the trail to stderr, once.
void sayLastWords(const char* why);
// From here on a fatal signal or a sanitizer report says the last words of this trail.
void listenForLastWords(const Trail& trail);
void stopListeningForLastWords();

}  // namespace stress
