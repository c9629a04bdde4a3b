#include "tests/editor/editorwindowtest.h"

#include <QFile>

#include <ostream>

using Op = support::FailingFileOps::Call;
using namespace lesson;

namespace {

class Records : public EditorWindowTest {
protected:
    support::TempLesson lesson = colourLesson("Pick one", "Click").write();
    QString questionOf(int recordNumber) const
    {
        return recordOf(lesson.contents(), recordNumber).text(Question);
    }
    void next(int times)
    {
        for (int i = 0; i < times; ++i)
            click("NextRecord");
    }
};

TEST_F(Records, PreviousOnTheHeaderSavesItAndShowsItAgainAsRead)
{
    startWith(lesson.path());
    type(0, QStringLiteral("Shapes"));
    click("PreviousRecord");

    EXPECT_EQ(recordOf(lesson.contents(), 1).text(Title), QStringLiteral("Shapes"));
    ASSERT_EQ(prompts.messageTexts(),
              std::vector<QString>{QStringLiteral("There are no records less than 1.")});
    EXPECT_EQ(prompts.asked.back().title, QStringLiteral("Quillmark"));
    EXPECT_EQ(prompts.asked.back().buttons, common::Buttons::Ok);
    EXPECT_EQ(state().RecordNumber, 1);
    EXPECT_EQ(box(0), QStringLiteral("Shapes"));
}

TEST_F(Records, NextOnTheLastRecordSaysSoWithTheCountAfterTwoBlanks)
{
    startWith(lesson.path());
    next(4);
    EXPECT_EQ(window->windowTitle(), lesson.path() + QStringLiteral(": Record  5 of  5"));
    EXPECT_TRUE(prompts.messageTexts().empty());

    click("NextRecord");
    EXPECT_EQ(prompts.messageTexts(),
              std::vector<QString>{QStringLiteral("There are no records greater than  5.")});
    EXPECT_EQ(state().RecordNumber, 5);
    EXPECT_EQ(box(0), QStringLiteral("Coal"));
    EXPECT_EQ(ops.calls(Op::Pwrite), 0) << "nothing was changed";
}

TEST_F(Records, ANewLessonsHeaderIsWrittenOnceWithOneQuestion)
{
    const QString path = lesson.folder() + QStringLiteral("/new.txt");
    prompts.answers = {common::Answer::Ok};
    startWith(path);
    const int blankHeader = ops.calls(Op::Pwrite);

    click("NextRecord");
    click("NextRecord");
    EXPECT_EQ(ops.calls(Op::Pwrite), blankHeader + 1);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(200, ' ') + "1 ");
}

TEST_F(Records, AddAppendsABlankQuestionNumberedByItsPlace)
{
    const QString path = lesson.folder() + QStringLiteral("/new.txt");
    prompts.answers = {common::Answer::Ok};
    startWith(path);
    click("AddRecord");

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Numbered on the disk at once, so that a row typed in the table is whole.
    EXPECT_EQ(file.readAll(), QByteArray(200, ' ') + "1 " + QByteArray(200, ' ') + "1 ");
    EXPECT_EQ(window->windowTitle(), path + QStringLiteral(": Record  2 of  2"));
    EXPECT_EQ(box(10), QStringLiteral("1"));
    const std::pair<int, const char*> questionLabels[] = {{1, "Question"},    {3, "Correct Ans."},
                                                          {5, "Wrong Ans1."}, {7, "Wrong Ans2."},
                                                          {9, "Wrong Ans3."}, {11, "Question Number"}};
    for (const auto& [number, caption] : questionLabels) {
        EXPECT_EQ(label(number)->text(), QString::fromLatin1(caption)) << number;
        EXPECT_FALSE(label(number)->isHidden()) << number;
        EXPECT_FALSE(boxWidget(number - 1)->isHidden()) << number;
    }
    for (int hidden : {2, 4, 6, 8, 10}) {
        EXPECT_TRUE(label(hidden)->isHidden()) << hidden;
        EXPECT_TRUE(boxWidget(hidden - 1)->isHidden()) << hidden;
    }

    click("PreviousRecord");
    EXPECT_EQ(label(1)->text(), QStringLiteral("Title"));
    EXPECT_EQ(label(11)->text(), QStringLiteral("Total Number of Questions"));
    EXPECT_FALSE(boxWidget(1)->isHidden());
    EXPECT_TRUE(boxWidget(4)->isHidden());
    EXPECT_TRUE(boxWidget(8)->isHidden());
    EXPECT_EQ(boxPoints(0), 12);
}

struct DeleteCase {
    int recordNumber;
    int shownAfter;
    const char* shownQuestion;
    const char* numberBoxAfter;
    std::vector<const char*> questionsLeft;
};

void PrintTo(const DeleteCase& c, std::ostream* out)
{
    *out << "record " << c.recordNumber;
}

class DeleteRecord : public Records, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteRecord, MovesTheLaterRecordsDownAndShowsTheOneInItsPlace)
{
    const DeleteCase& c = GetParam();
    startWith(lesson.path());
    next(c.recordNumber - 1);
    type(0, QStringLiteral("edited, never saved"));
    click("DeleteRecord");

    const QByteArray after = lesson.contents();
    ASSERT_EQ(after.size(), 4 * 202);
    for (size_t i = 0; i < c.questionsLeft.size(); ++i)
        EXPECT_EQ(recordOf(after, int(i) + 2).text(Question), QString::fromLatin1(c.questionsLeft[i]))
            << "record " << i + 2;
    EXPECT_EQ(state().RecordsInFile, 4);
    EXPECT_EQ(state().RecordNumber, c.shownAfter);
    EXPECT_EQ(box(0), QString::fromLatin1(c.shownQuestion));
    EXPECT_EQ(box(10), QString::fromLatin1(c.numberBoxAfter));
    EXPECT_FALSE(QFile::exists(lesson.folder() + QStringLiteral("/~~Tmp~~.Tmp")));
}

INSTANTIATE_TEST_SUITE_P(Editor, DeleteRecord,
                         ::testing::Values(DeleteCase{3, 3, "Snow", "2", {"Sky", "Snow", "Coal"}},
                                           DeleteCase{5, 4, "Snow", "3", {"Sky", "Grass", "Snow"}}),
                         [](const auto& info) {
                             return "Record" + std::to_string(info.param.recordNumber) + "Of5";
                         });

TEST_F(Records, MovedRecordsKeepTheirStoredNumberUntilSaved)
{
    startWith(lesson.path());
    next(2);
    click("DeleteRecord");
    EXPECT_EQ(recordOf(lesson.contents(), 3).text(QuestionNumber), QStringLiteral("3"));
    click("NextRecord");
    EXPECT_EQ(recordOf(lesson.contents(), 3).text(QuestionNumber), QStringLiteral("2"));
}

TEST_F(Records, DeletingTheOnlyRecordAsksFirstAndThenDeletesTheLesson)
{
    support::TempLesson only = support::LessonBuilder().header("Colours", "14", "", "", "1").write();
    startWith(only.path());
    prompts.answers = {common::Answer::Cancel};
    click("DeleteRecord");

    ASSERT_EQ(prompts.asked.size(), 2u);
    EXPECT_EQ(prompts.asked[1].text,
              QStringLiteral("This is the last record in the file. Deleting it will delete the "
                             "entire file. Record Editor will also be closed. Choose OK to "
                             "delete the file."));
    EXPECT_EQ(prompts.asked[1].title, QStringLiteral("About to delete file!"));
    EXPECT_EQ(prompts.asked[1].buttons, common::Buttons::OkCancel);
    EXPECT_EQ(prompts.asked[1].icon, common::Icon::Information);
    EXPECT_EQ(only.contents().size(), 202);
    EXPECT_EQ(ends, 0);

    prompts.answers = {common::Answer::Ok};
    click("DeleteRecord");
    EXPECT_FALSE(QFile::exists(only.path()));
    EXPECT_EQ(ends, 1);
}

TEST_F(Records, ExitAfterNextWritesNothingEvenWhenShowingChangedABox)
{
    support::TempLesson renumbered = support::LessonBuilder()
                                         .header("Colours", "14", "", "", "1")
                                         .question("Sky", "blue", "red", "green", "grey", "7", "gone.wav")
                                         .write();
    const QByteArray before = renumbered.contents();
    startWith(renumbered.path());
    click("NextRecord");
    EXPECT_EQ(box(10), QStringLiteral("1"));
    EXPECT_EQ(box(1), QString());

    click("ExitButton");
    EXPECT_EQ(ops.calls(Op::Pwrite), 0);
    EXPECT_EQ(renumbered.contents(), before);
}

TEST_F(Records, DirtyComesFromRealChangesOnlyAndNextClearsIt)
{
    startWith(lesson.path());
    EXPECT_FALSE(state().Dirty);
    type(0, box(0));
    EXPECT_FALSE(state().Dirty) << "the same text is no change";
    type(0, QStringLiteral("Shapes"));
    EXPECT_TRUE(state().Dirty);
    click("NextRecord");
    EXPECT_FALSE(state().Dirty);

    // Showing a record changes boxes: Exit then saves, but only a record that differs is written.
    click("PreviousRecord");
    EXPECT_TRUE(state().Dirty);
    const int writes = ops.calls(Op::Pwrite);
    click("ExitButton");
    EXPECT_EQ(ops.calls(Op::Pwrite), writes);
}

TEST_F(Records, TheQuestionNumberIsThePlaceOfWhichTwoDigitsAreStored)
{
    support::LessonBuilder builder;
    builder.header("Counting", "12", "", "", "99");
    for (int i = 1; i <= 100; ++i)
        builder.question(QString::number(i), "yes", "no", "maybe", "never", QString::number(i));
    support::TempLesson hundred = builder.write();
    startWith(hundred.path());
    for (int i = 0; i < 100; ++i)
        click("NextRecord");

    EXPECT_EQ(box(10), QStringLiteral("100"));
    click("PreviousRecord");
    EXPECT_EQ(recordOf(hundred.contents(), 101).raw(QuestionNumber), QByteArray("10"));
    EXPECT_EQ(box(10), QStringLiteral("99"));
}

} // namespace
