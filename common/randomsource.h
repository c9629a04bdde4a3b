#pragma once

namespace common {

// Uniform random numbers 0 <= r < 1 from a generator seeded from the clock.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock() = 0;
    virtual double next() = 0;
};

} // namespace common
