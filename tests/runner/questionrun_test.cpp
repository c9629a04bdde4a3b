#include "runner/core/answerrotation.h"
#include "runner/core/keytable.h"
#include "runner/core/questionrun.h"
#include "tests/runner/bankfixture.h"
#include "tests/support/rownames.h"
#include "tests/support/scriptedrandom.h"

#include <Qt>

#include <gtest/gtest.h>

#include <ostream>
#include <set>

using namespace runner;

struct RotationCase {
    double r; // the number that picks the offset
    int offset;
    std::array<const char*, 4> shown; // A to D
    int correctPosition;
};

void PrintTo(const RotationCase& c, std::ostream* out)
{
    *out << "r " << c.r;
}
class AnswerRotation : public ::testing::TestWithParam<RotationCase> {};

TEST_P(AnswerRotation, MovesTheCyclicOrderToItsOffset)
{
    const RotationCase& c = GetParam();
    const QuestionBank bank = bankOf(1);
    SessionState state = stateFor(1, 1);
    support::ScriptedRandom random;
    random.numbers = {0.0, c.r};
    QuestionRun run(state, bank, random);
    run.drawQuestion();
    EXPECT_EQ(state.AnswerOffset, c.offset);
    EXPECT_EQ(state.CorrectPosition, c.correctPosition);
    EXPECT_EQ(correctPositionFor(c.offset), c.correctPosition);
    for (int p = 1; p <= 4; ++p)
        EXPECT_EQ(run.answerAt(p), QString::fromLatin1(c.shown[size_t(p - 1)])) << "position " << p;
    EXPECT_EQ(answerColumn(c.offset, c.correctPosition), CorrectAnswerText);
}

INSTANTIATE_TEST_SUITE_P(
    QuestionRun, AnswerRotation,
    ::testing::Values(RotationCase{0.0, 0, {"right0", "wrong0a", "wrong0b", "wrong0c"}, 1},
                      RotationCase{0.25, 1, {"wrong0a", "wrong0b", "wrong0c", "right0"}, 4},
                      RotationCase{0.5, 2, {"wrong0b", "wrong0c", "right0", "wrong0a"}, 3},
                      RotationCase{0.9999, 3, {"wrong0c", "right0", "wrong0a", "wrong0b"}, 2}));

TEST(QuestionDraw, ARunOfEveryRowShowsEachOnceAndDrawsAgainOnARepeat)
{
    support::ScriptedRandom random;
    // Row 2, row 2 again (drawn anew), row 0, row 3, row 3 and 0 again, row 1.
    random.numbers = {rowNumber(2, 4), rowNumber(2, 4), rowNumber(0, 4), rowNumber(3, 4),
                      rowNumber(3, 4), rowNumber(0, 4), rowNumber(1, 4)};
    QuestionDraw draw(4);
    std::vector<int> rows;
    for (int i = 0; i < 4; ++i)
        rows.push_back(draw.draw(random));
    EXPECT_EQ(rows, (std::vector<int>{2, 0, 3, 1}));
    EXPECT_TRUE(random.numbers.empty());
    EXPECT_EQ(draw.UsedFlags(), std::vector<bool>(4, true));
}

TEST(QuestionDraw, EveryRowOfTheLargestLessonHasItsFlag)
{
    constexpr int kRows = 99;
    support::ScriptedRandom random;
    for (int k = 0; k < kRows; ++k)
        random.numbers.push_back(rowNumber((k * 37) % kRows, kRows)); // every row once, scattered
    QuestionDraw draw(kRows);
    std::set<int> seen;
    for (int k = 0; k < kRows; ++k)
        seen.insert(draw.draw(random));
    EXPECT_EQ(seen.size(), size_t(kRows));
    EXPECT_EQ(*seen.rbegin(), kRows - 1);
}

TEST(QuestionDraw, AGeneratorStuckOnOneNumberStillFinishesTheRun)
{
    support::ScriptedRandom random; // always 0: row 0, over and over
    QuestionDraw draw(5);
    std::set<int> seen;
    for (int k = 0; k < 5; ++k)
        seen.insert(draw.draw(random));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));
}

struct AnswerCase {
    const char* name;
    std::vector<int> positions; // answered in this order; the correct one is B (offset 3)
    std::vector<double> colourNumbers;
    double score;
    std::vector<AnswerMark> marks;
};

void PrintTo(const AnswerCase& c, std::ostream* out)
{
    *out << c.name;
}
class Answering : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(Answering, MarksEveryAnswerAndScoresOnlyTheFirst)
{
    const AnswerCase& c = GetParam();
    const QuestionBank bank = bankOf(1);
    SessionState state = stateFor(1, 1);
    support::ScriptedRandom random;
    random.numbers = {0.0, 0.75};
    QuestionRun run(state, bank, random);
    run.drawQuestion();
    ASSERT_EQ(state.CorrectPosition, 2);
    EXPECT_FALSE(state.Answered);

    random.numbers.assign(c.colourNumbers.begin(), c.colourNumbers.end());
    std::vector<AnswerMark> marks;
    for (int position : c.positions)
        marks.push_back(run.answer(position));
    EXPECT_TRUE(state.Answered);
    EXPECT_EQ(state.Score, c.score);
    ASSERT_EQ(marks.size(), c.marks.size());
    for (size_t i = 0; i < marks.size(); ++i) {
        EXPECT_EQ(marks[i].right, c.marks[i].right) << i;
        EXPECT_EQ(marks[i].colour, c.marks[i].colour) << i;
    }
    EXPECT_TRUE(random.numbers.empty()) << "one number for each right answer, none for a wrong one";
}

INSTANTIATE_TEST_SUITE_P(
    QuestionRun, Answering,
    ::testing::Values(AnswerCase{"RightFirst", {2, 4}, {0.5}, 1, {{true, 8}, {false, 13}}},
                      AnswerCase{"WrongFirstThenRight", {1, 2}, {0.1}, 0, {{false, 13}, {true, 2}}},
                      // 15 x 0.1 = 1.5 and 15 x 0.7 = 10.5 both go to the even neighbour.
                      AnswerCase{"SameRightTwice", {2, 2}, {0.1, 0.7}, 1, {{true, 2}, {true, 10}}},
                      AnswerCase{"HighestColour", {2}, {0.99}, 1, {{true, 15}}}),
    support::RowName());

TEST(QuestionRun, CountsQuestionsAndEndsOncePastTheLast)
{
    const QuestionBank bank = bankOf(5);
    SessionState state = stateFor(5, 3);
    support::ScriptedRandom random;
    QuestionRun run(state, bank, random);
    std::vector<int> counters;
    run.drawQuestion();
    counters.push_back(state.QuestionCounter);
    while (run.next() == NextStep::ShowQuestion) {
        run.drawQuestion();
        counters.push_back(state.QuestionCounter);
    }
    EXPECT_EQ(counters, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(state.QuestionCounter, 4);
    EXPECT_TRUE(run.over());
    EXPECT_EQ(state.Score, 0) << "questions left unanswered count as asked and not right";

    EXPECT_EQ(run.next(), NextStep::Nothing);
    run.answer(state.CorrectPosition);
    EXPECT_EQ(state.QuestionCounter, 4);
    EXPECT_EQ(state.Score, 0);
}

TEST(QuestionRun, ARunOfNoQuestionsShowsOneAndEndsOnTheNext)
{
    const QuestionBank bank = bankOf(2);
    SessionState state = stateFor(2, 0);
    support::ScriptedRandom random;
    QuestionRun run(state, bank, random);
    run.drawQuestion();
    EXPECT_EQ(run.question(), QStringLiteral("Q0"));
    EXPECT_EQ(random.seeds, 1) << "seeded from the clock before the draw";
    EXPECT_EQ(run.next(), NextStep::ShowResults);
}

// The next question is drawn while this one is shown, with the numbers N would take, and N shows
// it without drawing again; the marks take their numbers after it.
TEST(QuestionRun, DrawsTheNextQuestionAheadAndShowsItOnN)
{
    const QuestionBank bank = bankOf(5);
    SessionState state = stateFor(5, 3);
    support::ScriptedRandom random;
    random.numbers = {rowNumber(2, 5), 0.0, rowNumber(4, 5), 0.5, 0.2};
    QuestionRun run(state, bank, random);
    run.drawQuestion();
    ASSERT_TRUE(run.drawAhead());
    EXPECT_EQ(random.seeds, 2);
    EXPECT_EQ(run.upcomingQuestion(), QStringLiteral("Q4"));
    EXPECT_EQ(run.upcomingAnswerAt(3), QStringLiteral("right4")) << "offset 2 puts the right answer at C";
    EXPECT_EQ(run.question(), QStringLiteral("Q2")) << "the question shown stays";
    EXPECT_EQ(state.CorrectPosition, 1);

    EXPECT_EQ(run.answer(1).colour, 3) << "the mark takes the number after the draw's";
    ASSERT_EQ(run.next(), NextStep::ShowQuestion);
    run.drawQuestion();
    EXPECT_EQ(random.seeds, 2) << "nothing drawn again";
    EXPECT_EQ(state.CurrentQuestion, 4);
    EXPECT_EQ(state.CorrectPosition, 3);
    EXPECT_FALSE(state.Answered);
    EXPECT_FALSE(run.upcoming());
    ASSERT_EQ(state.Asked.size(), 1u);
    EXPECT_EQ(state.Asked.front().question, QStringLiteral("Q2")) << "the question left is the one shown";
}

struct AheadCase {
    const char* name;
    int rows;
    int ask;
    std::vector<bool> drawnAhead; // at each question of the run
};

void PrintTo(const AheadCase& c, std::ostream* out)
{
    *out << c.name;
}
class DrawingAhead : public ::testing::TestWithParam<AheadCase> {};

// Nothing is drawn ahead of the last question, nor when no row is left free: the draw is never
// asked for a row it does not have.
TEST_P(DrawingAhead, StopsAtTheLastQuestionAndTheLastFreeRow)
{
    const AheadCase& c = GetParam();
    const QuestionBank bank = bankOf(c.rows);
    SessionState state = stateFor(c.rows, c.ask);
    support::ScriptedRandom random;
    QuestionRun run(state, bank, random);
    std::vector<bool> drawnAhead;
    std::set<int> rows;
    do {
        run.drawQuestion();
        rows.insert(state.CurrentQuestion);
        const int seeds = random.seeds;
        drawnAhead.push_back(run.drawAhead());
        EXPECT_EQ(random.seeds - seeds, drawnAhead.back() ? 1 : 0);
    } while (run.next() == NextStep::ShowQuestion && drawnAhead.size() < size_t(c.rows));
    EXPECT_EQ(drawnAhead, c.drawnAhead);
    EXPECT_EQ(rows.size(), drawnAhead.size()) << "each row once";
}

INSTANTIATE_TEST_SUITE_P(QuestionRun, DrawingAhead,
                         ::testing::Values(AheadCase{"EveryRowAsked", 3, 3, {true, true, false}},
                                           AheadCase{"SomeRowsAsked", 5, 2, {true, false}},
                                           AheadCase{"OneQuestion", 4, 1, {false}},
                                           AheadCase{"NoQuestions", 2, 0, {false}},
                                           AheadCase{"MoreAskedThanRows", 2, 5, {true, false}}),
                         support::RowName());

struct KeyCase {
    int key;
    KeyAction action;
};

void PrintTo(const KeyCase& c, std::ostream* out)
{
    *out << "key 0x" << std::hex << c.key;
}
class QuestionKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(QuestionKeys, MapToTheirActions)
{
    EXPECT_EQ(questionKeyAction(GetParam().key), GetParam().action);
}

INSTANTIATE_TEST_SUITE_P(
    QuestionRun, QuestionKeys,
    ::testing::Values(KeyCase{Qt::Key_F1, KeyAction::IntroductionAndHelp},
                      KeyCase{Qt::Key_A, KeyAction::AnswerA}, KeyCase{Qt::Key_B, KeyAction::AnswerB},
                      KeyCase{Qt::Key_C, KeyAction::AnswerC}, KeyCase{Qt::Key_D, KeyAction::AnswerD},
                      KeyCase{Qt::Key_N, KeyAction::NextQuestion}, KeyCase{Qt::Key_E, KeyAction::Leave},
                      KeyCase{Qt::Key_Q, KeyAction::QuestionSound}, KeyCase{Qt::Key_F2, KeyAction::None},
                      KeyCase{Qt::Key_Space, KeyAction::None}, KeyCase{Qt::Key_Z, KeyAction::None}));
