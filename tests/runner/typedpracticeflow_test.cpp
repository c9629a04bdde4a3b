#include "history/historystore.h"
#include "runner/core/texts.h"
#include "runner/ui/runnerapp.h"
#include "tests/runner/fakeservices.h"
#include "tests/runner/runnerdriver.h"
#include "tests/support/lessonbuilder.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>

using namespace runner;

namespace {

// The learner types where the keys go, and presses Return.
void type(const QString& text)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus);
    QTest::keyClicks(focus, text);
    QTest::keyClick(focus, Qt::Key_Return);
}

} // namespace

// From the results of a run with two missed, by keys alone, to typing them until each is right.
TEST(TypedPracticeFlow, TypesEachMissedUntilRightAndTheHistoryKeepsTheFirstAnswers)
{
    FakeServices fakes;
    fakes.history.setLearner(QStringLiteral("Ann"));
    support::LessonBuilder builder;
    builder.header(QStringLiteral("Spelling"), QStringLiteral("20"), {}, {}, QStringLiteral("3"));
    builder.question(QStringLiteral("necessary"), QStringLiteral("right"), QStringLiteral("w1"),
                     QStringLiteral("w2"), QStringLiteral("w3"), QStringLiteral("1"),
                     QStringLiteral("necessary.wav"));
    builder.question(QStringLiteral("receive"), QStringLiteral("right"), QStringLiteral("w1"),
                     QStringLiteral("w2"), QStringLiteral("w3"), QStringLiteral("2"));
    builder.question(QStringLiteral("weird"), QStringLiteral("right"), QStringLiteral("w1"),
                     QStringLiteral("w2"), QStringLiteral("w3"), QStringLiteral("3"));
    const support::TempLesson lesson = builder.write();
    RunnerApp app{fakes.services};
    app.showWelcome();
    fakes.prompts.files = {lesson.path()};
    fakes.prompts.inputs = {QStringLiteral("3")};
    app.welcome()->findChild<QAction*>(QStringLiteral("Continue"))->trigger();
    answerQuestions(app,
                    {{"necessary", Turn::WrongThenRight}, {"receive", Turn::Right}, {"weird", Turn::Skip}});
    ASSERT_TRUE(app.results());

    press(*app.results(), Qt::Key_T);
    TypedPracticeWindow* window = app.typedPractice();
    ASSERT_TRUE(window);
    EXPECT_FALSE(app.results()->isVisible());
    const auto shown = [&](const char* name) {
        return window->findChild<QLabel*>(QString::fromLatin1(name))->text();
    };
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_EQ(QApplication::focusWidget(), window->findChild<QLineEdit*>(QStringLiteral("TypedAnswer")));

    // In the order missed: necessary, then weird; the miss comes back after the other.
    EXPECT_EQ(shown("Question"), QStringLiteral("necessary"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::AltModifier);
    EXPECT_TRUE(std::any_of(fakes.sound.sent.begin(), fakes.sound.sent.end(), [](const QString& sent) {
        return sent.contains(QStringLiteral("necessary.wav"));
    })) << "Alt+Q plays the question's sound";
    type(QStringLiteral("rigth"));
    EXPECT_EQ(shown("Feedback"), texts::typedAlmost(QStringLiteral("right")));
    type(QString());
    EXPECT_EQ(shown("Question"), QStringLiteral("weird"));
    type(QStringLiteral("right"));
    EXPECT_EQ(shown("Feedback"), texts::typedRight());
    type(QString());
    EXPECT_EQ(shown("Question"), QStringLiteral("necessary"));
    type(QStringLiteral("left"));
    EXPECT_EQ(shown("Feedback"), texts::typedWrong(QStringLiteral("right")));
    type(QString());
    type(QStringLiteral("right"));
    type(QString());

    EXPECT_FALSE(app.typedPractice()) << "every one typed right once";
    EXPECT_TRUE(app.results()->isVisible());
    auto store = history::HistoryStore::open(fakes.historyFolder.path(), lesson::posixFileOps());
    ASSERT_TRUE(store);
    const auto runs = (*store)->runs();
    ASSERT_TRUE(runs);
    ASSERT_EQ(runs->size(), 2U);
    EXPECT_TRUE(runs->back().run.practice);
    EXPECT_EQ(runs->back().run.end, history::RunEnd::Finished);
    const auto questions = (*store)->questions(runs->back().id);
    ASSERT_TRUE(questions);
    ASSERT_EQ(questions->size(), 2U);
    EXPECT_EQ((*questions)[0].firstAnswer, QStringLiteral("rigth"));
    EXPECT_FALSE((*questions)[0].right);
    EXPECT_EQ((*questions)[1].firstAnswer, QStringLiteral("right"));
    EXPECT_TRUE((*questions)[1].right);
}
