#pragma once

#include "fakeclock.h"
#include "recordingprinter.h"
#include "runnerservices.h"
#include "scriptedprompts.h"
#include "scriptedrandom.h"

#include <QString>

#include <vector>

// The runner's seams, all scripted or recording: what the windows asked, printed, played, and
// how often they ended the program.
struct FakeServices {
    ScriptedPrompts prompts;
    FakeClock clock;
    ScriptedRandom random;
    RecordingPrinter printer;
    int ends = 0;
    std::vector<QString> played;
    runner::RunnerServices services{prompts,
                                    clock,
                                    random,
                                    printer,
                                    [this] { ++ends; },
                                    [this](const QString& name) {
                                        played.push_back(name);
                                        return QStringLiteral("  ");
                                    }};
};
