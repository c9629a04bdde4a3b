/*
 * Gives a window fixed answers in place of a person, a printer or a sound device: the overrides
 * ignore their arguments and return at once, so no benchmark stalls on a dialog. Only the clock
 * and the random numbers come from the common classes.
 */
#pragma once

#include "common/mtrandomsource.h"
#include "common/systemclock.h"
#include "runner/ui/runnerservices.h"

// The runner's seams for the window benchmarks: nothing is asked, printed or played.
namespace bench {

class SilentPrompts final : public common::Prompts {
public:
    common::Answer message(const QString&, const QString&, common::Buttons, common::Icon) override
    {
        return common::Answer::Ok;
    }
    QString input(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> openFile(const common::OpenFileRequest&) override { return std::nullopt; }
};

class NoPrinter final : public runner::CertificatePrinter {
public:
    void print(const runner::Certificate&) override {}
};

class NoSound final : public sound::CommandSink {
public:
    unsigned send(const QString&) override { return 0; }
};

// services is built from the members above it, and members are initialised in declaration order,
// so it must stay last.
struct Services {
    SilentPrompts prompts;
    common::SystemClock clock;
    common::MtRandomSource random;
    NoPrinter printer;
    NoSound sound;
    runner::RunnerServices services{prompts, clock, random, printer, sound, [] {}};
};

} // namespace bench
