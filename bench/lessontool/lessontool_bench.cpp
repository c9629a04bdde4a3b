// quizlesson on a lesson of 99 questions, a CSV file of 99 rows and a KVTML word list of 99
// entries, beside reading the same files; on files far too large for a lesson, with the peak
// memory of the process; and report on a class's files of questions.
#include "common/fileops.h"
#include "common/lessoncheck.h"
#include "history/classcsv.h"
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

// A class of 25, each pupil's file of history --questions holding 20 runs of a lesson of 20
// questions, every other answer wrong.
constexpr int kPupils = 25;
constexpr int kRunsEach = 20;
constexpr int kQuestionsEach = 20;

QStringList classFiles()
{
    static QStringList paths = [] {
        QStringList made;
        for (int pupil = 0; pupil < kPupils; ++pupil) {
            std::vector<history::RunQuestions> runs;
            for (int k = 0; k < kRunsEach; ++k) {
                history::RunQuestions run;
                run.run.login = QStringLiteral("pupil%1").arg(pupil);
                run.run.computer = QStringLiteral("pc%1").arg(pupil);
                run.run.lessonTitle = QStringLiteral("Words");
                run.run.lessonSha256 = QString(64, u'a');
                run.run.started = history::wallClock(QDate(2027, 1, 4).addDays(k), QTime(9, 0, 0));
                for (int q = 0; q < kQuestionsEach; ++q) {
                    const bool right = (pupil + k + q) % 2 == 0;
                    run.questions.push_back(
                        {q + 2, QStringLiteral("Question %1").arg(q), QStringLiteral("right"),
                         right ? QStringLiteral("right") : QStringLiteral("wrong %1").arg(k % 3), right, 3});
                }
                runs.push_back(std::move(run));
            }
            const QString path = files().folder.filePath(QStringLiteral("pupil-%1.csv").arg(pupil));
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(history::questionsCsv(runs, common::CsvTexts::ForSpreadsheets));
            made.push_back(path);
        }
        return made;
    }();
    return paths;
}

// The whole command: 25 files read, merged and reported; the issue asks for under a second.
void BM_QuizLessonReportClass(benchmark::State& state)
{
    const QStringList arguments = QStringList{QStringLiteral("report")} + classFiles();
    for (auto _ : state) {
        if (Files::run(arguments) != lessontool::kExitOk)
            state.SkipWithError("report failed");
    }
}
BENCHMARK(BM_QuizLessonReportClass)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// A week's words, as many as a lesson holds, for spelling and for speaking the same words.
struct SpellingFiles {
    QTemporaryDir folder;
    QString words = folder.filePath(QStringLiteral("spelling.txt"));
    QString lesson = folder.filePath(QStringLiteral("spelling.les"));

    SpellingFiles()
    {
        const QStringList list =
            QStringLiteral("because beautiful necessary receive friend weight separate believe "
                           "accommodate address argument beginning business calendar cemetery "
                           "colleague committee conscience definitely desperate different "
                           "disappear embarrass environment exaggerate existence familiar "
                           "February finally foreign forty government grammar guarantee height "
                           "humorous immediately independent island knowledge library license "
                           "lightning maintenance medicine millennium minute mischievous "
                           "misspell neighbour noticeable occasion occurred opportunity "
                           "parallel particular peculiar persuade possession potatoes "
                           "preferred privilege probably pronunciation publicly question "
                           "recommend relevant religious restaurant rhythm ridiculous schedule "
                           "scissors secretary sentence sincerely special straight strength "
                           "successful surprise temperature thorough tomorrow tongue truly "
                           "twelfth unusual vacuum vegetable weird whether which writing "
                           "yesterday answer autumn bicycle breathe")
                .split(QLatin1Char(' '));
        QFile file(words);
        file.open(QIODevice::WriteOnly);
        file.write(list.mid(0, kQuestions).join(QLatin1Char('\n')).toUtf8() + '\n');
    }
};

SpellingFiles& spellingFiles()
{
    static SpellingFiles made;
    return made;
}

// The whole command with the system's dictionary: the wrong spellings, the lesson written and every
// word spoken into its sound folder.
void BM_QuizLessonSpelling(benchmark::State& state)
{
    const QStringList arguments = {QStringLiteral("spelling"), spellingFiles().words,    QStringLiteral("-o"),
                                   spellingFiles().lesson,     QStringLiteral("--seed"), QStringLiteral("1"),
                                   QStringLiteral("--force")};
    for (auto _ : state) {
        if (Files::run(arguments) != lessontool::kExitOk)
            state.SkipWithError("spelling failed (is hunspell-en-us installed?)");
    }
}
BENCHMARK(BM_QuizLessonSpelling)->Unit(benchmark::kMillisecond)->UseRealTime();

// Speaking the same words alone, the floor under the one above.
void BM_QuizLessonSpeakSameWords(benchmark::State& state)
{
    const QStringList arguments = {QStringLiteral("speak"), spellingFiles().lesson, QStringLiteral("--say"),
                                   QStringLiteral("answer"), QStringLiteral("--force")};
    if (!QFile::exists(spellingFiles().lesson))
        Files::run({QStringLiteral("spelling"), spellingFiles().words, QStringLiteral("-o"),
                    spellingFiles().lesson, QStringLiteral("--seed"), QStringLiteral("1")});
    for (auto _ : state) {
        if (Files::run(arguments) != lessontool::kExitOk)
            state.SkipWithError("speak failed");
    }
}
BENCHMARK(BM_QuizLessonSpeakSameWords)->Unit(benchmark::kMillisecond)->UseRealTime();
