#include "history/recorder.h"
#include "tests/history/failingstore.h"
#include "tests/history/historyfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>

using namespace history;

namespace {

// A whole run through the recorder: begun, its questions left one by one, ended.
bool recordARun(Recorder& recorder, const RunRecord& run = spellingRun())
{
    RunRecord begun = run;
    begun.end = RunEnd::Unfinished;
    recorder.runStarted(begun);
    for (const AskedQuestion& question : spellingQuestions())
        recorder.questionAsked(question);
    return recorder.runEnded(run);
}

std::vector<StoredRun> storedRuns(const HistoryFolder& folder)
{
    auto store = HistoryStore::open(folder.path(), lesson::posixFileOps());
    return store ? *(*store)->runs() : std::vector<StoredRun>{};
}

} // namespace

TEST(Recorder, RecordsTheRunWithEveryQuestion)
{
    HistoryFolder folder;
    Recorder recorder(folder.path(), lesson::posixFileOps());
    ASSERT_TRUE(recordARun(recorder));
    EXPECT_TRUE(recorder.lastRunRecorded());
    const auto runs = storedRuns(folder);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs.front().run, spellingRun());
    auto store = HistoryStore::open(folder.path(), lesson::posixFileOps());
    EXPECT_EQ(*(*store)->questions(runs.front().id), spellingQuestions());
}

// Once an append fails the rest of the run appends nothing, so that a locked or full store costs
// one wait and not one per question; the end writes the run whole.
TEST(Recorder, StopsAppendingAfterAFailureAndWritesTheWholeRunAtTheEnd)
{
    HistoryFolder folder;
    FailingStore faults;
    faults.failFrom(StoreStep::Write, 2, StoreError::Locked, 1); // the first append
    Recorder recorder(folder.path(), lesson::posixFileOps(), &faults);
    ASSERT_TRUE(recordARun(recorder));
    EXPECT_EQ(faults.calls[StoreStep::Write], 3) << "begin, the failed append, the end";
    auto store = HistoryStore::open(folder.path(), lesson::posixFileOps());
    const auto runs = *(*store)->runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(*(*store)->questions(runs.front().id), spellingQuestions());
}

struct FailureCase {
    const char* name;
    StoreStep step;
    int nth;
    StoreError error;
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class RecorderFailure : public testing::TestWithParam<FailureCase> {};

// Whatever the store fails with, every call returns, the run is not recorded as it ended and says
// so, and the next run tries again. What was appended before the failure stays, unfinished.
TEST_P(RecorderFailure, RunGoesOnAndTheNextRunTriesAgain)
{
    const FailureCase& c = GetParam();
    HistoryFolder folder;
    FailingStore faults;
    faults.failFrom(c.step, c.nth, c.error, 1);
    Recorder recorder(folder.path(), lesson::posixFileOps(), &faults);
    EXPECT_FALSE(recordARun(recorder));
    EXPECT_FALSE(recorder.lastRunRecorded());
    EXPECT_EQ(faults.calls[StoreStep::Open], 1) << "opened once for the run, not once a question";
    EXPECT_TRUE(recordARun(recorder));
    const auto runs = storedRuns(folder);
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.back().run, spellingRun());
    EXPECT_EQ(std::count_if(runs.begin(), runs.end(),
                            [](const StoredRun& r) { return r.run.end == RunEnd::Finished; }),
              1);
}

INSTANTIATE_TEST_SUITE_P(
    Recorder, RecorderFailure,
    testing::Values(FailureCase{"CannotOpen", StoreStep::Open, 1, StoreError::CannotOpen},
                    FailureCase{"DiskFullAtTheEnd", StoreStep::Write, 5, StoreError::DiskFull},
                    FailureCase{"LockedAtTheEnd", StoreStep::Write, 5, StoreError::Locked}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(Recorder, RemembersTheLearnerForTheNextStart)
{
    HistoryFolder folder;
    Recorder(folder.path(), lesson::posixFileOps()).setLearner(QStringLiteral("Ann"));
    Recorder next(folder.path(), lesson::posixFileOps());
    EXPECT_EQ(next.learner(), QStringLiteral("Ann"));
    next.setLearner(QString());
    EXPECT_EQ(Recorder(folder.path(), lesson::posixFileOps()).learner(), QString());
}

// A file whose first page is sound but whose tables are damaged opens, then fails its writes: the
// run goes to a new file and the damaged one is kept beside it.
TEST(Recorder, AFileDamagedPastItsFirstPageIsSetAsideAndTheRunWrittenAfresh)
{
    HistoryFolder folder;
    {
        auto store = HistoryStore::open(folder.path(), lesson::posixFileOps());
        ASSERT_TRUE(store);
        ASSERT_TRUE((*store)->finishRun(std::nullopt, spellingRun(), spellingQuestions()));
    }
    {
        QFile file(folder.path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_GT(file.size(), 2 * 4096);
        file.seek(4096); // the page after the schema: the runs table
        file.write(QByteArray(4096, '\xa5'));
    }
    Recorder recorder(folder.path(), lesson::posixFileOps());
    EXPECT_TRUE(recordARun(recorder));
    EXPECT_EQ(storedRuns(folder).size(), 1u);
    const QStringList aside =
        QFileInfo(folder.path()).dir().entryList({QStringLiteral("history.sqlite.corrupt-*")}, QDir::Files);
    EXPECT_EQ(aside.size(), 1) << aside.join(QLatin1Char(' ')).toStdString();
}
