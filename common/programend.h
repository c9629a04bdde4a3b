#pragma once

#include <functional>

namespace common {

// Ends the program at once: nothing is asked or saved. Logic returns to its caller after asking,
// so a test can check that the end was asked for.
using ProgramEnd = std::function<void()>;

} // namespace common
