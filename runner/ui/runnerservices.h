#pragma once

#include "common/clock.h"
#include "common/fileops.h"
#include "common/programend.h"
#include "common/prompts.h"
#include "common/randomsource.h"
#include "history/recorder.h"
#include "runner/sound/commandsink.h"
#include "runner/ui/certificateprinter.h"
#include "runner/ui/scanner.h"

namespace runner {

// What the runner's windows ask of the outside world; main.cpp passes the real ones.
struct RunnerServices {
    common::Prompts& prompts;
    common::Clock& clock;
    common::RandomSource& random;
    CertificatePrinter& printer;
    // Where the question window's sound commands go.
    sound::CommandSink& sound;
    // The learners' history of runs, and the learner chosen last.
    history::Recorder& history;
    // The calls lesson files are read with.
    lesson::FileOps& files;
    common::ProgramEnd end;
    // The pace of scanning, for the learners who scan.
    ScanTimerFactory scanTimers = qtScanTimer;
};

} // namespace runner
