#pragma once

#include <QString>

#include <optional>

namespace runner {

// How long the focus stays on each control while scanning: 0.5 to 5 seconds in steps of half a
// second, as a switch user's aid offers them. The milliseconds for a pace given in seconds ("1.5"),
// or nothing for any other text.
std::optional<int> scanPaceMilliseconds(const QString& seconds);

} // namespace runner
