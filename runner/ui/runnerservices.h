#pragma once

#include "clock.h"
#include "programend.h"
#include "prompts.h"
#include "randomsource.h"

namespace runner {

// What the runner's windows ask of the outside world; main.cpp passes the real ones.
struct RunnerServices {
    Prompts& prompts;
    Clock& clock;
    RandomSource& random;
    ProgramEnd end;
};

} // namespace runner
