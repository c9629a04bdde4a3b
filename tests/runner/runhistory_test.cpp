#include "history/historystore.h"
#include "runner/core/runhistory.h"
#include "tests/history/historyfixture.h"
#include "tests/support/fakeclock.h"

#include <gtest/gtest.h>

using namespace runner;

namespace {

// One question asked in a run that began at `start` on the clock's day.
class RunHistoryTest : public ::testing::Test {
protected:
    std::vector<history::StoredRun> runs()
    {
        auto store = history::HistoryStore::open(folder.path(), lesson::posixFileOps());
        return store ? *(*store)->runs() : std::vector<history::StoredRun>{};
    }
    std::vector<history::AskedQuestion> questions(qint64 run)
    {
        auto store = history::HistoryStore::open(folder.path(), lesson::posixFileOps());
        return store ? *(*store)->questions(run) : std::vector<history::AskedQuestion>{};
    }

    HistoryFolder folder;
    history::Recorder recorder{folder.path(), lesson::posixFileOps()};
    support::FakeClock clock;
    SessionState state = [] {
        SessionState s;
        s.QuestionsToAsk = 1;
        s.StartTime = QTime(9, 0);
        return s;
    }();
};

} // namespace

// The seconds are those to the first answer, not to a later one.
TEST_F(RunHistoryTest, TimesTheFirstAnswer)
{
    clock.now = QTime(9, 0);
    RunHistory run(state, recorder, clock, lesson::posixFileOps());
    run.questionShown();
    clock.now = QTime(9, 0, 3);
    run.answerGiven();
    state.Answered = true;
    clock.now = QTime(9, 0, 10);
    run.answerGiven();
    state.Asked.push_back(
        {2, QStringLiteral("Q"), QStringLiteral("right"), QStringLiteral("wrong"), false, {}});
    run.questionLeft();
    run.questionLeft(); // the same question again is not another one
    run.writeLeftQuestions();
    const auto stored = runs();
    ASSERT_EQ(stored.size(), 1u);
    const auto asked = questions(stored.front().id);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front().secondsToFirstAnswer, 3);
}

// A run across midnight takes the seconds it took, and ends once however often it is ended.
TEST_F(RunHistoryTest, ARunAcrossMidnightAndEndedTwiceIsRecordedOnce)
{
    state.StartTime = QTime(23, 59, 50);
    clock.now = state.StartTime;
    RunHistory run(state, recorder, clock, lesson::posixFileOps());
    clock.now = QTime(0, 0, 20);
    clock.date = clock.date.addDays(1);
    EXPECT_TRUE(run.ended(history::RunEnd::EndedEarly));
    EXPECT_TRUE(run.ended(history::RunEnd::Closed));
    const auto stored = runs();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front().run.seconds, 30);
    EXPECT_EQ(stored.front().run.end, history::RunEnd::EndedEarly);
}

// The run began before midnight but its history only after it (the count prompt was answered
// past midnight): the seconds are still those it took, never negative.
TEST_F(RunHistoryTest, ARunWhoseHistoryBeganPastMidnightTakesItsSeconds)
{
    state.StartTime = QTime(23, 59, 50);
    clock.date = clock.date.addDays(1);
    clock.now = QTime(0, 0, 5);
    RunHistory run(state, recorder, clock, lesson::posixFileOps());
    clock.now = QTime(0, 0, 20);
    EXPECT_TRUE(run.ended(history::RunEnd::EndedEarly));
    const auto stored = runs();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front().run.seconds, 30);
}

// A run of no questions still showed one; answered right, it is stored as nothing right.
TEST_F(RunHistoryTest, ARunOfNoQuestionsIsStoredWithNothingRight)
{
    state.QuestionsToAsk = 0;
    state.QuestionCounter = 2;
    state.Score = 1;
    clock.now = state.StartTime;
    RunHistory run(state, recorder, clock, lesson::posixFileOps());
    EXPECT_TRUE(run.ended(history::RunEnd::Finished));
    const auto stored = runs();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front().run.asked, 0);
    EXPECT_EQ(stored.front().run.right, 0);
    EXPECT_EQ(stored.front().run.percent, 0);
}
