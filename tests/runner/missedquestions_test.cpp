#include "runner/core/questionrun.h"
#include "tests/runner/bankfixture.h"
#include "tests/support/rownames.h"
#include "tests/support/scriptedrandom.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

using namespace runner;

namespace {

// What the learner does with one question, always shown with offset 0: A is right, B is wrong.
enum class Turn { RightFirst, WrongThenRight, Skipped };

struct MissedCase {
    const char* name;
    std::vector<int> rows;   // in the order drawn
    std::vector<Turn> turns; // one for each row
    int score;
    // Record number and first answer of every missed question, in the order asked.
    std::vector<std::pair<int, std::optional<QString>>> missed;
};

void PrintTo(const MissedCase& c, std::ostream* out)
{
    *out << c.name;
}

class MissedQuestions : public ::testing::TestWithParam<MissedCase> {};

} // namespace

// Whatever the learner does, each question asked is either right or missed, never both, and the
// missed ones keep the order they were asked in, with the answer given first.
TEST_P(MissedQuestions, AreTheQuestionsNotAnsweredRightFirstInTheOrderAsked)
{
    const MissedCase& c = GetParam();
    const int rows = 5;
    const QuestionBank bank = bankOf(rows);
    SessionState state = stateFor(rows, int(c.rows.size()));
    support::ScriptedRandom random;
    QuestionRun run(state, bank, random);
    for (size_t k = 0; k < c.rows.size(); ++k) {
        random.numbers = {rowNumber(c.rows[k], rows), 0.0};
        run.drawQuestion();
        ASSERT_EQ(state.CurrentQuestion, c.rows[k]);
        switch (c.turns[k]) {
        case Turn::RightFirst:
            run.answer(1);
            run.answer(2);
            break;
        case Turn::WrongThenRight:
            run.answer(2);
            run.answer(1);
            break;
        case Turn::Skipped:
            break;
        }
        run.next();
    }
    ASSERT_TRUE(run.over());

    EXPECT_EQ(state.Score, c.score);
    EXPECT_EQ(state.Score + int(state.Missed.size()), state.QuestionsToAsk);
    ASSERT_EQ(state.Missed.size(), c.missed.size());
    for (size_t i = 0; i < c.missed.size(); ++i) {
        const MissedQuestion& missed = state.Missed[i];
        const auto& [record, firstAnswer] = c.missed[i];
        const QString row = QString::number(record - 2);
        EXPECT_EQ(missed, (MissedQuestion{record, "Q" + row, "right" + row, firstAnswer})) << "missed #" << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    QuestionRun, MissedQuestions,
    ::testing::Values(
        MissedCase{"AllRight", {3, 0, 4}, {Turn::RightFirst, Turn::RightFirst, Turn::RightFirst}, 3, {}},
        MissedCase{"AllWrong",
                   {2, 4, 0},
                   {Turn::WrongThenRight, Turn::WrongThenRight, Turn::WrongThenRight},
                   0,
                   {{4, "wrong2a"}, {6, "wrong4a"}, {2, "wrong0a"}}},
        MissedCase{
            "AllSkipped", {1, 0}, {Turn::Skipped, Turn::Skipped}, 0, {{3, std::nullopt}, {2, std::nullopt}}},
        MissedCase{"Mixed",
                   {4, 1, 3, 0, 2},
                   {Turn::RightFirst, Turn::Skipped, Turn::WrongThenRight, Turn::RightFirst, Turn::Skipped},
                   2,
                   {{3, std::nullopt}, {5, "wrong3a"}, {4, std::nullopt}}}),
    support::RowName());

// The one question a run of no questions shows counts for nothing, so it is not missed either.
TEST(MissedQuestionsOfARun, ARunOfNoQuestionsMissesNothing)
{
    const QuestionBank bank = bankOf(2);
    SessionState state = stateFor(2, 0);
    support::ScriptedRandom random;
    QuestionRun run(state, bank, random);
    run.drawQuestion();
    EXPECT_EQ(run.next(), NextStep::ShowResults);
    EXPECT_TRUE(state.Missed.empty());
}

// Answers after the run is over, and asking for the next question again, change nothing.
TEST(MissedQuestionsOfARun, NothingIsAddedOnceTheRunIsOver)
{
    const QuestionBank bank = bankOf(2);
    SessionState state = stateFor(2, 1);
    support::ScriptedRandom random;
    QuestionRun run(state, bank, random);
    run.drawQuestion();
    run.answer(state.CorrectPosition % 4 + 1);
    EXPECT_EQ(run.next(), NextStep::ShowResults);
    run.answer(1);
    EXPECT_EQ(run.next(), NextStep::Nothing);
    EXPECT_EQ(state.Missed.size(), 1u);
}
