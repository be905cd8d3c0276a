#pragma once

#include "common/random_source.h"

#include <QList>

// Gives the numbers it was handed, in turn, and then keeps repeating the last.
class ScriptedRandomSource final : public RandomSource {
public:
    explicit ScriptedRandomSource(QList<double> numbers) : numbers_(std::move(numbers)) { }
    double uniform() override
    {
        ++draws;
        return numbers_.size() > 1 ? numbers_.takeFirst() : numbers_.value(0);
    }
    int draws = 0;

private:
    QList<double> numbers_;
};
