// quizlesson on a lesson of 99 questions and a CSV file of 99 rows, beside reading the same files.
#include "common/lessoncheck.h"
#include "lessontool/csv.h"
#include "lessontool/lessonimport.h"
#include "lessontool/quizlesson.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kQuestions = 99;

struct Files {
    QTemporaryDir folder;
    QString csv = folder.filePath(QStringLiteral("words.csv"));
    QString lesson = folder.filePath(QStringLiteral("words.txt"));

    Files()
    {
        std::vector<QStringList> rows;
        for (int k = 1; k <= kQuestions; ++k)
            rows.push_back({QStringLiteral("Question \"%1\"").arg(k), QStringLiteral("right, %1").arg(k),
                            QStringLiteral("caf\u00E9 %1\u20AC").arg(k), QStringLiteral("two\nlines"),
                            QStringLiteral("wrong"), QStringLiteral("SOUNDS\\%1.WAV").arg(k)});
        QFile file(csv);
        file.open(QIODevice::WriteOnly);
        file.write(lessontool::writeCsv(rows));
        file.close();
        run({QStringLiteral("import"), csv, QStringLiteral("-o"), lesson});
    }

    static int run(const QStringList& arguments)
    {
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        return lessontool::runQuizLesson(arguments, outStream, errStream);
    }
};

Files& files()
{
    static Files made;
    return made;
}

QByteArray readWhole(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void BM_ReadLessonFile(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readWhole(files().lesson));
}
BENCHMARK(BM_ReadLessonFile)->Unit(benchmark::kMicrosecond);

void BM_CheckLesson(benchmark::State& state)
{
    for (auto _ : state) {
        const auto checked = lesson::checkLessonFile(files().lesson);
        if (!checked.runs() || checked.questionCount() != kQuestions)
            state.SkipWithError("the lesson does not run");
    }
}
BENCHMARK(BM_CheckLesson)->Unit(benchmark::kMicrosecond);

void BM_ReadCsvFile(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readWhole(files().csv));
}
BENCHMARK(BM_ReadCsvFile)->Unit(benchmark::kMicrosecond);

// Reading the CSV file and making the lesson's records from it, without writing them.
void BM_ImportCsv(benchmark::State& state)
{
    for (auto _ : state) {
        const QString text = lessontool::decodeText(readWhole(files().csv)).text;
        const auto imported = lessontool::importLesson(
            *lessontool::readCsv(text, lessontool::guessSeparator(text)), {}, lessontool::Overlong::Refuse);
        if (imported.records.size() != kQuestions + 1)
            state.SkipWithError("the CSV file was refused");
    }
}
BENCHMARK(BM_ImportCsv)->Unit(benchmark::kMicrosecond);

// The whole command, including the lesson's new file renamed over the old one.
void BM_QuizLessonImport(benchmark::State& state)
{
    const QStringList arguments = {QStringLiteral("import"), files().csv, QStringLiteral("-o"),
                                   files().lesson, QStringLiteral("--force")};
    for (auto _ : state) {
        if (Files::run(arguments) != lessontool::kExitOk)
            state.SkipWithError("import failed");
    }
}
BENCHMARK(BM_QuizLessonImport)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
