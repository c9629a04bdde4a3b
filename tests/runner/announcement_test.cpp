#include "common/ui/threedbutton.h"
#include "runner/ui/questionwindow.h"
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
