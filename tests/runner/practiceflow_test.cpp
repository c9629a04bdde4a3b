#include "common/ui/threedbutton.h"
#include "common/ui/threedpanel.h"
#include "runner/ui/missedlist.h"
#include "runner/ui/runnerapp.h"
#include "tests/runner/fakeservices.h"
#include "tests/runner/runnerdriver.h"
#include "tests/support/lessonbuilder.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace runner;

namespace {

support::TempLesson fourQuestions()
{
    support::LessonBuilder builder;
    builder.header(QStringLiteral("Colours"), QStringLiteral("20"), QStringLiteral("Pick one"),
                   QStringLiteral("Think"), QStringLiteral("4"));
    for (int k = 0; k < 4; ++k)
        builder.question(QStringLiteral("Q%1").arg(k), QStringLiteral("right%1").arg(k), QStringLiteral("w1"),
                         QStringLiteral("w2"), QStringLiteral("w3"), QString::number(k + 1), QString());
    return builder.write();
}

} // namespace

// A child misses two words of four, sees them with their right spellings, practises just those
// with one key and gets them right; another session afterwards runs the whole lesson again.
class PracticeFlow : public ::testing::Test {
protected:
    std::vector<QString> answer(const std::map<QString, Turn>& turns) { return answerQuestions(app, turns); }
    std::vector<QString> missedLines() const
    {
        const auto& list = *app.results()->findChild<MissedList*>(QStringLiteral("MissedList"));
        std::vector<QString> lines;
        for (int i = 0; i < list.count(); ++i)
            lines.push_back(list.item(i)->text());
        return lines;
    }
    QString panelText(const char* name) const
    {
        return app.results()->findChild<ui::ThreeDPanel*>(QString::fromLatin1(name))->text();
    }

    FakeServices fakes;
    RunnerApp app{fakes.services};
    support::TempLesson lesson = fourQuestions();
};

TEST_F(PracticeFlow, MissedWordsArePractisedWithOneKeyUntilNothingIsMissed)
{
    app.showWelcome();
    fakes.prompts.files = {lesson.path()};
    fakes.prompts.inputs = {QStringLiteral("4")};
    app.welcome()->findChild<QAction*>(QStringLiteral("Continue"))->trigger();
    ASSERT_TRUE(app.questions());
    const std::vector<QString> asked =
        answer({{"Q0", Turn::Right}, {"Q1", Turn::WrongThenRight}, {"Q2", Turn::Right}, {"Q3", Turn::Skip}});
    ASSERT_TRUE(app.results());
    std::vector<QString> expected;
    for (const QString& question : asked)
        if (question == "Q1" || question == "Q3")
            expected.push_back(question);
    const std::vector<QString> lines = missedLines();
    ASSERT_EQ(lines.size(), 2u);
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].startsWith(expected[i] + ": right" + expected[i].mid(1) + " ("))
            << "in the order asked: " << lines[i].toStdString();
    }
    const QRegularExpression chose(QStringLiteral(R"(^Q1: right1 \(you chose: w[123]\)$)"));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const QString& l) { return chose.match(l).hasMatch(); }),
              1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), QStringLiteral("Q3: right3 (skipped)")), 1);
    EXPECT_EQ(panelText("PercentagePanel"), QStringLiteral("YOU MADE 50%, YOUR GRADE IS:"));
    const size_t promptsBefore = fakes.prompts.asked.size();

    fakes.clock.now = QTime(9, 5);
    press(*app.results(), Qt::Key_M);
    ASSERT_TRUE(app.questions());
    EXPECT_FALSE(app.results());
    EXPECT_FALSE(app.welcome());
    EXPECT_EQ(fakes.prompts.asked.size(), promptsBefore) << "no Open dialog, no count prompt";
    fakes.clock.now = QTime(9, 6);
    const std::vector<QString> practised = answer({{"Q1", Turn::Right}, {"Q3", Turn::Right}});
    EXPECT_EQ(std::set<QString>(practised.begin(), practised.end()), (std::set<QString>{"Q1", "Q3"}));
    EXPECT_EQ(practised.size(), 2u) << "each once";

    ASSERT_TRUE(app.results());
    EXPECT_EQ(panelText("MissedHeading"), QStringLiteral("MISSED AGAIN IN THIS PRACTICE"));
    EXPECT_EQ(missedLines(), (std::vector<QString>{"Nothing missed"}));
    EXPECT_FALSE(app.results()->findChild<ui::ThreeDButton*>(QStringLiteral("PractiseMissed"))->isEnabled());
    EXPECT_EQ(panelText("QuestionsPanel"), QStringLiteral("TOTAL NUMBER OF QUESTION : 2"));
    EXPECT_EQ(panelText("PercentagePanel"), QStringLiteral("YOU MADE 100%, YOUR GRADE IS:"));
    EXPECT_EQ(panelText("ElapsedPanel"), QStringLiteral("TOTAL TIME ELAPSED : 00:01:00"));
    EXPECT_EQ(panelText("TitlePanel"), QStringLiteral("Colours"));

    fakes.prompts.inputs = {QStringLiteral("Ann"), QStringLiteral("4")};
    fakes.prompts.answers = {common::Answer::Yes};
    fakes.prompts.files = {lesson.path()};
    press(*app.results(), Qt::Key_F2);
    ASSERT_EQ(fakes.printer.printed.size(), 1u);
    EXPECT_TRUE(fakes.printer.printed.front().practice) << "the certificate says it is a practice's";
    ASSERT_TRUE(app.welcome());
    app.welcome()->findChild<QAction*>(QStringLiteral("Continue"))->trigger();
    const std::vector<QString> again =
        answer({{"Q0", Turn::Skip}, {"Q1", Turn::Skip}, {"Q2", Turn::Skip}, {"Q3", Turn::Skip}});
    EXPECT_EQ(std::set<QString>(again.begin(), again.end()), (std::set<QString>{"Q0", "Q1", "Q2", "Q3"}))
        << "another session runs the whole lesson";
    EXPECT_EQ(panelText("MissedHeading"), QStringLiteral("MISSED QUESTIONS"));
    EXPECT_EQ(missedLines().size(), 4u);
    EXPECT_EQ(fakes.ends, 0);
}
