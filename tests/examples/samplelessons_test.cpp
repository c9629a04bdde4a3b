#include "common/soundfilelookup.h"
#include "runner/core/lessonloader.h"
#include "tests/support/scriptedprompts.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <ostream>

using namespace runner;

struct Sample {
    const char* file;
    const char* title;
    bool spoken;
};

void PrintTo(const Sample& c, std::ostream* out)
{
    *out << c.file;
}

class SampleLesson : public ::testing::TestWithParam<Sample> {};

TEST_P(SampleLesson, RunsInTheRunner)
{
    SessionState state;
    QuestionBank bank;
    support::ScriptedPrompts prompts;
    prompts.inputs.push_back(QStringLiteral("99"));
    state.LessonPath = QStringLiteral(QUIZ_SAMPLE_LESSON_DIR "/") + QString::fromLatin1(GetParam().file);
    ASSERT_EQ(loadLesson(state, bank, prompts, lesson::posixFileOps()), LoadOutcome::Loaded);
    EXPECT_EQ(state.LessonTitle, QString::fromLatin1(GetParam().title));
    EXPECT_GE(state.QuestionsInLesson, 10);
    EXPECT_LE(state.QuestionsInLesson, 20);
    EXPECT_EQ(state.QuestionsToAsk, state.QuestionsInLesson);
    EXPECT_FALSE(state.IntroductionText.isEmpty());
    EXPECT_FALSE(state.HelpText.isEmpty());

    const QString folder = QFileInfo(state.LessonPath).absolutePath();
    for (const auto& row : bank.rows) {
        const auto sound = lesson::locateSoundFile(row[QuestionSoundFile], folder);
        EXPECT_EQ(sound.has_value(), GetParam().spoken) << qPrintable(row[QuestionText]);
        if (sound) {
            EXPECT_GT(QFileInfo(*sound).size(), 44) << qPrintable(row[QuestionText]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, SampleLesson,
                         ::testing::Values(Sample{"spelling.txt", "Spelling Bee", true},
                                           Sample{"arithmetic.txt", "Number Facts", false},
                                           Sample{"antonyms.txt", "Opposites", false}));
