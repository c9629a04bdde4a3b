// quizlesson on a lesson of 99 questions, a CSV file of 99 rows and a KVTML word list of 99
// entries, beside reading the same files; and on files far too large for a lesson, with the peak
// memory of the process.
#include "common/fileops.h"
#include "common/lessoncheck.h"
#include "lessontool/csv.h"
#include "lessontool/lessonimport.h"
#include "lessontool/quizlesson.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

constexpr int kQuestions = 99;

struct Files {
    QTemporaryDir folder;
    QString csv = folder.filePath(QStringLiteral("words.csv"));
    QString lesson = folder.filePath(QStringLiteral("words.txt"));
    QString kvtml = folder.filePath(QStringLiteral("words.kvtml"));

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

        QByteArray list = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\">\n"
                          "<information><title>Words</title></information>\n<entries>\n";
        for (int k = 1; k <= kQuestions; ++k)
            list += "<entry id=\"" + QByteArray::number(k) + "\"><translation id=\"0\"><text>word " +
                    QByteArray::number(k) + "</text></translation><translation id=\"1\"><text>Wort " +
                    QByteArray::number(k) + "</text></translation></entry>\n";
        QFile words(kvtml);
        words.open(QIODevice::WriteOnly);
        words.write(list + "</entries>\n</kvtml>\n");
    }

    static int run(const QStringList& arguments)
    {
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        return lessontool::runQuizLesson(lesson::posixFileOps(), arguments, outStream, errStream);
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
        const auto checked = lesson::checkLessonFile(files().lesson, lesson::posixFileOps());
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

// The same for the word list, with wrong answers drawn from the other entries.
void BM_QuizLessonImportKvtml(benchmark::State& state)
{
    const QStringList arguments = {QStringLiteral("import"),  files().kvtml,
                                   QStringLiteral("-o"),      files().lesson,
                                   QStringLiteral("--force"), QStringLiteral("--seed"),
                                   QStringLiteral("1")};
    for (auto _ : state) {
        if (Files::run(arguments) != lessontool::kExitOk)
            state.SkipWithError("import failed");
    }
}
BENCHMARK(BM_QuizLessonImportKvtml)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A file of the given number of MiB: one of 1 MiB is read whole and refused for what it holds; a
// larger one is refused after its first MiB and a byte, in the same time and peak memory whatever
// its size.
void BM_QuizLessonRefusesALargeFile(benchmark::State& state)
{
    const QString large = files().folder.filePath(QStringLiteral("large-%1.csv").arg(state.range(0)));
    QFile file(large);
    file.open(QIODevice::WriteOnly);
    file.write("q,a,b,c,d\n");
    file.resize(state.range(0) << 20); // sparse: making it costs nothing
    file.close();
    const QStringList arguments = {QStringLiteral("import"), large, QStringLiteral("-o"), files().lesson,
                                   QStringLiteral("--force")};
    for (auto _ : state) {
        if (Files::run(arguments) != lessontool::kExitRefused)
            state.SkipWithError("the file was not refused");
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = double(usage.ru_maxrss) / 1024;
    QFile::remove(large);
}
BENCHMARK(BM_QuizLessonRefusesALargeFile)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

} // namespace
