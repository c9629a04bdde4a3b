#include "common/ui/threedbutton.h"
#include "runner/ui/questionwindow.h"
#include "runner/ui/resultswindow.h"
#include "tests/runner/bankfixture.h"
#include "tests/runner/fakeservices.h"
#include "tests/support/atspitest.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace runner;

// The question window as a screen reader's user meets it: on a real accessibility bus, with a
// listener that hears what a screen reader would.
class ScreenReader : public support::AtSpiTest<> {
protected:
    void SetUp() override
    {
        AtSpiTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        fakes.random.numbers = {rowNumber(0, bank.rowCount()), 0.1}; // the right answer at A
        window = std::make_unique<QuestionWindow>(state, bank, fakes.services);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    FakeServices fakes;
    QuestionBank bank = bankOf(4);
    SessionState state = stateFor(4, 3);
    std::unique_ptr<QuestionWindow> window;
};

TEST_F(ScreenReader, HearsWhetherEachAnswerWasRight)
{
    fakes.random.numbers = {0.4};
    window->findChild<ui::ThreeDButton*>(QStringLiteral("AnswerButton2"))->click();
    EXPECT_TRUE(listener.heard(QStringLiteral("B: wrong, try again")))
        << listener.texts.join(u'|').toStdString();
    window->findChild<ui::ThreeDButton*>(QStringLiteral("AnswerButton1"))->click();
    EXPECT_TRUE(listener.heard(QStringLiteral("A: right"))) << listener.texts.join(u'|').toStdString();
}

// The focus stays on NEXT QUESTION, so the new question and its answers are told.
TEST_F(ScreenReader, HearsEachNewQuestionWithItsFourAnswers)
{
    EXPECT_TRUE(listener.heard(QStringLiteral("Question 1 of 3: Q0. A: right0. B: wrong0a. C: wrong0b. "
                                              "D: wrong0c")))
        << listener.texts.join(u'|').toStdString();
    window->findChild<ui::ThreeDButton*>(QStringLiteral("NextQuestion"))->click();
    const auto secondTold = [this] { return listener.texts.filter(QStringLiteral("Question 2 of 3: Q")); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !secondTold().isEmpty(); }, 30000))
        << listener.texts.join(u'|').toStdString();
    const QString told = secondTold().constLast();
    // Whichever row was drawn, the text told is that row's.
    const int row = told.section(u'Q', 2, 2).section(u'.', 0, 0).toInt();
    for (const QString& answer : {QStringLiteral("right%1"), QStringLiteral("wrong%1a"),
                                  QStringLiteral("wrong%1b"), QStringLiteral("wrong%1c")})
        EXPECT_TRUE(told.contains(answer.arg(row))) << told.toStdString();
    for (const char letter : {'A', 'B', 'C', 'D'})
        EXPECT_TRUE(told.contains(QStringLiteral(". %1: ").arg(QChar::fromLatin1(letter))))
            << told.toStdString();
}

// The results window opens with the focus on a button: the result line is told.
TEST_F(ScreenReader, HearsThePercentageGradeAndMissedWhenTheResultsOpen)
{
    window.reset();
    SessionState finished = stateFor(4, 4);
    finished.QuestionCounter = 5;
    finished.Score = 3;
    finished.StartTime = QTime(8, 58, 55);
    finished.Missed = {{2, "hot", "cold", "warm"}};
    fakes.random.numbers = {0.0, 0.5, 0.9};
    ResultsWindow results(finished, fakes.services);
    results.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&results));
    EXPECT_TRUE(listener.heard(QStringLiteral("You made 75%, your grade is C; questions missed: 1")))
        << listener.texts.join(u'|').toStdString();
}
