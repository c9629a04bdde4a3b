// How long a window takes to rescale and repaint when its size changes, between the sizes of a
// small laptop and a full-HD screen. One frame at 60 Hz is 16 ms.
#include "bench/windows/runnerfixture.h"
#include "common/fileops.h"
#include "editor/ui/editorwindow.h"
#include "runner/ui/questionwindow.h"
#include "runner/ui/resultswindow.h"
#include "runner/ui/welcomewindow.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

runner::SessionState lessonState()
{
    runner::SessionState state;
    state.LessonTitle = QStringLiteral("Spelling Bee");
    state.LessonFontSize = 28;
    state.QuestionsInLesson = 1;
    state.QuestionsToAsk = 1;
    state.QuestionCounter = 2;
    state.Score = 1;
    return state;
}

void rescale(benchmark::State& run, QWidget& window)
{
    window.show();
    const QSize sizes[] = {{1024, 768}, {1920, 1080}};
    int next = 0;
    for (auto _ : run) {
        window.resize(sizes[next]);
        next = 1 - next;
        QCoreApplication::processEvents();
        window.repaint();
    }
}

// The same resize and repaint of an empty window: what the platform costs without any rescaling.
void BareWindow(benchmark::State& run)
{
    QWidget window;
    rescale(run, window);
}
BENCHMARK(BareWindow)->Unit(benchmark::kMillisecond);

void QuestionWindow(benchmark::State& run)
{
    bench::Services fakes;
    runner::SessionState state = lessonState();
    runner::QuestionBank bank;
    bank.rows.push_back({QStringLiteral("The day after today"),
                         QStringLiteral("tomorrow"),
                         QStringLiteral("tommorow"),
                         QStringLiteral("tomorow"),
                         QStringLiteral("tommorrow"),
                         {},
                         {},
                         {},
                         {},
                         {}});
    runner::QuestionWindow window(state, bank, fakes.services);
    rescale(run, window);
}
BENCHMARK(QuestionWindow)->Unit(benchmark::kMillisecond);

void WelcomeWindow(benchmark::State& run)
{
    bench::Services fakes;
    runner::SessionState state;
    runner::QuestionBank bank;
    runner::WelcomeWindow window(state, bank, fakes.services);
    rescale(run, window);
}
BENCHMARK(WelcomeWindow)->Unit(benchmark::kMillisecond);

// Nothing missed, and the most a lesson can miss.
void ResultsWindow(benchmark::State& run)
{
    bench::Services fakes;
    runner::SessionState state = bench::finishedRun(99, int(run.range(0)));
    runner::ResultsWindow window(state, fakes.services);
    rescale(run, window);
}
BENCHMARK(ResultsWindow)->Arg(0)->Arg(99)->Unit(benchmark::kMillisecond);

void EditorWindow(benchmark::State& run)
{
    bench::SilentPrompts prompts;
    editor::EditorWindow window(lesson::posixFileOps(), prompts, [] {});
    rescale(run, window);
}
BENCHMARK(EditorWindow)->Unit(benchmark::kMillisecond);

} // namespace
