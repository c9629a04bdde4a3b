// How long the results window takes from its creation to its first picture on a full-HD screen.
// One frame at 60 Hz is 16 ms.
#include "bench/windows/runnerfixture.h"
#include "runner/ui/resultswindow.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// Nothing missed, and the most a lesson can miss.
void OpenResultsWindow(benchmark::State& run)
{
    bench::Services fakes;
    runner::SessionState state = bench::finishedRun(99, int(run.range(0)));
    for (auto _ : run) {
        runner::ResultsWindow window(state, fakes.services);
        window.resize(1920, 1080);
        QCoreApplication::processEvents();
        window.repaint();
    }
}
BENCHMARK(OpenResultsWindow)->Arg(0)->Arg(99)->Unit(benchmark::kMillisecond);

} // namespace
