/*
 * Times two uses of the system sound commands: a whole playback of a generated tone, and an Open
 * of a name that does not exist in an empty folder. Each benchmark makes a temporary folder and
 * builds its commands on that path before the loop, so neither step is in the measured time.
 */
#include "runner/sound/playwav.h"
#include "runner/sound/systemsound.h"
#include "tests/sound/tonefile.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace sound;

namespace {

constexpr double kToneSeconds = 1.0;

// Open, play to the end and close a 1-second WAV through the sound server; "x_duration" is the
// wall time of one run over the length of the sound.
void PlayOneSecondWav(benchmark::State& state)
{
    const QTemporaryDir folder;
    if (!writeTone(folder.filePath(QStringLiteral("tone.wav")), Tone{kToneSeconds, 44100, 2})) {
        state.SkipWithError("cannot write the tone");
        return;
    }
    const auto commands = makeSystemSoundCommands(folder.path(), {QStringLiteral(QUIZ_SOUND_MODULE)});
    std::chrono::duration<double> played{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const QString result = PlayWav(*commands, QStringLiteral("tone.wav"));
        played += std::chrono::steady_clock::now() - start;
        // Two spaces are the answer that counts as played; any other text goes into the error
        // message and ends the benchmark.
        if (result != QStringLiteral("  ")) {
            state.SkipWithError(("no playback: " + result).toStdString().c_str());
            return;
        }
    }
    // Five runs that took 5.5 s in all give 5.5 / 5 / 1.0 = 1.1.
    state.counters["x_duration"] = played.count() / static_cast<double>(state.iterations()) / kToneSeconds;
}
BENCHMARK(PlayOneSecondWav)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

void OpenMissingWav(benchmark::State& state)
{
    const QTemporaryDir folder;
    const auto commands = makeSystemSoundCommands(folder.path(), {QStringLiteral(QUIZ_SOUND_MODULE)});
    for (auto _ : state)
        benchmark::DoNotOptimize(commands->send(QStringLiteral("Open MISSING.WAV")));
}
BENCHMARK(OpenMissingWav)->Unit(benchmark::kMicrosecond);

} // namespace
