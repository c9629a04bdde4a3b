/*
 * Draws doubles from a 64-bit Mersenne Twister; seedFromClock() restarts its sequence from the
 * steady clock's tick count.
 */
#include "common/mtrandomsource.h"

#include <chrono>

namespace common {

void MtRandomSource::seedFromClock()
{
    m_engine.seed(std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
}

double MtRandomSource::next()
{
    return std::generate_canonical<double, 64>(m_engine);
}

} // namespace common
