#pragma once

#include "runner/ui/runnerservices.h"
#include "tests/history/failingstore.h"
#include "tests/history/historyfixture.h"
#include "tests/runner/recordingprinter.h"
#include "tests/runner/scriptedscantimers.h"
#include "tests/sound/recordingsink.h"
#include "tests/support/fakeclock.h"
#include "tests/support/scriptedprompts.h"
#include "tests/support/scriptedrandom.h"

// The runner's seams, all scripted or recording: what the windows asked, printed, sent to the sound layer,
// how often they ended the program and the pace of scanning, tick by tick; the history in a folder of the
// test's own, with its faults.
struct FakeServices {
    support::ScriptedPrompts prompts;
    support::FakeClock clock;
    support::ScriptedRandom random;
    RecordingPrinter printer;
    RecordingSink sound;
    HistoryFolder historyFolder;
    FailingStore storeFaults;
    history::Recorder history{historyFolder.path(), lesson::posixFileOps(), &storeFaults};
    int ends = 0;
    ScriptedScanTimers scanTimers;
    runner::RunnerServices services{prompts,
                                    clock,
                                    random,
                                    printer,
                                    sound,
                                    history,
                                    lesson::posixFileOps(),
                                    [this] { ++ends; },
                                    scanTimers.factory()};
};
