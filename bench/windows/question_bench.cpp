// How long the question window takes from a key to its repainted picture on a full-HD screen,
// offscreen: N shows the next question, A marks an answer. framewatch times the same on an X
// server. One frame at 60 Hz is 16 ms.
#include "bench/windows/runnerfixture.h"
#include "runner/ui/questionwindow.h"
#include "runner/ui/resultswindow.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Each key, then the window's picture as the next frame shows it; the run starts again when its
// questions are used up. What the window does after the frame, while the learner reads, is not
// timed. The lesson font size in points is the argument.
void pressAndRepaint(benchmark::State& run, Qt::Key key)
{
    constexpr int kQuestions = 50;
    bench::Services fakes;
    const runner::QuestionBank bank = bench::questionBank(kQuestions);
    while (run.KeepRunningBatch(kQuestions - 1)) {
        runner::SessionState state = bench::questionRun(kQuestions, double(run.range(0)));
        run.PauseTiming();
        runner::QuestionWindow window(state, bank, fakes.services);
        window.resize(1920, 1080);
        QCoreApplication::processEvents();
        window.repaint();
        run.ResumeTiming();
        for (int k = 1; k < kQuestions; ++k) {
            window.keyPressed(key, Qt::NoModifier);
            QCoreApplication::processEvents();
            window.repaint();
            run.PauseTiming();
            QCoreApplication::processEvents();
            run.ResumeTiming();
        }
    }
}

void NextQuestion(benchmark::State& run)
{
    pressAndRepaint(run, Qt::Key_N);
}
BENCHMARK(NextQuestion)->Arg(8)->Arg(24)->Arg(60)->Unit(benchmark::kMillisecond);

void AnswerA(benchmark::State& run)
{
    pressAndRepaint(run, Qt::Key_A);
}
BENCHMARK(AnswerA)->Arg(8)->Arg(24)->Arg(60)->Unit(benchmark::kMillisecond);

// N on the last question: the results window loaded and painted, built at N (argument 0) or
// beforehand, while the last question was on screen (1), as the runner does.
void ResultsAfterTheLastQuestion(benchmark::State& run)
{
    bench::Services fakes;
    const runner::SessionState finished = bench::finishedRun(99, 20);
    for (auto _ : run) {
        run.PauseTiming();
        runner::SessionState state = finished;
        std::unique_ptr<runner::ResultsWindow> window;
        if (run.range(0))
            window = std::make_unique<runner::ResultsWindow>(state, fakes.services,
                                                             runner::ResultsWindow::Unloaded{});
        run.ResumeTiming();
        if (!window)
            window = std::make_unique<runner::ResultsWindow>(state, fakes.services,
                                                             runner::ResultsWindow::Unloaded{});
        window->showRunResults();
        window->resize(1920, 1080);
        QCoreApplication::processEvents();
        window->repaint();
        run.PauseTiming();
        window.reset();
        run.ResumeTiming();
    }
}
BENCHMARK(ResultsAfterTheLastQuestion)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
