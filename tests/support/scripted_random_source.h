#pragma once

#include "drills/random_source.h"

#include <QList>

// Gives the numbers it was handed, in turn. Afterwards it keeps repeating the
// last one, or goes on with repeatable numbers of its own.
class ScriptedRandomSource final : public RandomSource {
public:
    enum class Afterwards { RepeatLast, Seeded };

    explicit ScriptedRandomSource(QList<double> numbers, Afterwards afterwards = Afterwards::RepeatLast)
        : numbers_(std::move(numbers)), afterwards_(afterwards)
    {
    }

    double uniform() override
    {
        ++draws;
        if (numbers_.size() > 1 || (numbers_.size() == 1 && afterwards_ == Afterwards::Seeded)) {
            last_ = numbers_.takeFirst();
            return last_;
        }
        if (!numbers_.isEmpty())
            return numbers_.front();
        return afterwards_ == Afterwards::Seeded ? unitInterval(splitMix64(state_)) : last_;
    }

    int draws = 0;

private:
    QList<double> numbers_;
    Afterwards afterwards_;
    double last_ = 0.0;
    std::uint64_t state_ = 1;
};
