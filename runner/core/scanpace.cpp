#include "runner/core/scanpace.h"

#include <cmath>

namespace runner {

std::optional<int> scanPaceMilliseconds(const QString& seconds)
{
    bool number = false;
    // The point is a point in any language: the option is typed as a program's argument.
    const double given = seconds.trimmed().toDouble(&number);
    if (!number || !std::isfinite(given))
        return std::nullopt;
    const double halves = given * 2;
    if (halves != std::round(halves) || halves < 1 || halves > 10)
        return std::nullopt;
    return int(halves) * 500;
}

} // namespace runner
