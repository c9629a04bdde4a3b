#pragma once

#include "runner/ui/runnerservices.h"
#include "tests/runner/recordingprinter.h"
#include "tests/sound/recordingsink.h"
#include "tests/support/fakeclock.h"
#include "tests/support/scriptedprompts.h"
#include "tests/support/scriptedrandom.h"

// The runner's seams, all scripted or recording: what the windows asked, printed, sent to the sound layer,
// and how often they ended the program.
struct FakeServices {
    support::ScriptedPrompts prompts;
    support::FakeClock clock;
    support::ScriptedRandom random;
    RecordingPrinter printer;
    RecordingSink sound;
    int ends = 0;
    runner::RunnerServices services{prompts, clock, random, printer, sound, [this] { ++ends; }};
};
