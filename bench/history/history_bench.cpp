// The history on the window thread: a run of 99 questions recorded as the runner records it (the
// start, each question as it is left, the end in one transaction) should cost under 5 ms, and the
// History window should open on 10,000 runs in under 100 ms. The bare INSERT loop and the bare
// SELECT of the same rows are the floors under them. The welcome window's count of questions due
// should take under 50 ms for a learner with 10,000 questions, and read from the schedule the
// history keeps, on 10,000 runs, likewise.
#include "bench/windows/runnerfixture.h"
#include "history/duelist.h"
#include "history/historystore.h"
#include "history/recorder.h"
#include "runner/core/todayswords.h"
#include "runner/ui/historywindow.h"
#include "tests/support/lessonbuilder.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <benchmark/benchmark.h>

namespace {

history::RunRecord runOf(int n)
{
    history::RunRecord run;
    run.learner = QStringLiteral("Learner %1").arg(n % 30);
    run.lessonTitle = QStringLiteral("Lesson %1").arg(n % 12);
    run.lessonPath = QStringLiteral("/home/class/lesson%1.txt").arg(n % 12);
    run.lessonSha256 = QString(64, QLatin1Char('a' + n % 12));
    run.started = history::wallClock(QDate(2026, 1, 1), QTime(9, 0)).addSecs(qint64(n) * 600);
    run.ended = run.started.addSecs(300);
    run.asked = 99;
    run.right = n % 100;
    run.percent = n % 100;
    run.grade = QStringLiteral("C");
    run.seconds = 300;
    run.end = history::RunEnd::Finished;
    // With a login, a finished run queues its statements for a Learning Record Store too.
    run.login = QStringLiteral("learner%1").arg(n % 30);
    run.computer = QStringLiteral("room4-pc%1").arg(n % 25);
    return run;
}

std::vector<history::AskedQuestion> questionsOf(int count)
{
    std::vector<history::AskedQuestion> questions;
    for (int i = 0; i < count; ++i)
        questions.push_back({i + 2, QStringLiteral("Question number %1 of twenty").arg(i),
                             QStringLiteral("Right answer %1").arg(i),
                             QStringLiteral("Wrong answer %1").arg(i), i % 3 != 0, 4});
    return questions;
}

void RecordRunOf99Questions(benchmark::State& state)
{
    QTemporaryDir folder;
    history::Recorder recorder(folder.filePath(QStringLiteral("history.sqlite")), lesson::posixFileOps());
    const auto questions = questionsOf(99);
    recorder.store();
    for (auto _ : state) {
        const history::RunRecord run = runOf(1);
        recorder.runStarted(run);
        for (const history::AskedQuestion& question : questions)
            recorder.questionAsked(question);
        benchmark::DoNotOptimize(recorder.runEnded(run));
    }
}
BENCHMARK(RecordRunOf99Questions)->Unit(benchmark::kMillisecond);

// The end of a run alone: one transaction of the run, its 99 questions and its 100 statements.
void FinishRunOf99Questions(benchmark::State& state)
{
    QTemporaryDir folder;
    auto store = std::move(*history::HistoryStore::open(folder.filePath(QStringLiteral("history.sqlite")),
                                                        lesson::posixFileOps()));
    const auto questions = questionsOf(99);
    for (auto _ : state)
        benchmark::DoNotOptimize(store->finishRun(std::nullopt, runOf(1), questions));
}
BENCHMARK(FinishRunOf99Questions)->Unit(benchmark::kMillisecond);

// The floor: 99 prepared INSERTs of the same rows in one transaction, nothing else.
void BareInsertLoopOf99(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.sqlite"));
    (void)history::HistoryStore::open(path, lesson::posixFileOps()); // the same schema and pragmas
    const auto questions = questionsOf(99);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bare"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode = WAL"));
        QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
        QSqlQuery(db).exec(
            QStringLiteral("INSERT INTO runs VALUES (1, '', '', '', '', '', '', 0, 0, 0, '', 0, '', 0)"));
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("INSERT OR REPLACE INTO questions VALUES (1, ?, ?, ?, ?, ?, ?, ?)"));
        for (auto _ : state) {
            db.transaction();
            for (size_t i = 0; i < questions.size(); ++i) {
                insert.bindValue(0, int(i));
                insert.bindValue(1, questions[i].record);
                insert.bindValue(2, questions[i].question);
                insert.bindValue(3, questions[i].correctAnswer);
                insert.bindValue(4, *questions[i].firstAnswer);
                insert.bindValue(5, questions[i].right ? 1 : 0);
                insert.bindValue(6, 4);
                insert.exec();
            }
            db.commit();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bare"));
}
BENCHMARK(BareInsertLoopOf99)->Unit(benchmark::kMillisecond);

// A history of 10,000 runs of 30 learners on 12 lessons, ten questions each, made once.
const QString& longHistory()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("history.sqlite"));
        auto store = std::move(*history::HistoryStore::open(file, lesson::posixFileOps()));
        const auto questions = questionsOf(10);
        for (int n = 0; n < 10000; ++n)
            (void)store->finishRun(std::nullopt, runOf(n), questions);
        return file;
    }();
    return path;
}

void OpenHistoryWindowOn10000Runs(benchmark::State& state)
{
    bench::Services fakes;
    history::Recorder recorder(longHistory(), lesson::posixFileOps());
    runner::RunnerServices services{fakes.prompts, fakes.clock, fakes.random,           fakes.printer,
                                    fakes.sound,   recorder,    lesson::posixFileOps(), [] {}};
    recorder.store();
    runner::SessionState session;
    runner::QuestionBank bank;
    for (auto _ : state) {
        runner::HistoryWindow window(session, bank, services);
        window.resize(1280, 800);
        window.show();
        QCoreApplication::processEvents();
        window.repaint();
    }
}
BENCHMARK(OpenHistoryWindowOn10000Runs)->Unit(benchmark::kMillisecond);

// The floor: the same 10,000 rows read with a bare SELECT.
void BareSelectOf10000Runs(benchmark::State& state)
{
    const QString& path = longHistory();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("select"));
        db.setDatabaseName(path);
        db.open();
        for (auto _ : state) {
            QSqlQuery query(db);
            query.setForwardOnly(true);
            query.exec(QStringLiteral("SELECT * FROM runs"));
            int rows = 0;
            while (query.next()) {
                benchmark::DoNotOptimize(query.value(1));
                ++rows;
            }
            benchmark::DoNotOptimize(rows);
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("select"));
}
BENCHMARK(BareSelectOf10000Runs)->Unit(benchmark::kMillisecond);

// What the window asks of the store: the 10,000 runs as records.
void ListRunsOf10000(benchmark::State& state)
{
    auto store = std::move(*history::HistoryStore::open(longHistory(), lesson::posixFileOps()));
    for (auto _ : state)
        benchmark::DoNotOptimize(store->runs());
}
BENCHMARK(ListRunsOf10000)->Unit(benchmark::kMillisecond);

// The due list replayed from the reviews alone: 10,000 questions of ten reviews each over half a
// year, one in four answered wrong, so that some are due and some are not.
void DueListOf10000Questions(benchmark::State& state)
{
    const QDate today(2026, 7, 1);
    std::vector<std::vector<history::DatedReview>> histories(10000);
    for (std::size_t question = 0; question < histories.size(); ++question)
        for (int review = 0; review < 10; ++review)
            histories[question].push_back({today.addDays(-180 + review * 17 + int(question % 7)),
                                           (question + std::size_t(review)) % 4 == 0
                                               ? history::ReviewGrade::Again
                                               : history::ReviewGrade::Good});
    for (auto _ : state)
        benchmark::DoNotOptimize(history::dueQuestions(histories, today, 50));
    state.counters["due"] = double(history::dueQuestions(histories, today, histories.size()).size());
}
BENCHMARK(DueListOf10000Questions)->Unit(benchmark::kMillisecond);
// What the welcome window reads after its first picture: a learner's questions due today, from
// the schedule of a history of 10,000 runs of 30 learners on 12 lessons of ten questions, each
// lesson read to see that it still asks them.
void TodaysWordsCountOn10000Runs(benchmark::State& state)
{
    static support::TempFolder folder;
    std::vector<history::AskedQuestion> questions;
    support::LessonBuilder lesson;
    lesson.header(QStringLiteral("Words"), QStringLiteral("20"), {}, {}, QStringLiteral("10"));
    for (int k = 0; k < 10; ++k) {
        const QString word = QStringLiteral("Word %1").arg(k);
        const QString right = QStringLiteral("Right %1").arg(k);
        lesson.question(word, right, QStringLiteral("w1"), QStringLiteral("w2"), QStringLiteral("w3"),
                        QString::number(k + 1));
        questions.push_back({k + 2, word, right, right, k % 3 != 0, 4});
    }
    const QString path = folder.filePath(QStringLiteral("history.sqlite"));
    {
        auto store = std::move(*history::HistoryStore::open(path, lesson::posixFileOps()));
        for (int n = 0; n < 10000; ++n) {
            history::RunRecord run = runOf(n);
            run.lessonPath = folder.filePath(QStringLiteral("lesson%1.txt").arg(n % 12));
            (void)store->finishRun(std::nullopt, run, questions);
        }
    }
    for (int k = 0; k < 12; ++k) {
        QFile file(folder.filePath(QStringLiteral("lesson%1.txt").arg(k)));
        if (file.open(QIODevice::WriteOnly))
            file.write(lesson.bytes());
    }
    history::Recorder recorder(path, lesson::posixFileOps());
    recorder.store();
    const QDate today(2026, 4, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(runner::todaysWordsCount(recorder.store(), QStringLiteral("Learner 0"),
                                                          today, lesson::posixFileOps()));
    state.counters["due"] = double(runner::todaysWordsCount(recorder.store(), QStringLiteral("Learner 0"),
                                                            today, lesson::posixFileOps()));
}
BENCHMARK(TodaysWordsCountOn10000Runs)->Unit(benchmark::kMillisecond);
} // namespace
