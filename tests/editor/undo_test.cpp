/*
 * Changes a lesson through the editor's buttons and boxes, undoes the change and compares the
 * whole file, byte for byte, with the contents it started with. Deleting, editing, moving and
 * inserting are each covered, some with redo or with a check that the undo was flushed to disk.
 * The lesson has a header and four questions, five records in all. Typed text reaches the file
 * when the record is left, so tests that type usually click to another record before they read the
 * file.
 */
#include "tests/editor/editorwindowtest.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <ostream>

using Op = support::FailingFileOps::Call;
using namespace lesson;

namespace {

class Undo : public EditorWindowTest {
protected:
    void SetUp() override { startWith(lesson.path()); }
    // Moves forward only and ends when the shown record reaches the number, so the number must be
    // one the lesson holds.
    void goTo(int recordNumber)
    {
        while (state().RecordNumber < recordNumber)
            click("NextRecord");
    }
    bool enabled(const char* button) const
    {
        return window->findChild<QPushButton*>(QString::fromLatin1(button))->isEnabled();
    }
    // The last write of the command reached the disk before it ended.
    void expectFlushedLast() const
    {
        const auto& log = ops.log();
        const auto isWrite = [](const auto& c) { return c.call == Op::Pwrite || c.call == Op::Ftruncate; };
        // Searching from the back finds the last write or truncation; the calls from rbegin() up
        // to it are the later ones, and one of them must be a flush.
        const auto lastWrite = std::find_if(log.rbegin(), log.rend(), isWrite);
        ASSERT_NE(lastWrite, log.rend());
        EXPECT_TRUE(
            std::any_of(log.rbegin(), lastWrite, [](const auto& c) { return c.call == Op::Fdatasync; }));
    }

    const QByteArray before = colourLesson("Pick one", "Click").bytes();
    support::TempLesson lesson{before};
};

// The parameter is the number of the record deleted: the header, one in the middle and the last of
// the five.
class UndoDelete : public Undo, public ::testing::WithParamInterface<int> {};

// The record comes back in its place with the later ones moved up: the file as it was.
TEST_P(UndoDelete, GivesTheOldBytesAndRedoTheNewOnes)
{
    goTo(GetParam());
    click("DeleteRecord");
    const QByteArray deleted = lesson.contents();
    ASSERT_EQ(deleted.size(), before.size() - kRecordLength);

    // Without this the deletion's own writes and flushes would be in the log and could satisfy the
    // check meant for the undo.
    ops.clearLog();
    click("UndoButton");
    EXPECT_EQ(lesson.contents(), before);
    expectFlushedLast();
    EXPECT_EQ(state().RecordsInFile, 5);
    EXPECT_EQ(state().RecordNumber, GetParam());

    click("RedoButton");
    EXPECT_EQ(lesson.contents(), deleted);
    click("UndoButton");
    EXPECT_EQ(lesson.contents(), before);
}

INSTANTIATE_TEST_SUITE_P(Editor, UndoDelete, ::testing::Values(1, 3, 5), [](const auto& info) {
    return std::string(info.param == 1 ? "Header" : info.param == 3 ? "Middle" : "Last");
});

TEST_F(Undo, AnEditUndoneWritesTheRecordAsItWas)
{
    goTo(2);
    type(0, QStringLiteral("Sea"));
    // Leaving the record is what writes the edit and gives the undo button something to take back.
    click("NextRecord");
    ASSERT_EQ(recordOf(lesson.contents(), 2).text(Question), QStringLiteral("Sea"));
    click("UndoButton");
    EXPECT_EQ(lesson.contents(), before);
    EXPECT_EQ(state().RecordNumber, 2);
    EXPECT_EQ(box(0), recordOf(before, 2).text(Question));
}

TEST_F(Undo, CtrlZInABoxTakesBackItsTypingAndCtrlShiftZMakesItAgain)
{
    goTo(2);
    window->show();
    window->activateWindow();
    // Keys reach a shortcut only in an active window, so the test waits for that before it types.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    type(0, QStringLiteral("Sea"));
    QTest::keyClick(boxWidget(0), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(lesson.contents(), before);
    EXPECT_EQ(box(0), recordOf(before, 2).text(Question));
    QTest::keyClick(boxWidget(0), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    // Read from the file without leaving the record: the redo itself has to write it.
    EXPECT_EQ(recordOf(lesson.contents(), 2).text(Question), QStringLiteral("Sea"));
}

TEST_F(Undo, IsNotOfferedForALessonOpenedAgain)
{
    goTo(2);
    type(0, QStringLiteral("Sea"));
    click("NextRecord");
    const QByteArray edited = lesson.contents();
    prompts.files.push_back(lesson.path());
    click("OpenFile");
    ASSERT_EQ(state().RecordsInFile, 5);
    // Opening the file again, even the same one, drops the earlier steps, so this click must
    // change nothing.
    click("UndoButton");
    EXPECT_EQ(lesson.contents(), edited);
    EXPECT_FALSE(enabled("RedoButton"));
}

TEST_F(Undo, KeepsFiftyStepsAtLeast)
{
    goTo(2);
    for (int i = 0; i < 50; ++i) {
        type(0, QStringLiteral("Edit %1").arg(i));
        // Alternates between records 2 and 3, so each edit is written by leaving its record and
        // counts as a step of its own. Fifty undos must then reach the bytes from before the first
        // edit.
        click(i % 2 == 0 ? "NextRecord" : "PreviousRecord");
    }
    for (int i = 0; i < 50; ++i)
        click("UndoButton");
    EXPECT_EQ(lesson.contents(), before);
}

// The question's number follows its place; undone, the records are as they were.
TEST_F(Undo, MoveUpAndDownSwapTheQuestionsAndTheirNumbers)
{
    goTo(3);
    EXPECT_FALSE(enabled("MoveUp") && state().RecordNumber == 2);
    click("MoveUp");
    EXPECT_EQ(state().RecordNumber, 2);
    const QByteArray moved = lesson.contents();
    EXPECT_EQ(recordOf(moved, 2).text(Question), recordOf(before, 3).text(Question));
    // A question's number is its record number less one, so the question moved from record 3 to
    // record 2 now carries 1 and the other carries 2.
    EXPECT_EQ(recordOf(moved, 2).text(kSlotCount), QStringLiteral("1"));
    EXPECT_EQ(recordOf(moved, 3).text(Question), recordOf(before, 2).text(Question));
    EXPECT_EQ(recordOf(moved, 3).text(kSlotCount), QStringLiteral("2"));
    EXPECT_FALSE(enabled("MoveUp")) << "the first question";

    click("MoveDown");
    EXPECT_EQ(lesson.contents(), before);
    // Moving down restored the bytes but is a change in its own right. The first undo takes it
    // back and gives the moved order; only the second undoes the move up.
    click("UndoButton");
    EXPECT_EQ(lesson.contents(), moved);
    click("UndoButton");
    EXPECT_EQ(lesson.contents(), before);
}

TEST_F(Undo, InsertPutsABlankQuestionAfterTheOneShown)
{
    goTo(2);
    ops.clearLog();
    click("InsertRecord");
    expectFlushedLast();
    const QByteArray inserted = lesson.contents();
    ASSERT_EQ(inserted.size(), before.size() + kRecordLength);
    EXPECT_EQ(state().RecordNumber, 3);
    EXPECT_EQ(recordOf(inserted, 3).text(Question), QString());
    EXPECT_EQ(recordOf(inserted, 3).text(kSlotCount), QStringLiteral("2"));
    // The old records 3 to 5 now stand at 4 to 6, each numbered anew: the one at place 4 was
    // record 3 and its number goes from 2 to 3.
    for (int place = 4; place <= 6; ++place) {
        EXPECT_EQ(recordOf(inserted, place).text(Question), recordOf(before, place - 1).text(Question))
            << place;
        EXPECT_EQ(recordOf(inserted, place).text(kSlotCount), QString::number(place - 1)) << place;
    }
    click("UndoButton");
    EXPECT_EQ(lesson.contents(), before);
    EXPECT_EQ(state().RecordsInFile, 5);
}

} // namespace
