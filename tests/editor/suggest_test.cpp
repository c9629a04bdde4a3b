#include "editor/ui/lessontable.h"
#include "lessontool/hunspelldictionary.h"
#include "tests/editor/editorwindowtest.h"

#include <QFile>
#include <QTableView>

namespace {

using Suggest = EditorWindowTest;

// The window's Suggest, with the system's English dictionary, which the test packages install.
TEST_F(Suggest, FillsTheWrongAnswersOfTheQuestionShownAndUndoTakesThemBack)
{
    if (!QFile::exists(QString::fromLatin1(lessontool::kHunspellFolder) + QStringLiteral("/en_US.dic")))
        GTEST_SKIP() << "no English hunspell dictionary";
    support::TempLesson lesson = support::LessonBuilder()
                                     .header("Spelling", "20", "", "", "1")
                                     .question("Which is right?", "necessary", "", "", "", "1")
                                     .write();
    startWith(lesson.path());
    click("NextRecord");
    const QByteArray before = lesson.contents();
    click("SuggestSpellings");
    for (const int wrong : {4, 6, 8}) {
        EXPECT_TRUE(box(wrong).startsWith(QLatin1Char('n'))) << box(wrong).toStdString();
        EXPECT_NE(box(wrong), QStringLiteral("necessary"));
    }
    EXPECT_NE(lesson.contents(), before);
    click("UndoButton");
    EXPECT_EQ(lesson.contents(), before);
    EXPECT_TRUE(box(4).isEmpty());
}

// In the table, Suggest fills the row the cursor is on, whichever record the record view showed.
TEST_F(Suggest, FillsTheTablesCurrentRow)
{
    if (!QFile::exists(QString::fromLatin1(lessontool::kHunspellFolder) + QStringLiteral("/en_US.dic")))
        GTEST_SKIP() << "no English hunspell dictionary";
    support::TempLesson lesson = support::LessonBuilder()
                                     .header("Spelling", "20", "", "", "2")
                                     .question("Which is right?", "necessary", "", "", "", "1")
                                     .question("Which is right?", "receive", "", "", "", "2")
                                     .write();
    startWith(lesson.path());
    click("TableButton");
    auto* table = window->findChild<editor::LessonTable*>(QStringLiteral("LessonTable"));
    ASSERT_NE(table, nullptr);
    auto* view = table->findChild<QTableView*>(QStringLiteral("QuestionTable"));
    view->setCurrentIndex(table->model().index(1, 1));
    click("SuggestSpellings");
    const lesson::LessonRecord first = recordOf(lesson.contents(), 2);
    const lesson::LessonRecord second = recordOf(lesson.contents(), 3);
    EXPECT_TRUE(first.text(lesson::WrongAnswer1).isEmpty()) << "the row the cursor is not on stays";
    for (const int slot : {lesson::WrongAnswer1, lesson::WrongAnswer2, lesson::WrongAnswer3}) {
        EXPECT_TRUE(second.text(slot).startsWith(QLatin1Char('r'))) << second.text(slot).toStdString();
        EXPECT_NE(second.text(slot), QStringLiteral("receive"));
    }
}

} // namespace
