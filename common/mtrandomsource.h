/*
 * Keeps the engine state that next() advances and seedFromClock() replaces.
 */
#pragma once

#include "common/randomsource.h"

#include <random>

namespace common {

class MtRandomSource final : public RandomSource {
public:
    void seedFromClock() override;
    double next() override;

private:
    // Seeded at construction too, so numbers vary even if seedFromClock() is not called first.
    std::mt19937_64 m_engine{std::random_device{}()};
};

} // namespace common
