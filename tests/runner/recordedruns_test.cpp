#include "history/historystore.h"
#include "history/lessondigest.h"
#include "runner/core/texts.h"
#include "runner/ui/historywindow.h"
#include "runner/ui/runnerapp.h"
#include "tests/runner/fakeservices.h"
#include "tests/runner/runnerdriver.h"
#include "tests/support/lessonbuilder.h"
#include "tests/support/rownames.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <algorithm>

using namespace runner;

namespace {

support::TempLesson spellingLesson()
{
    support::LessonBuilder builder;
    builder.header(QStringLiteral("Spelling"), QStringLiteral("20"), QStringLiteral("Pick one"),
                   QStringLiteral("Think"), QStringLiteral("3"));
    int number = 0;
    for (const char* word : {"necessary", "receive", "weird"})
        builder.question(QString::fromLatin1(word), QStringLiteral("right"), QStringLiteral("w1"),
                         QStringLiteral("w2"), QStringLiteral("w3"), QString::number(++number), QString());
    return builder.write();
}

const std::map<QString, Turn> kTwoMissed{
    {"necessary", Turn::WrongThenRight}, {"receive", Turn::Right}, {"weird", Turn::Skip}};

int timesSaidNotRecorded(const support::ScriptedPrompts& prompts)
{
    const auto texts = prompts.messageTexts();
    return int(std::count(texts.begin(), texts.end(), texts::runNotRecorded()));
}

} // namespace

// Runs of the spelling lesson through the whole runner, from the welcome window's Continue.
class RecordedRuns : public ::testing::Test {
protected:
    void startRun()
    {
        app.showWelcome();
        fakes.prompts.files = {lesson.path()};
        fakes.prompts.inputs = {QStringLiteral("3")};
        app.welcome()->findChild<QAction*>(QStringLiteral("Continue"))->trigger();
        ASSERT_TRUE(app.questions());
    }
    // Each question takes the learner 4 seconds to its first answer.
    std::vector<QString> answer(size_t stopAfter = SIZE_MAX)
    {
        return answerQuestions(app, kTwoMissed, stopAfter,
                               [this] { fakes.clock.now = fakes.clock.now.addSecs(4); });
    }
    std::vector<history::StoredRun> storedRuns()
    {
        auto store = history::HistoryStore::open(fakes.historyFolder.path(), lesson::posixFileOps());
        return store ? *(*store)->runs() : std::vector<history::StoredRun>{};
    }
    std::vector<history::AskedQuestion> storedQuestions(qint64 run)
    {
        auto store = history::HistoryStore::open(fakes.historyFolder.path(), lesson::posixFileOps());
        return store ? *(*store)->questions(run) : std::vector<history::AskedQuestion>{};
    }

    FakeServices fakes;
    RunnerApp app{fakes.services};
    support::TempLesson lesson = spellingLesson();
};

TEST_F(RecordedRuns, AFinishedRunIsRecordedWithEveryQuestion)
{
    fakes.history.setLearner(QStringLiteral("Ann"));
    fakes.clock.now = QTime(9, 0);
    startRun();
    const std::vector<QString> asked = answer();
    ASSERT_TRUE(app.results());
    EXPECT_EQ(timesSaidNotRecorded(fakes.prompts), 0);

    const auto runs = storedRuns();
    ASSERT_EQ(runs.size(), 1u);
    const history::RunRecord& run = runs.front().run;
    EXPECT_EQ(run.learner, QStringLiteral("Ann"));
    EXPECT_EQ(run.lessonTitle, QStringLiteral("Spelling"));
    EXPECT_EQ(run.lessonPath, lesson.path());
    EXPECT_EQ(run.lessonSha256, history::lessonSha256(lesson::posixFileOps(), lesson.path()));
    EXPECT_EQ(run.lessonSha256.size(), 64);
    EXPECT_EQ(run.started, history::wallClock(fakes.clock.date, QTime(9, 0)));
    EXPECT_EQ(run.ended, history::wallClock(fakes.clock.date, QTime(9, 0, 12)));
    EXPECT_EQ(run.seconds, 12);
    EXPECT_EQ(run.asked, 3);
    EXPECT_EQ(run.right, 1);
    EXPECT_EQ(run.percent, 33);
    EXPECT_EQ(run.grade, QStringLiteral("F"));
    EXPECT_EQ(run.end, history::RunEnd::Finished);
    EXPECT_FALSE(run.practice);

    const auto questions = storedQuestions(runs.front().id);
    ASSERT_EQ(questions.size(), 3u);
    for (size_t i = 0; i < questions.size(); ++i) {
        SCOPED_TRACE(asked[i].toStdString());
        const history::AskedQuestion& q = questions[i];
        EXPECT_EQ(q.question, asked[i]) << "in the order asked";
        EXPECT_EQ(q.correctAnswer, QStringLiteral("right"));
        EXPECT_EQ(q.right, asked[i] == QStringLiteral("receive"));
        if (asked[i] == QStringLiteral("weird")) {
            EXPECT_EQ(q.firstAnswer, std::nullopt);
            EXPECT_EQ(q.secondsToFirstAnswer, std::nullopt);
        } else {
            EXPECT_EQ(q.firstAnswer.has_value(), true);
            EXPECT_EQ(q.secondsToFirstAnswer, 4);
        }
        EXPECT_EQ(q.firstAnswer == QStringLiteral("right"), q.right) << "the first answer, not the last";
    }
}

TEST_F(RecordedRuns, AnEarlyEndAndAPracticeAreRecordedAsSuch)
{
    startRun();
    answer();
    press(*app.results(), Qt::Key_M);
    ASSERT_TRUE(app.questions());
    answer(1);
    ASSERT_TRUE(app.questions());
    press(*app.questions(), Qt::Key_E);
    EXPECT_EQ(fakes.ends, 1);

    const auto runs = storedRuns();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].run.end, history::RunEnd::Finished);
    EXPECT_FALSE(runs[0].run.practice);
    EXPECT_EQ(runs[1].run.end, history::RunEnd::EndedEarly);
    EXPECT_TRUE(runs[1].run.practice);
    EXPECT_EQ(runs[1].run.asked, 1) << "what was asked before the end";
    EXPECT_EQ(runs[1].run.grade, QString()) << "no grade for a run left early";
    EXPECT_EQ(storedQuestions(runs[1].id).size(), 1u);
}

// A runner killed half way still leaves the questions answered so far, each kept once the
// question after it is on screen.
TEST_F(RecordedRuns, EachQuestionIsKeptAsItIsLeft)
{
    startRun();
    answer(2);
    app.questions()->repaint();
    const auto runs = storedRuns();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs.front().run.end, history::RunEnd::Unfinished);
    EXPECT_EQ(storedQuestions(runs.front().id).size(), 2u);
}

namespace {

struct BrokenHistory {
    const char* name;
    std::function<void(FakeServices&)> breakIt;
    bool recorded; // whether the run still reaches the history (a new file beside a corrupt one)
};

void PrintTo(const BrokenHistory& c, std::ostream* os)
{
    *os << c.name;
}

class BrokenHistoryRun : public ::testing::TestWithParam<BrokenHistory> {};

} // namespace

// However the history is broken, the test runs to its results, and the learner is told once when
// the run could not be recorded.
TEST_P(BrokenHistoryRun, RunsToItsResultsAndSaysSoOnce)
{
    const BrokenHistory& c = GetParam();
    FakeServices fakes;
    const support::TempLesson lesson = spellingLesson();
    c.breakIt(fakes);
    RunnerApp app{fakes.services};
    app.showWelcome();
    fakes.prompts.files = {lesson.path()};
    fakes.prompts.inputs = {QStringLiteral("3")};
    app.welcome()->findChild<QAction*>(QStringLiteral("Continue"))->trigger();
    ASSERT_TRUE(app.questions());
    answerQuestions(app, kTwoMissed);
    ASSERT_TRUE(app.results()) << "the test reached its results";
    EXPECT_EQ(timesSaidNotRecorded(fakes.prompts), c.recorded ? 0 : 1);
    EXPECT_EQ(fakes.ends, 0);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

INSTANTIATE_TEST_SUITE_P(
    RecordedRuns, BrokenHistoryRun,
    testing::Values(BrokenHistory{"CannotOpen",
                                  [](FakeServices& f) {
                                      f.storeFaults.failFrom(history::StoreStep::Open, 1,
                                                             history::StoreError::CannotOpen);
                                  },
                                  false},
                    BrokenHistory{"NoFolderCanBeMade",
                                  [](FakeServices& f) {
                                      writeFile(QFileInfo(f.historyFolder.path()).absolutePath(),
                                                "a file, not a folder");
                                  },
                                  false},
                    BrokenHistory{"DiskFullFromTheStart",
                                  [](FakeServices& f) {
                                      f.storeFaults.failFrom(history::StoreStep::Write, 1,
                                                             history::StoreError::DiskFull);
                                  },
                                  false},
                    BrokenHistory{"DiskFullAtTheEnd",
                                  [](FakeServices& f) {
                                      f.storeFaults.failFrom(history::StoreStep::Write, 5,
                                                             history::StoreError::DiskFull);
                                  },
                                  false},
                    BrokenHistory{"CorruptFileIsSetAside",
                                  [](FakeServices& f) {
                                      writeFile(f.historyFolder.path(), QByteArray("garbage ").repeated(500));
                                  },
                                  true}),
    support::RowName());

// Another runner holding the history past the busy timeout: this run waits, then goes on.
TEST_F(RecordedRuns, ARunGoesOnWhileAnotherProgramHoldsTheHistory)
{
    ASSERT_TRUE(history::HistoryStore::open(fakes.historyFolder.path(), lesson::posixFileOps()));
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        other.setDatabaseName(fakes.historyFolder.path());
        ASSERT_TRUE(other.open());
        QSqlQuery hold(other);
        ASSERT_TRUE(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
        startRun();
        answer();
        ASSERT_TRUE(app.results());
        EXPECT_EQ(timesSaidNotRecorded(fakes.prompts), 1);
        hold.exec(QStringLiteral("ROLLBACK"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
}

namespace {

QString keptAside(const QString& path)
{
    const QDir folder = QFileInfo(path).dir();
    const QStringList aside = folder.entryList({QStringLiteral("history.sqlite.corrupt-*")}, QDir::Files);
    return aside.size() == 1 ? folder.filePath(aside.front()) : QString();
}

struct ToldHistory {
    const char* name;
    std::function<void(const QString& path)> harm;
    std::function<QString(const QString& path)> said;
    size_t runsRecorded;
};

void PrintTo(const ToldHistory& c, std::ostream* os)
{
    *os << c.name;
}

class ToldHistoryRun : public ::testing::TestWithParam<ToldHistory> {};

} // namespace

// What the history did on its own is said once in the results window and once in the History
// window, with the file's name; later windows say nothing more of it, and a newer program's file
// is not said again as a run not recorded.
TEST_P(ToldHistoryRun, IsSaidOnceInTheResultsAndOnceInTheHistoryWindow)
{
    const ToldHistory& c = GetParam();
    FakeServices fakes;
    const support::TempLesson lesson = spellingLesson();
    c.harm(fakes.historyFolder.path());
    RunnerApp app{fakes.services};
    app.showWelcome();
    fakes.prompts.files = {lesson.path()};
    fakes.prompts.inputs = {QStringLiteral("3")};
    app.welcome()->findChild<QAction*>(QStringLiteral("Continue"))->trigger();
    ASSERT_TRUE(app.questions());
    answerQuestions(app, kTwoMissed);
    ASSERT_TRUE(app.results());
    const QString said = c.said(fakes.historyFolder.path());
    const auto timesSaid = [&fakes, &said] {
        const auto texts = fakes.prompts.messageTexts();
        return std::count(texts.begin(), texts.end(), said);
    };
    EXPECT_EQ(timesSaid(), 1) << said.toStdString();
    EXPECT_EQ(timesSaidNotRecorded(fakes.prompts), 0);

    SessionState state;
    QuestionBank bank;
    HistoryWindow(state, bank, fakes.services).reload();
    EXPECT_EQ(timesSaid(), 2);
    HistoryWindow(state, bank, fakes.services).reload();
    EXPECT_EQ(timesSaid(), 2);
    auto store = history::HistoryStore::open(fakes.historyFolder.path(), lesson::posixFileOps());
    ASSERT_TRUE(store);
    EXPECT_EQ((*store)->runs()->size(), c.runsRecorded);
}

INSTANTIATE_TEST_SUITE_P(
    RecordedRuns, ToldHistoryRun,
    testing::Values(ToldHistory{
                        "DamagedFileSetAside",
                        [](const QString& path) { writeFile(path, QByteArray("garbage ").repeated(500)); },
                        [](const QString& path) { return texts::historySetAside(keptAside(path)); }, 1},
                    ToldHistory{"NewerFileReadOnly",
                                [](const QString& path) {
                                    ASSERT_TRUE(history::HistoryStore::open(path, lesson::posixFileOps()));
                                    QFile file(path);
                                    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                                    file.seek(60); // the header's user_version
                                    file.write(QByteArray("\x00\x00\x00\x63", 4));
                                },
                                [](const QString& path) { return texts::historyNewerReadOnly(path); }, 0}),
    support::RowName());
