#include "editor/spellingsuggestion.h"

#include "common/lessonrecord.h"
#include "editor/lessoneditor.h"
#include "tests/support/lessonbuilder.h"
#include "tests/support/scriptedprompts.h"
#include "tests/support/tempfolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <utility>

using editor::SpellingSuggestion;
using Outcome = editor::SpellingSuggestion::Outcome;

namespace {

// A lesson of one question open in the editor, and a small English dictionary beside it.
class Suggest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(dictionaries));
        for (const auto& [name, text] :
             {std::pair{"/en_US.aff", "SET UTF-8\n"}, std::pair{"/en_US.dic", "1\nbecuase\n"}}) {
            QFile file(dictionaries + QLatin1String(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text);
        }
        prompts.files = {lesson.path()};
        ASSERT_EQ(editor.openFile(), editor::Outcome::Stay);
        editor.showRecord(2);
    }
    lesson::LessonRecord question() const
    {
        lesson::LessonRecord record;
        EXPECT_EQ(editor.readRecord(2, record), 0);
        return record;
    }

    support::TempFolder folder;
    QString dictionaries = folder.filePath(QStringLiteral("dictionaries"));
    support::TempLesson lesson = support::LessonBuilder()
                                     .header("Spelling", "20", "", "", "1")
                                     .question("Which is right?", "because", "", "", "", "1")
                                     .write();
    support::ScriptedPrompts prompts;
    editor::LessonEditor editor{lesson::posixFileOps(), prompts};
    SpellingSuggestion suggestion{dictionaries, QLocale(QLocale::English)};
};

TEST_F(Suggest, FillsTheWrongAnswersAsOneChangeThatUndoTakesBack)
{
    const QByteArray before = lesson.contents();
    ASSERT_EQ(suggestion.suggest(editor), Outcome::Filled);
    const lesson::LessonRecord filled = question();
    QStringList wrong;
    for (const int slot : {lesson::WrongAnswer1, lesson::WrongAnswer2, lesson::WrongAnswer3}) {
        wrong.push_back(filled.text(slot));
        EXPECT_TRUE(filled.text(slot).startsWith(QLatin1Char('b'))) << filled.text(slot).toStdString();
    }
    EXPECT_EQ(wrong.removeDuplicates(), 0);
    EXPECT_FALSE(wrong.contains(QStringLiteral("becuase"))) << "a word of the dictionary";
    EXPECT_FALSE(wrong.contains(QStringLiteral("because")));
    EXPECT_EQ(editor.boxText(lesson::WrongAnswer1 - 1), filled.text(lesson::WrongAnswer1)); // shown

    editor.undo();
    EXPECT_EQ(lesson.contents(), before);
    EXPECT_TRUE(editor.boxText(lesson::WrongAnswer1 - 1).isEmpty());
    EXPECT_TRUE(prompts.messageTexts().empty());
}

TEST_F(Suggest, LeavesTheHeaderAndABlankAnswerAlone)
{
    const QByteArray before = lesson.contents();
    editor.showRecord(1);
    EXPECT_EQ(suggestion.suggest(editor), Outcome::NothingToFill);
    editor.showRecord(2);
    editor.changeBox(lesson::CorrectAnswer - 1, QString());
    EXPECT_EQ(suggestion.suggest(editor), Outcome::NothingToFill);
    EXPECT_FALSE(editor.canUndo() && lesson.contents() != before &&
                 question().text(lesson::WrongAnswer1) != "");
}

TEST_F(Suggest, SaysWhichDictionaryIsMissing)
{
    SpellingSuggestion german{dictionaries, QLocale(QLocale::German)};
    EXPECT_EQ(german.suggest(editor), Outcome::NoDictionary);
    EXPECT_TRUE(german.problem().contains(QStringLiteral("de_DE.dic"))) << german.problem().toStdString();
    EXPECT_TRUE(question().text(lesson::WrongAnswer1).isEmpty());
}

} // namespace
