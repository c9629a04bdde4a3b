#include "common/ui/threedpanel.h"
#include "runner/ui/resultswindow.h"
#include "runner/ui/runnerapp.h"
#include "tests/runner/bankfixture.h"
#include "tests/runner/fakeservices.h"
#include "tests/support/lessonbuilder.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

#include <set>

using namespace runner;

namespace {

support::TempLesson lessonOf(int questions)
{
    support::LessonBuilder builder;
    builder.header(QStringLiteral("Colours"), QStringLiteral("20"), QStringLiteral("Pick one"),
                   QStringLiteral("Think"), QString::number(questions));
    for (int k = 0; k < questions; ++k)
        builder.question(QStringLiteral("Q%1").arg(k), QStringLiteral("right%1").arg(k), QStringLiteral("w1"),
                         QStringLiteral("w2"), QStringLiteral("w3"), QString::number(k + 1),
                         QStringLiteral("q%1.wav").arg(k));
    return builder.write();
}

} // namespace

class RunnerFlow : public ::testing::Test {
protected:
    // "&Continue" on the welcome window, with the lesson chosen and `count` questions asked for.
    void continueWith(const QString& count)
    {
        fakes.prompts.files.push_back(lesson.path());
        fakes.prompts.inputs.push_back(count);
        app.welcome()->findChild<QAction*>(QStringLiteral("Continue"))->trigger();
        ASSERT_TRUE(app.questions());
        ASSERT_TRUE(QTest::qWaitForWindowActive(app.questions()));
    }
    void press(Qt::Key key)
    {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        QTest::keyClick(focused, key);
    }
    QString shownQuestion() const
    {
        return app.questions()->findChild<QLabel*>(QStringLiteral("Question"))->text();
    }
    QString panelText(const char* name) const
    {
        return app.results()->findChild<ui::ThreeDPanel*>(QString::fromLatin1(name))->text();
    }
    // Answers every question of the run by its right key, or skips it, and returns the questions
    // in the order shown.
    std::vector<QString> runThrough(int questions, bool answerRight)
    {
        std::vector<QString> shown;
        for (int k = 0; k < questions; ++k) {
            shown.push_back(shownQuestion());
            if (answerRight)
                press(Qt::Key(Qt::Key_A + app.state().CorrectPosition - 1));
            press(Qt::Key_N);
        }
        return shown;
    }

    FakeServices fakes;
    RunnerApp app{fakes.services};
    support::TempLesson lesson = lessonOf(4);
};

TEST_F(RunnerFlow, TwoRunsInOneProgramStartEachShowEveryRowOnce)
{
    app.showWelcome();
    const auto rowsOf = [](const std::vector<QString>& shown) {
        return std::set<QString>(shown.begin(), shown.end());
    };
    const std::set<QString> everyRow = {"Q0", "Q1", "Q2", "Q3"};
    // Rows 3, 3 again (drawn anew), 1, 0, 2; each answer offset 0; then the results' ground.
    fakes.random.numbers = {rowNumber(3, 4), 0, rowNumber(3, 4), rowNumber(1, 4), 0, rowNumber(0, 4), 0,
                            rowNumber(2, 4), 0};
    continueWith(QStringLiteral("4"));
    EXPECT_FALSE(app.welcome()) << "closed while the run goes on: another session makes a new one";
    const std::vector<QString> first = runThrough(4, true);
    EXPECT_EQ(first, (std::vector<QString>{"Q3", "Q1", "Q0", "Q2"}));

    ASSERT_TRUE(app.results());
    EXPECT_FALSE(app.questions());
    EXPECT_FALSE(app.welcome());
    EXPECT_EQ(panelText("PercentagePanel"), QStringLiteral("YOU MADE 100%, YOUR GRADE IS:"));

    QPointer<ResultsWindow> firstResults = app.results();
    fakes.prompts.inputs.push_back(QStringLiteral("Ann"));
    fakes.prompts.answers.push_back(common::Answer::Yes);
    QTest::keyClick(firstResults.data(), Qt::Key_F2);
    ASSERT_TRUE(app.welcome());
    EXPECT_EQ(app.welcome()->windowTitle(), QStringLiteral("Multiple Choice Test #1"));
    EXPECT_TRUE(app.welcome()->isVisible());
    EXPECT_TRUE(firstResults->isVisible()) << "stays behind the welcome window";
    EXPECT_EQ(fakes.printer.printed.size(), 1u);

    continueWith(QStringLiteral("4"));
    EXPECT_FALSE(app.results());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(firstResults.isNull()) << "the next run closes the old results window";
    const std::vector<QString> second = runThrough(4, false);
    EXPECT_EQ(rowsOf(second), everyRow);
    EXPECT_EQ(second.size(), 4u);
    ASSERT_TRUE(app.results());
    EXPECT_EQ(panelText("PercentagePanel"), QStringLiteral("YOU MADE 0%, YOUR GRADE IS:"))
        << "only this run counts";
    EXPECT_EQ(panelText("QuestionsPanel"), QStringLiteral("TOTAL NUMBER OF QUESTION : 4"));
    EXPECT_EQ(fakes.ends, 0);
}

TEST_F(RunnerFlow, ARunOfNoQuestionsShowsOneAndResultsOfNothing)
{
    app.showWelcome();
    continueWith(QStringLiteral("0"));
    EXPECT_EQ(app.questions()->findChild<QWidget*>(QStringLiteral("QuestionCounter"))->property("text"),
              QStringLiteral("Question # 1"));
    press(Qt::Key_A);
    press(Qt::Key_N);
    ASSERT_TRUE(app.results());
    EXPECT_EQ(panelText("QuestionsPanel"), QStringLiteral("TOTAL NUMBER OF QUESTION : 0"));
    EXPECT_EQ(panelText("PercentagePanel"), QStringLiteral("YOU MADE 0%, YOUR GRADE IS:"));
    EXPECT_EQ(panelText("GradePanel"), QStringLiteral("F"));
}

TEST_F(RunnerFlow, HundredsOfQuickKeysShowEachQuestionOnceAndTheResultsOnce)
{
    app.showWelcome();
    const int seedsBefore = fakes.random.seeds;
    continueWith(QStringLiteral("4"));
    QSignalSpy resultsDue(app.questions(), &QuestionWindow::resultsDue);
    // Queued all at once, as from a key held down or hammered faster than the window draws.
    QWidget* focused = QApplication::focusWidget();
    for (int i = 0; i < 300; ++i)
        QCoreApplication::postEvent(focused, new QKeyEvent(QEvent::KeyPress, Qt::Key_N, Qt::NoModifier, "n"));
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(resultsDue.count(), 1);
    EXPECT_EQ(fakes.random.seeds - seedsBefore, 4) << "four questions drawn, no more";
    EXPECT_EQ(app.state().QuestionCounter, 5);
    ASSERT_TRUE(app.results());
    EXPECT_EQ(panelText("QuestionsPanel"), QStringLiteral("TOTAL NUMBER OF QUESTION : 4"));
}

// The results window is built while the last question is on screen, not before, and N shows
// that one with the run's results.
TEST_F(RunnerFlow, TheResultsWindowIsMadeWhileTheLastQuestionIsShown)
{
    const auto hiddenResults = [] {
        std::vector<ResultsWindow*> found;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* results = qobject_cast<ResultsWindow*>(window); results && !results->isVisible())
                found.push_back(results);
        return found;
    };
    app.showWelcome();
    continueWith(QStringLiteral("2"));
    app.questions()->repaint();
    QCoreApplication::processEvents();
    EXPECT_TRUE(hiddenResults().empty()) << "made before the last question";
    press(Qt::Key_N);
    app.questions()->repaint();
    QCoreApplication::processEvents();
    const std::vector<ResultsWindow*> ready = hiddenResults();
    ASSERT_EQ(ready.size(), 1u);
    // One full-screen window at a time: neither a native window nor a picture of its own yet.
    EXPECT_FALSE(ready.front()->testAttribute(Qt::WA_WState_Created));

    press(Qt::Key_N);
    EXPECT_EQ(app.results(), ready.front());
    EXPECT_TRUE(app.results()->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(hiddenResults().size(), 0u);
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto heldWindows = std::count_if(windows.begin(), windows.end(), [](const QWidget* window) {
        return window->testAttribute(Qt::WA_WState_Created);
    });
    EXPECT_EQ(heldWindows, 1) << "the question window is gone once the results are shown";
    EXPECT_EQ(panelText("QuestionsPanel"), QStringLiteral("TOTAL NUMBER OF QUESTION : 2"));
}

TEST_F(RunnerFlow, TheLargestLessonReachesEveryRowAndItsSounds)
{
    constexpr int kRows = 99;
    lesson = lessonOf(kRows);
    app.showWelcome();
    for (int k = 0; k < kRows; ++k) {
        fakes.random.numbers.push_back(rowNumber((k * 37) % kRows, kRows));
        fakes.random.numbers.push_back(0);
    }
    continueWith(QString::number(kRows));
    std::set<QString> shown;
    for (int k = 0; k < kRows - 1; ++k) {
        shown.insert(shownQuestion());
        press(Qt::Key_N);
    }
    shown.insert(shownQuestion());
    EXPECT_EQ(shown.size(), size_t(kRows));
    EXPECT_GE(app.state().CurrentQuestion, 50) << "the last question is one of the rows past the first fifty";
    press(Qt::Key_Q);
    EXPECT_EQ(fakes.sound.sent.front(), QStringLiteral("Open q%1.wav").arg(app.state().CurrentQuestion));
    press(Qt::Key_N);
    EXPECT_TRUE(app.results());
}
