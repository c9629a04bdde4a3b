#include "common/ui/threedbutton.h"
#include "common/ui/threedpanel.h"
#include "runner/ui/questionwindow.h"
#include "runner/ui/resultswindow.h"
#include "runner/ui/runnerapp.h"
#include "runner/ui/welcomewindow.h"
#include "tests/runner/bankfixture.h"
#include "tests/runner/fakeservices.h"
#include "tests/support/lessonbuilder.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace runner;

namespace {

QString focusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// Where the focus is, then where each tick takes it.
std::string focusRound(const ScriptedScanTimers& timers, int ticks)
{
    QStringList seen = {focusName()};
    for (int k = 0; k < ticks; ++k) {
        timers.tick();
        seen += focusName();
    }
    return seen.join(u' ').toStdString();
}

void press(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
}

} // namespace

class Scanning : public ::testing::Test {
protected:
    void openQuestions(int scanMilliseconds)
    {
        state.ScanMilliseconds = scanMilliseconds;
        fakes.random.numbers = {rowNumber(0, bank.rowCount()), 0.1};
        questions = std::make_unique<QuestionWindow>(state, bank, fakes.services);
        questions->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(questions.get()));
    }

    FakeServices fakes;
    QuestionBank bank = bankOf(4);
    SessionState state = stateFor(4, 3);
    std::unique_ptr<QuestionWindow> questions;
};

// The window opens on A; the focus goes round A, B, C, D and NEXT QUESTION at the learner's pace,
// one control a tick, and not at all without scanning.
TEST_F(Scanning, TheFocusGoesRoundTheAnswersAndNextAtTheLearnersPace)
{
    openQuestions(0);
    EXPECT_TRUE(fakes.scanTimers.paces.empty()) << "no scanning asked for";
    questions.reset();

    openQuestions(1500);
    EXPECT_EQ(fakes.scanTimers.paces, std::vector<int>{1500});
    EXPECT_EQ(focusRound(fakes.scanTimers, 5),
              "AnswerButton1 AnswerButton2 AnswerButton3 AnswerButton4 NextQuestion AnswerButton1");
}

// While a box is open over the window the switch belongs to it; the scan goes on afterwards.
TEST_F(Scanning, StandsStillWhileADialogIsOpen)
{
    openQuestions(1000);
    ASSERT_EQ(focusName(), QStringLiteral("AnswerButton1"));
    QMessageBox box(QMessageBox::Information, QStringLiteral("Colours"), QStringLiteral("Pick the colour"),
                    QMessageBox::Ok, questions.get());
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    fakes.scanTimers.tick();
    fakes.scanTimers.tick();
    EXPECT_EQ(questions->focusWidget()->objectName(), QStringLiteral("AnswerButton1"));
    box.close();
    QCoreApplication::processEvents();
    fakes.scanTimers.tick();
    EXPECT_EQ(questions->focusWidget()->objectName(), QStringLiteral("AnswerButton2"));
}

// The results go round PRINT, PRACTISE MISSED and EXIT, passing over PRACTISE MISSED when it is greyed.
TEST_F(Scanning, TheResultsGoRoundPrintPractiseAndExit)
{
    struct Case {
        const char* name;
        std::vector<MissedQuestion> missed;
        std::string round;
    };
    const Case cases[] = {
        {"one missed", {{2, "hot", "cold", "warm"}}, "Print PractiseMissed Exit Print"},
        {"nothing missed", {}, "Print Exit Print"},
    };
    for (const Case& c : cases) {
        SessionState finished = stateFor(4, 4);
        finished.QuestionCounter = 5;
        finished.Score = 4 - int(c.missed.size());
        finished.Missed = c.missed;
        finished.ScanMilliseconds = 2000;
        ResultsWindow results(finished, fakes.services);
        results.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&results)) << c.name;
        EXPECT_EQ(fakes.scanTimers.paces.back(), 2000) << c.name;
        EXPECT_EQ(focusRound(fakes.scanTimers, int(std::count(c.round.begin(), c.round.end(), ' '))), c.round)
            << c.name;
    }
}

// A whole test with one key: the scan brings the focus to each answer chosen and to NEXT
// QUESTION, Space presses them, and the results count what was chosen; EXIT ends it.
TEST_F(Scanning, AWholeTestWithTheSpaceBarAlone)
{
    support::LessonBuilder builder;
    builder.header(QStringLiteral("Colours"), QStringLiteral("20"), QStringLiteral("Pick one"),
                   QStringLiteral("Think"), QStringLiteral("3"));
    for (int k = 0; k < 3; ++k)
        builder.question(QStringLiteral("Q%1").arg(k), QStringLiteral("right%1").arg(k), QStringLiteral("w1"),
                         QStringLiteral("w2"), QStringLiteral("w3"), QString::number(k + 1),
                         QStringLiteral("q%1.wav").arg(k));
    const support::TempLesson lesson = builder.write();
    RunnerApp app(fakes.services);
    app.state().StartScanMilliseconds = 500; // as --scan 0.5 gives it
    app.showWelcome();
    fakes.prompts.files.push_back(lesson.path());
    fakes.prompts.inputs.push_back(QStringLiteral("3"));
    app.welcome()->findChild<QAction*>(QStringLiteral("Continue"))->trigger();
    ASSERT_TRUE(app.questions());
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.questions()));

    const auto scanTo = [&](const QString& name) {
        for (int k = 0; k < 5 && focusName() != name; ++k)
            fakes.scanTimers.tick();
        return focusName() == name;
    };
    // The first question is answered wrong first, the others right.
    for (int question = 0; question < 3; ++question) {
        const int right = app.state().CorrectPosition;
        if (question == 0) {
            ASSERT_TRUE(scanTo(QStringLiteral("AnswerButton%1").arg(right % 4 + 1)));
            press(Qt::Key_Space);
        }
        ASSERT_TRUE(scanTo(QStringLiteral("AnswerButton%1").arg(right))) << question;
        press(Qt::Key_Space);
        ASSERT_TRUE(scanTo(QStringLiteral("NextQuestion"))) << question;
        press(Qt::Key_Space);
    }
    ASSERT_TRUE(app.results());
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.results()));
    EXPECT_EQ(app.results()->findChild<ui::ThreeDPanel*>(QStringLiteral("PercentagePanel"))->text(),
              QStringLiteral("YOU MADE 67%, YOUR GRADE IS:"));
    ASSERT_TRUE(scanTo(QStringLiteral("Exit")));
    press(Qt::Key_Space);
    EXPECT_EQ(fakes.ends, 1);
}

// Scanning is the learner's own: switched on in the learner menu, kept with the learner in the
// history for the next start, off for nobody; a pace given on the command line holds over it.
TEST_F(Scanning, IsSwitchedOnPerLearnerAndKeptWithTheLearner)
{
    history::RunRecord annsRun;
    annsRun.learner = QStringLiteral("Ann");
    ASSERT_TRUE(fakes.history.store()->finishRun(std::nullopt, annsRun, {}));
    SessionState start;
    QuestionBank none;
    auto welcome = std::make_unique<WelcomeWindow>(start, none, fakes.services);
    const auto item = [&](const char* name) {
        return welcome->findChild<QAction*>(QString::fromLatin1(name));
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("ScanningItem") != nullptr; }));
    EXPECT_FALSE(item("ScanningItem")->isEnabled()) << "nobody has no pace";
    item("LearnerItem")->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(item("ScanningItem")->isEnabled());

    fakes.prompts.inputs = {QStringLiteral(" 1.5 ")};
    item("ScanningItem")->trigger();
    EXPECT_EQ(start.ScanMilliseconds, 1500);
    fakes.prompts.inputs = {QStringLiteral("7")};
    item("ScanningItem")->trigger();
    EXPECT_EQ(fakes.prompts.asked.back().text,
              QStringLiteral(
                  "The focus can stay from 0.5 to 5 seconds on each control, in steps of 0.5, such as 1.5."));
    EXPECT_EQ(start.ScanMilliseconds, 1500) << "a pace refused changes nothing";

    item("NobodyItem")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(start.ScanMilliseconds, 0);
    item("LearnerItem")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(start.ScanMilliseconds, 1500) << "Ann's again";

    SessionState nextStart;
    WelcomeWindow next(nextStart, none, fakes.services);
    ASSERT_TRUE(QTest::qWaitFor([&] { return nextStart.Learner == QStringLiteral("Ann"); }));
    EXPECT_EQ(nextStart.ScanMilliseconds, 1500);

    SessionState givenOnTheCommandLine;
    givenOnTheCommandLine.StartScanMilliseconds = 3000;
    WelcomeWindow third(givenOnTheCommandLine, none, fakes.services);
    ASSERT_TRUE(QTest::qWaitFor([&] { return givenOnTheCommandLine.Learner == QStringLiteral("Ann"); }));
    EXPECT_EQ(givenOnTheCommandLine.ScanMilliseconds, 3000);
    EXPECT_EQ(fakes.ends, 0);
}
