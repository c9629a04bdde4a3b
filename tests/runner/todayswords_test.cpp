#include "history/historystore.h"
#include "runner/ui/runnerapp.h"
#include "tests/runner/fakeservices.h"
#include "tests/runner/runnerdriver.h"
#include "tests/support/lessonbuilder.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <algorithm>

using namespace runner;

namespace {

support::TempLesson lessonOf(const char* title, const char* fontSize, const std::vector<const char*>& words)
{
    support::LessonBuilder builder;
    builder.header(QString::fromLatin1(title), QString::fromLatin1(fontSize), QString(), QString(),
                   QString::number(words.size()));
    int number = 0;
    for (const char* word : words)
        builder.question(QString::fromLatin1(word), QStringLiteral("right"), QStringLiteral("w1"),
                         QStringLiteral("w2"), QStringLiteral("w3"), QString::number(++number), QString());
    return builder.write();
}

} // namespace

// A learner who missed words in two lessons on Monday finds them all in Tuesday's review.
class TodaysWords : public ::testing::Test {
protected:
    void SetUp() override { fakes.history.setLearner(QStringLiteral("Ann")); }

    // A run of a whole lesson from the welcome window's Continue, to its results.
    void runLesson(const support::TempLesson& lesson, const std::map<QString, Turn>& turns)
    {
        RunnerApp app{fakes.services};
        app.showWelcome();
        fakes.prompts.files = {lesson.path()};
        fakes.prompts.inputs = {QString::number(turns.size())};
        app.welcome()->findChild<QAction*>(QStringLiteral("Continue"))->trigger();
        answerQuestions(app, turns);
        ASSERT_TRUE(app.results());
    }

    // The menu item once the welcome window's first picture is out.
    QAction* todaysWordsItem(RunnerApp& app)
    {
        app.showWelcome();
        // The count comes with the learner menu, from the history.
        const QMenu* learners = app.welcome()->findChild<QMenu*>(QStringLiteral("LearnerMenu"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !learners->actions().isEmpty(); }));
        QAction* item = app.welcome()->findChild<QAction*>(QStringLiteral("TodaysWordsItem"));
        return item;
    }

    FakeServices fakes;
    support::TempLesson spelling = lessonOf("Spelling", "20", {"necessary", "receive", "weird"});
    support::TempLesson animals = lessonOf("Animals", "28", {"cat", "dog"});
};

TEST_F(TodaysWords, MissedWordsOfEveryLessonComeBackTheNextDayAndARightReviewMovesThemOn)
{
    runLesson(spelling,
              {{"necessary", Turn::WrongThenRight}, {"receive", Turn::Right}, {"weird", Turn::Skip}});
    runLesson(animals, {{"cat", Turn::WrongThenRight}, {"dog", Turn::Right}});
    {
        RunnerApp sameDay{fakes.services};
        QAction* item = todaysWordsItem(sameDay);
        EXPECT_EQ(item->text(), texts::todaysWordsItem(0));
        EXPECT_FALSE(item->isEnabled());
    }

    fakes.clock.date = fakes.clock.date.addDays(1);
    RunnerApp app{fakes.services};
    QAction* item = todaysWordsItem(app);
    ASSERT_EQ(item->text(), texts::todaysWordsItem(3));
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    ASSERT_TRUE(app.questions());
    EXPECT_EQ(app.state().LessonTitle, texts::todaysWordsTitle());

    const std::map<QString, int> fontOf{{"necessary", 20}, {"weird", 20}, {"cat", 28}};
    std::vector<int> fonts;
    const std::vector<QString> asked = answerQuestions(
        app, {{"necessary", Turn::Right}, {"weird", Turn::WrongThenRight}, {"cat", Turn::Right}}, SIZE_MAX,
        [&] { fonts.push_back(app.state().LessonFontSize); });
    ASSERT_TRUE(app.results());
    ASSERT_EQ(asked.size(), 3U);
    for (size_t i = 0; i < asked.size(); ++i)
        EXPECT_EQ(fonts[i], fontOf.at(asked[i]))
            << "each at its own lesson's size: " << asked[i].toStdString();
    ASSERT_EQ(app.state().Missed.size(), 1U);
    EXPECT_EQ(app.state().Missed.front().question, QStringLiteral("weird"));

    auto store = history::HistoryStore::open(fakes.historyFolder.path(), lesson::posixFileOps());
    ASSERT_TRUE(store);
    const auto runs = (*store)->runs();
    ASSERT_TRUE(runs);
    ASSERT_EQ(runs->size(), 3U);
    const history::RunRecord& review = runs->back().run;
    EXPECT_EQ(review.lessonTitle, texts::todaysWordsTitle());
    EXPECT_EQ(review.lessonPath, QString());
    EXPECT_EQ(review.asked, 3);
    EXPECT_EQ(review.right, 2);
    const auto due = (*store)->dueQuestions(QStringLiteral("Ann"), fakes.clock.date.addDays(1));
    ASSERT_TRUE(due);
    std::vector<QString> dueTomorrow;
    for (const history::ScheduledQuestion& question : *due)
        dueTomorrow.push_back(question.question);
    std::sort(dueTomorrow.begin(), dueTomorrow.end());
    EXPECT_EQ(dueTomorrow, (std::vector<QString>{QStringLiteral("dog"), QStringLiteral("receive"),
                                                 QStringLiteral("weird")}))
        << "the two reviewed right moved on; those right on Monday come now";
}

// Nobody chosen: nothing to review, whatever the history holds.
TEST_F(TodaysWords, GreyedWithoutALearner)
{
    runLesson(spelling, {{"necessary", Turn::Skip}, {"receive", Turn::Skip}, {"weird", Turn::Skip}});
    fakes.history.setLearner(QString());
    fakes.clock.date = fakes.clock.date.addDays(1);
    RunnerApp app{fakes.services};
    QAction* item = todaysWordsItem(app);
    EXPECT_EQ(item->text(), texts::todaysWordsItem(0));
    EXPECT_FALSE(item->isEnabled());
}
