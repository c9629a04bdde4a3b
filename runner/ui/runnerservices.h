#pragma once

#include "certificateprinter.h"
#include "clock.h"
#include "programend.h"
#include "prompts.h"
#include "randomsource.h"

#include <QString>

#include <functional>

namespace runner {

// Plays a sound file to its end and returns the sound layer's status text: a single space for
// each command that worked, a failure text otherwise.
using PlayWavRequest = std::function<QString(const QString& wavename)>;

// What the runner's windows ask of the outside world; main.cpp passes the real ones.
struct RunnerServices {
    Prompts& prompts;
    Clock& clock;
    RandomSource& random;
    CertificatePrinter& printer;
    ProgramEnd end;
    // Empty until a sound layer is plugged in: then every sound request fails quietly.
    PlayWavRequest playWav;
};

} // namespace runner
