#pragma once

#include "common/randomsource.h"

#include <deque>

namespace support {

// Hands out the given numbers in order, then keeps returning `otherwise`.
class ScriptedRandom final : public common::RandomSource {
public:
    std::deque<double> numbers;
    double otherwise = 0.0;
    int seeds = 0;

    void seedFromClock() override { ++seeds; }
    double next() override
    {
        if (numbers.empty())
            return otherwise;
        const double r = numbers.front();
        numbers.pop_front();
        return r;
    }
};

} // namespace support
