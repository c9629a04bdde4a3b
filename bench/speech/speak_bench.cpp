// quizlesson speak on a lesson of 99 questions, beside the espeak-ng program run once for each of
// the same words with the same voice and rate: the library is started once, the program 99 times.
// And one slot's worth of text, 20 characters, spoken into a WAV file, as a button would.
#include "common/fileops.h"
#include "lessontool/quizlesson.h"
#include "speech/synthesiser.h"
#include "tests/support/lessonbuilder.h"

#include <QStringList>

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <memory>

extern char** environ;

namespace {

constexpr int kQuestions = 99;

QString word(int k)
{
    static const QStringList words = {
        QStringLiteral("necessary"), QStringLiteral("receive"),    QStringLiteral("tomorrow"),
        QStringLiteral("separate"),  QStringLiteral("definitely"), QStringLiteral("beautiful"),
        QStringLiteral("because"),   QStringLiteral("friend"),     QStringLiteral("different"),
        QStringLiteral("February"),  QStringLiteral("library")};
    return words[k % words.size()] + QLatin1Char(' ') + QString::number(k);
}

const support::TempLesson& lesson()
{
    static const auto made = [] {
        support::LessonBuilder builder;
        builder.header(QStringLiteral("Words"), QStringLiteral("20"), QString(), QString(),
                       QString::number(kQuestions));
        for (int k = 1; k <= kQuestions; ++k)
            builder.question(QStringLiteral("Which one?"), word(k), QStringLiteral("b"), QStringLiteral("c"),
                             QStringLiteral("d"), QString::number(k));
        return std::make_unique<support::TempLesson>(builder.write());
    }();
    return *made;
}

void BM_SpeakLesson(benchmark::State& state)
{
    const QStringList arguments = {
        QStringLiteral("speak"),  lesson().path(),           QStringLiteral("--say"),
        QStringLiteral("answer"), QStringLiteral("--voice"), QStringLiteral("en"),
        QStringLiteral("--rate"), QStringLiteral("140"),     QStringLiteral("--force")};
    for (auto _ : state) {
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        if (lessontool::runQuizLesson(lesson::posixFileOps(), arguments, outStream, errStream) != 0) {
            state.SkipWithError(qPrintable(err));
            return;
        }
    }
}
BENCHMARK(BM_SpeakLesson)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EspeakProgramPerWord(benchmark::State& state)
{
    const QByteArray wav = (lesson().folder() + QStringLiteral("/program.wav")).toUtf8();
    for (auto _ : state) {
        for (int k = 1; k <= kQuestions; ++k) {
            const QByteArray text = word(k).toUtf8();
            const char* argv[] = {"espeak-ng",      "-v",   "en", "-s", "140", "-w", wav.constData(),
                                  text.constData(), nullptr};
            pid_t pid = 0;
            int status = 0;
            if (posix_spawnp(&pid, "espeak-ng", nullptr, nullptr, const_cast<char**>(argv), environ) != 0 ||
                waitpid(pid, &status, 0) != pid || status != 0) {
                state.SkipWithError("espeak-ng (Debian package espeak-ng) did not run");
                return;
            }
        }
    }
}
BENCHMARK(BM_EspeakProgramPerWord)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SpeakTwentyCharacters(benchmark::State& state)
{
    const auto synthesiser = speech::Synthesiser::instance();
    if (!synthesiser) {
        state.SkipWithError(qPrintable(synthesiser.error()));
        return;
    }
    (*synthesiser)->setVoice(QStringLiteral("en"));
    for (auto _ : state)
        benchmark::DoNotOptimize(speech::encodeWav(
            (*synthesiser)->speak(QStringLiteral("extraordinarily wet")), (*synthesiser)->sampleRate()));
}
BENCHMARK(BM_SpeakTwentyCharacters)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
