#include "runner/core/questionrun.h"
#include "runner/core/results.h"
#include "runner/core/runstart.h"
#include "tests/runner/bankfixture.h"
#include "tests/support/scriptedrandom.h"

#include <gtest/gtest.h>

#include <set>

using namespace runner;

namespace {

// A run of the whole lesson of six rows, finished: rows 4, 1 and 5 missed, in that order, the
// other three right; it took from 9:00 to 9:02.
SessionState afterARunMissing415()
{
    SessionState state = stateFor(6, 6);
    state.StartTime = QTime(9, 0);
    state.QuestionCounter = 7;
    state.Score = 3;
    state.Missed = {{recordOfRow(4), "Q4", "right4", "wrong4a"},
                    {recordOfRow(1), "Q1", "right1", std::nullopt},
                    {recordOfRow(5), "Q5", "right5", "wrong5c"}};
    return state;
}

} // namespace

TEST(PracticeRun, StartsAfreshWithJustTheMissedQuestions)
{
    SessionState state = afterARunMissing415();
    ASSERT_TRUE(startPractice(state, QTime(9, 3)));
    EXPECT_TRUE(isPractice(state));
    EXPECT_EQ(state.PracticeRows, (std::vector<int>{4, 1, 5}));
    EXPECT_EQ(state.QuestionsToAsk, 3);
    EXPECT_EQ(state.QuestionCounter, 1);
    EXPECT_EQ(state.Score, 0);
    EXPECT_TRUE(state.Missed.empty());
    EXPECT_EQ(state.StartTime, QTime(9, 3));
    EXPECT_EQ(state.QuestionsInLesson, 6) << "the lesson stays as it was loaded";
}

TEST(PracticeRun, NeedsSomethingMissed)
{
    SessionState state = afterARunMissing415();
    state.Missed.clear();
    const SessionState before = state;
    EXPECT_FALSE(startPractice(state, QTime(9, 3)));
    EXPECT_FALSE(isPractice(state));
    EXPECT_EQ(state.QuestionsToAsk, before.QuestionsToAsk);
    EXPECT_EQ(state.StartTime, before.StartTime);
}

// The practice draws among the missed rows alone, each once, in a new order, with the answers
// rotated, and scores and times only itself; what it misses is the next practice.
TEST(PracticeRun, AsksEachMissedQuestionOnceRotatedAndHasItsOwnResults)
{
    const QuestionBank bank = bankOf(6);
    SessionState state = afterARunMissing415();
    ASSERT_TRUE(startPractice(state, QTime(9, 3)));
    support::ScriptedRandom random;
    // Of the three missed: the third (row 5) with offset 1, the third again (drawn anew), then
    // the first (row 4) with offset 3, then the one left (row 1) with offset 2.
    random.numbers = {rowNumber(2, 3), 0.25, rowNumber(2, 3), rowNumber(0, 3), 0.75, rowNumber(1, 3), 0.5};
    QuestionRun run(state, bank, random);
    std::vector<int> rows;
    std::vector<QString> shownAtA;
    do {
        run.drawQuestion();
        rows.push_back(state.CurrentQuestion);
        shownAtA.push_back(run.answerAt(1));
        const bool rightFirst = state.CurrentQuestion != 1;
        if (rightFirst)
            random.numbers.push_front(0.5); // the colour of the right mark
        run.answer(rightFirst ? state.CorrectPosition : state.CorrectPosition % 4 + 1);
    } while (run.next() == NextStep::ShowQuestion);

    EXPECT_EQ(rows, (std::vector<int>{5, 4, 1}));
    EXPECT_EQ(shownAtA, (std::vector<QString>{"wrong5a", "wrong4c", "wrong1b"})) << "offsets 1, 3 and 2";
    EXPECT_EQ(state.Score, 2);
    ASSERT_EQ(state.Missed.size(), 1u);
    EXPECT_EQ(state.Missed[0].record, recordOfRow(1));
    EXPECT_EQ(state.Missed[0].firstAnswer, QStringLiteral("wrong1a"));

    const RunResults results = finishRun(state, QTime(9, 4, 30));
    EXPECT_EQ(results.questions, 3);
    EXPECT_EQ(results.percent, 67);
    EXPECT_EQ(results.grade, QStringLiteral("D"));
    EXPECT_EQ(results.elapsed, QStringLiteral("00:01:30"));

    ASSERT_TRUE(startPractice(state, QTime(9, 5)));
    EXPECT_EQ(state.PracticeRows, (std::vector<int>{1})) << "a practice of the practice";
    EXPECT_EQ(state.QuestionsToAsk, 1);
}

// A generator stuck on one number still finishes the practice, and never strays out of it.
TEST(PracticeRun, AStuckGeneratorDrawsOnlyTheMissedRows)
{
    const QuestionBank bank = bankOf(6);
    SessionState state = afterARunMissing415();
    ASSERT_TRUE(startPractice(state, QTime(9, 3)));
    support::ScriptedRandom random; // always 0
    QuestionRun run(state, bank, random);
    std::multiset<int> rows;
    do {
        run.drawQuestion();
        rows.insert(state.CurrentQuestion);
    } while (run.next() == NextStep::ShowQuestion);
    EXPECT_EQ(rows, (std::multiset<int>{1, 4, 5}));
}

// What a practice draws ahead is one of its own rows too, and each comes once.
TEST(PracticeRun, DrawsAheadOnlyAmongTheMissedRows)
{
    const QuestionBank bank = bankOf(6);
    SessionState state = afterARunMissing415();
    ASSERT_TRUE(startPractice(state, QTime(9, 3)));
    support::ScriptedRandom random;
    random.numbers = {rowNumber(0, 3), 0.0, rowNumber(0, 3), rowNumber(2, 3), 0.0};
    QuestionRun run(state, bank, random);
    std::vector<int> ahead;
    run.drawQuestion();
    EXPECT_EQ(state.CurrentQuestion, 4);
    while (run.drawAhead()) {
        ahead.push_back(run.upcoming()->row);
        ASSERT_EQ(run.next(), NextStep::ShowQuestion);
        run.drawQuestion();
    }
    EXPECT_EQ(ahead, (std::vector<int>{5, 1}))
        << "the first of the practice's rows drawn again, then its last";
    EXPECT_EQ(run.next(), NextStep::ShowResults);
}

TEST(PracticeRun, ARunOfTheLessonAfterAPracticeDrawsAmongAllRowsAgain)
{
    SessionState state = afterARunMissing415();
    ASSERT_TRUE(startPractice(state, QTime(9, 3)));
    state.Missed = {{recordOfRow(1), "Q1", "right1", std::nullopt}};
    startLessonRun(state, QTime(9, 10));
    EXPECT_FALSE(isPractice(state));
    EXPECT_TRUE(state.Missed.empty());
    EXPECT_EQ(state.StartTime, QTime(9, 10));

    const QuestionBank bank = bankOf(6);
    state.QuestionsToAsk = 6;
    state.QuestionCounter = 1;
    support::ScriptedRandom random;
    random.numbers = {rowNumber(3, 6)};
    QuestionRun run(state, bank, random);
    run.drawQuestion();
    EXPECT_EQ(state.CurrentQuestion, 3) << "row 3 was never missed, and is drawn";
}
