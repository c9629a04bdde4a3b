#include "runner/core/lessonloader.h"
#include "tests/editor/editorwindowtest.h"

#include <QFile>

namespace {

using EndToEnd = EditorWindowTest;

TEST_F(EndToEnd, ALessonWrittenThroughTheWindowHoldsExactlyItsRecords)
{
    support::TempLesson folder{QByteArray()};
    const QString path = folder.folder() + QStringLiteral("/colours.txt");
    prompts.answers = {common::Answer::Ok};
    startWith(path);

    const auto fill = [this](std::initializer_list<std::pair<int, const char*>> boxes) {
        for (const auto& [index, text] : boxes)
            type(index, QString::fromLatin1(text));
    };
    fill({{0, "Colours"}, {1, "14"}, {2, "Pick the colour"}, {6, "Click an answer"}, {10, "2"}});
    click("AddRecord");
    fill({{0, "The sky is"}, {2, "blue"}, {4, "red"}, {6, "green"}, {8, "grey"}});
    click("AddRecord");
    fill({{0, "Grass is"}, {2, "green"}, {4, "blue"}, {6, "black"}, {8, "white"}});
    click("ExitButton");

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), support::LessonBuilder()
                                  .header("Colours", "14", "Pick the colour", "Click an answer", "2")
                                  .question("The sky is", "blue", "red", "green", "grey", "1")
                                  .question("Grass is", "green", "blue", "black", "white", "2")
                                  .bytes());
    EXPECT_EQ(ends, 1);

    // What the editor wrote, the runner runs.
    runner::SessionState session;
    runner::QuestionBank bank;
    support::ScriptedPrompts runnerPrompts;
    runnerPrompts.inputs.push_back(QStringLiteral("2"));
    session.LessonPath = path;
    ASSERT_EQ(runner::loadLesson(session, bank, runnerPrompts, lesson::posixFileOps()),
              runner::LoadOutcome::Loaded);
    EXPECT_EQ(session.LessonTitle, QStringLiteral("Colours"));
    EXPECT_EQ(session.LessonFontSize, 14);
    EXPECT_EQ(session.QuestionsToAsk, 2);
    ASSERT_EQ(bank.rowCount(), 2);
    EXPECT_EQ(bank.cell(1, runner::CorrectAnswerText), QStringLiteral("green"));
}

} // namespace
