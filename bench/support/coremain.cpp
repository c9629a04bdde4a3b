#include <QCoreApplication>

#include <benchmark/benchmark.h>

// The main of the benchmarks of logic. Playback and the lesson tools wait in Qt event loops,
// which need an application object.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
