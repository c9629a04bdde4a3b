#pragma once

#include "certificateprinter.h"
#include "clock.h"
#include "commandsink.h"
#include "programend.h"
#include "prompts.h"
#include "randomsource.h"

namespace runner {

// What the runner's windows ask of the outside world; main.cpp passes the real ones.
struct RunnerServices {
    Prompts& prompts;
    Clock& clock;
    RandomSource& random;
    CertificatePrinter& printer;
    // Where the question window's sound commands go.
    sound::CommandSink& sound;
    ProgramEnd end;
};

} // namespace runner
