#include "editor/statusline.h"
#include "tests/editor/editorwindowtest.h"
#include "tests/editor/numberedlesson.h"
#include "tests/support/rownames.h"

#include <QAccessible>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace editor;

namespace {

struct UnstoredCase {
    const char* name;
    const char* shown;
    int width;
    qsizetype kept;
    std::vector<qsizetype> unencodable;
};

void PrintTo(const UnstoredCase& c, std::ostream* out)
{
    *out << c.name;
}

class Unstored : public ::testing::TestWithParam<UnstoredCase> {};

TEST_P(Unstored, FindsWhatTheSlotLoses)
{
    const UnstoredCase& c = GetParam();
    const QString shown = QString::fromUtf8(c.shown);
    const UnstoredText unstored = unstoredText(shown, c.width);
    EXPECT_EQ(unstored.keptLength, c.kept);
    EXPECT_EQ(unstored.unencodable, c.unencodable);
    EXPECT_EQ(typingStatus(unstored, shown.size(), c.width).isEmpty(), unstored.storedWhole(shown.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Editor, Unstored,
    ::testing::Values(UnstoredCase{"Fits", "caf\u00E9 5\u20AC\u00A0", 20, 8, {}},
                      UnstoredCase{"TwentyFit", "abcdefghijklmnopqrst", 20, 20, {}},
                      UnstoredCase{"TwentyFiveDoNot", "abcdefghijklmnopqrstuvwxy", 20, 20, {}},
                      UnstoredCase{"ALineBreakCountsTwo", "abcdefghij\nklmnopqrs", 20, 19, {}},
                      UnstoredCase{"ALineBreakCutInHalfIsNotKept", "abcdefghijklmnopqrs\nx", 20, 19, {}},
                      UnstoredCase{"GreekAndCyrillic", "a\u03B1\u0416", 20, 3, {1, 2}},
                      UnstoredCase{"OutsideTheBmpIsOneCharacter", "a\U0001F600b", 20, 4, {1, 2}},
                      UnstoredCase{"QuestionNumberOfThreeDigits", "100", 2, 2, {}}),
    support::RowName());

TEST(StatusLine, SaysReadyOrTheFirstReasonAndHowManyMore)
{
    lesson::CheckedLesson ready;
    ready.records.resize(13);
    EXPECT_EQ(lessonStatus(ready), QStringLiteral("Ready for the runner: 12 questions"));
    ready.warnings = {{3, QStringLiteral("Wrong Ans1."), QStringLiteral("is blank")},
                      {5, QString(), QStringLiteral("z")}};
    EXPECT_EQ(lessonStatus(ready),
              QStringLiteral(
                  "Ready for the runner: 12 questions; but record 3, Wrong Ans1.: is blank (and 1 more)"));

    lesson::CheckedLesson refused;
    refused.problems = {{1, QStringLiteral("Font Size"), QStringLiteral("is blank, but must be a number")},
                        {3, QStringLiteral("Question Number"), QStringLiteral("x")},
                        {4, QString(), QStringLiteral("y")}};
    EXPECT_EQ(lessonStatus(refused),
              QStringLiteral("Not ready: record 1, Font Size: is blank, but must be a number (and 2 more)"));
    refused.problems = {{0, QString(), QStringLiteral("cannot be opened")}};
    EXPECT_EQ(lessonStatus(refused), QStringLiteral("Not ready: cannot be opened"));
}

class StatusLineWindow : public EditorWindowTest {
protected:
    QString status() const { return window->findChild<QLabel*>(QStringLiteral("StatusLine"))->text(); }
};

TEST_F(StatusLineWindow, DeletingAQuestionLeavesTheTotalBehind)
{
    const support::TempLesson lesson = colourLesson("Pick one", "Click").write();
    startWith(lesson.path());
    EXPECT_EQ(status(), QStringLiteral("Ready for the runner: 4 questions"));
    click("NextRecord");
    click("DeleteRecord");
    EXPECT_EQ(status(),
              QStringLiteral("Not ready: record 1, Total Number of Questions: is 4, but the file holds "
                             "only 3 question records"));
    EXPECT_TRUE(prompts.messageTexts().empty()) << "no box and no question of its own";
}

TEST_F(StatusLineWindow, ANewRecordIsJudgedWithTheNumberItsBoxShows)
{
    const support::TempLesson folder{QByteArray()};
    prompts.answers = {common::Answer::Ok};
    startWith(folder.folder() + QStringLiteral("/new.txt"));
    EXPECT_EQ(status(), QStringLiteral("Total Number of Questions is blank: 1 is kept"));
    click("AddRecord");
    EXPECT_EQ(status(), QStringLiteral("Total Number of Questions is blank: 1 is kept"))
        << "the save said so";
    type(0, QStringLiteral("Sky"));
    EXPECT_EQ(status(), QStringLiteral("Not ready: record 1, Font Size: is blank, but must be a number"))
        << "the question's number is the one its box shows, not the file's blank";
}

TEST_F(StatusLineWindow, AFontSizeWithAUnitIsNamedAsItIsTyped)
{
    const support::TempLesson lesson = colourLesson("Pick one", "Click").write();
    startWith(lesson.path());
    type(1, QStringLiteral("12pt"));
    EXPECT_EQ(status(), QStringLiteral("Not ready: record 1, Font Size: \"12pt\" is not a number"));
    type(1, QStringLiteral("12"));
    EXPECT_EQ(status(), QStringLiteral("Ready for the runner: 4 questions"));
}

// A screen reader finds the status line as the window's status bar, saying what it shows.
TEST_F(StatusLineWindow, IsTheWindowsStatusBar)
{
    const support::TempLesson lesson = colourLesson("Pick one", "Click").write();
    startWith(lesson.path());
    QAccessibleInterface* line =
        QAccessible::queryAccessibleInterface(window->findChild<QLabel*>(QStringLiteral("StatusLine")));
    EXPECT_EQ(line->role(), QAccessible::StatusBar);
    EXPECT_EQ(line->text(QAccessible::Name), QStringLiteral("Ready for the runner: 4 questions"));
}

TEST_F(StatusLineWindow, OneClickSetsTheTotalToTheQuestions)
{
    const support::TempLesson lesson = colourLesson("Pick one", "Click").write();
    startWith(lesson.path());
    auto* setTotal = window->findChild<QPushButton*>(QStringLiteral("SetTotal"));
    ASSERT_NE(setTotal, nullptr);
    EXPECT_FALSE(setTotal->isVisible());
    click("NextRecord");
    click("DeleteRecord");
    ASSERT_TRUE(setTotal->isVisible());
    EXPECT_EQ(setTotal->text(), QStringLiteral("Set Total to 3"));
    click("SetTotal");
    EXPECT_EQ(recordOf(lesson.contents(), 1).text(lesson::TotalQuestions), QStringLiteral("3"));
    EXPECT_EQ(status(), QStringLiteral("Ready for the runner: 3 questions"));
    EXPECT_FALSE(setTotal->isVisible());
}

// The total's two characters name at most 99 questions, and the button says why it offers no more.
TEST_F(StatusLineWindow, SetTotalOffersAtMost99)
{
    const support::TempLesson lesson{numberedByPlace(201, QStringLiteral("q"))};
    startWith(lesson.path());
    auto* setTotal = window->findChild<QPushButton*>(QStringLiteral("SetTotal"));
    ASSERT_TRUE(setTotal->isVisible());
    EXPECT_EQ(setTotal->text(), QStringLiteral("Set Total to 99"));
    EXPECT_EQ(setTotal->toolTip(),
              QStringLiteral("The lesson holds 200 questions, but the total names at most 99."));
    click("SetTotal");
    EXPECT_EQ(recordOf(lesson.contents(), 1).text(lesson::TotalQuestions), QStringLiteral("99"));
    EXPECT_TRUE(lesson::checkLessonFile(lesson.path(), lesson::posixFileOps()).runs());
    EXPECT_FALSE(setTotal->isVisible());
}

TEST_F(StatusLineWindow, TypingMarksWhatWillNotBeStoredAndStoresAsBefore)
{
    const support::TempLesson lesson = colourLesson("Pick one", "Click").write();
    startWith(lesson.path());
    click("NextRecord");
    auto* question = static_cast<QPlainTextEdit*>(boxWidget(0));

    type(0, QStringLiteral("abcdefghijklmnopqrstuvwxy"));
    EXPECT_EQ(status(), QStringLiteral("Only the first 20 characters are kept"));
    ASSERT_EQ(question->extraSelections().size(), 1);
    EXPECT_EQ(question->extraSelections()[0].cursor.selectionStart(), 20);
    EXPECT_EQ(question->extraSelections()[0].cursor.selectionEnd(), 25);
    EXPECT_TRUE(question->extraSelections()[0].format.fontStrikeOut());

    type(0, QStringLiteral("\u03B1 and \u03B2"));
    EXPECT_EQ(status(), QStringLiteral("Stored as ?: the marked characters are not in Windows-1252"));
    EXPECT_EQ(question->extraSelections().size(), 2);

    type(0, QStringLiteral("Sky"));
    EXPECT_EQ(status(), QStringLiteral("Ready for the runner: 4 questions"));
    EXPECT_TRUE(question->extraSelections().isEmpty());

    type(0, QStringLiteral("abcdefghijklmnopqrstuvwxy"));
    click("NextRecord");
    EXPECT_EQ(recordOf(lesson.contents(), 2).text(lesson::Question), QStringLiteral("abcdefghijklmnopqrst"));
    EXPECT_TRUE(static_cast<QPlainTextEdit*>(boxWidget(0))->extraSelections().isEmpty()) << "the next record";
}

} // namespace
