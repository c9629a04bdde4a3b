// How long the results window takes from its creation to its first picture on a full-HD screen.
// One frame at 60 Hz is 16 ms.
#include "bench/windows/benchservices.h"
#include "runner/ui/form3.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

void OpenResultsWindow(benchmark::State& run)
{
    bench::Services fakes;
    runner::SessionState state;
    state.LessonTitle = QStringLiteral("Spelling Bee");
    state.QuestionsToAsk = 99;
    state.QuestionCounter = 100;
    for (auto _ : run) {
        runner::Form3 window(state, fakes.services);
        window.resize(1920, 1080);
        QCoreApplication::processEvents();
        window.repaint();
    }
}
BENCHMARK(OpenResultsWindow)->Unit(benchmark::kMillisecond);

} // namespace
