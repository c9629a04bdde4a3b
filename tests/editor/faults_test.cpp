#include "editor/texts.h"
#include "tests/editor/editorwindowtest.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

using Op = support::FailingFileOps::Call;
using namespace lesson;

namespace {

class Faults : public EditorWindowTest {
protected:
    std::vector<QString> questions() const
    {
        std::vector<QString> texts;
        const QByteArray file = lesson.contents();
        // Record 1 is the header, so questions start at 2. A partial record at the end is left
        // out: 1010 bytes give records 2 to 5, while 1009 would give 2 to 4.
        for (int r = 2; r * 202 <= file.size(); ++r)
            texts.push_back(recordOf(file, r).text(Question));
        return texts;
    }

    // Must stay declared ahead of before, which is read from it: members are initialised in the
    // order of their declaration.
    support::TempLesson lesson = colourLesson("", "").write();
    const QByteArray before = lesson.contents();
};

struct WriteFault {
    int error;
    const char* message;
};

// GoogleTest finds this by the type's namespace, so it has to stay beside WriteFault. A failing
// case is then shown as ENOSPC, say, and not as raw bytes.
void PrintTo(const WriteFault& fault, std::ostream* out)
{
    *out << strerrorname_np(fault.error);
}

class FailedRecordWrite : public Faults, public ::testing::WithParamInterface<WriteFault> {};

TEST_P(FailedRecordWrite, KeepsTheAuthorOnTheRecordWithAllThatWasTyped)
{
    startWith(lesson.path());
    click("NextRecord");
    type(0, QStringLiteral("Ocean"));
    // Leaving a record is what saves it, so the failure hits the click on NextRecord and not the
    // typing.
    ops.failNext(Op::Pwrite, GetParam().error);
    click("NextRecord");

    ASSERT_EQ(prompts.messageTexts(), std::vector<QString>{QString::fromLatin1(GetParam().message)});
    EXPECT_EQ(prompts.asked.back().title, QStringLiteral("File Error"));
    EXPECT_EQ(state().RecordNumber, 2);
    EXPECT_EQ(box(0), QStringLiteral("Ocean"));
    EXPECT_EQ(lesson.contents(), before);

    // The one failure is used up, so the same click now saves record 2 and moves on to 3.
    click("NextRecord");
    EXPECT_EQ(questions()[0], QStringLiteral("Ocean"));
    EXPECT_EQ(state().RecordNumber, 3);
}

INSTANTIATE_TEST_SUITE_P(Editor, FailedRecordWrite,
                         ::testing::Values(WriteFault{ENOSPC, "The disk is full."},
                                           WriteFault{EIO, "The disk could not be read or written."},
                                           WriteFault{EROFS, "Read-only file system"}));

TEST_F(Faults, AnAddThatCannotAppendStaysOnTheRecordShown)
{
    startWith(lesson.path());
    type(0, QStringLiteral("Shapes"));
    // One failure after one success: the first write saves the changed header, the second, which
    // would append the new record, fails. So the new title is on disk although the file has not
    // grown.
    ops.failNext(Op::Pwrite, ENOSPC, 1, 1);
    click("AddRecord");

    EXPECT_EQ(recordOf(lesson.contents(), 1).text(Title), QStringLiteral("Shapes"));
    EXPECT_EQ(lesson.contents().size(), before.size());
    EXPECT_EQ(state().RecordsInFile, 5);
    EXPECT_EQ(state().RecordNumber, 1);
    EXPECT_EQ(box(0), QStringLiteral("Shapes"));
}

TEST_F(Faults, AnExitThatCannotSaveKeepsTheWindowOpen)
{
    startWith(lesson.path());
    type(0, QStringLiteral("Shapes"));
    // Exit saves the record on screen first. The failed save must stop the program's end from
    // being called, and the second click, with the failure used up, gets through.
    ops.failNext(Op::Pwrite, ENOSPC);
    click("ExitButton");
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(box(0), QStringLiteral("Shapes"));

    click("ExitButton");
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(recordOf(lesson.contents(), 1).text(Title), QStringLiteral("Shapes"));
}

// The lesson cannot be copied (the disk is full), so the records move down in place; the device
// fails in the middle of the third record's write, or keeps failing to flush them. The records move
// back: none is lost, none is there twice.
struct InPlaceDeleteFault {
    Op call;
    int times;
    int skip;
};

void PrintTo(const InPlaceDeleteFault& fault, std::ostream* out)
{
    *out << support::nameOf(fault.call) << " after " << fault.skip << ", " << fault.times << " times";
}

// No file can be made: no copy of the lesson, and the records move in place.
void fillTheDisk(support::FailingFileOps& ops)
{
    ops.failNext(Op::Open, ENOSPC, support::FailingFileOps::kEveryTime);
}

class FailedDeleteInPlace : public Faults, public ::testing::WithParamInterface<InPlaceDeleteFault> {};

TEST_P(FailedDeleteInPlace, LeavesEveryRecordOnceAndTheCountAsItIs)
{
    startWith(lesson.path());
    click("NextRecord");
    // Comes after startWith, which has to open the lesson itself. The descriptor opened then goes
    // on working.
    fillTheDisk(ops);
    // A torn write leaves part of a record behind, so the comparison with before holds only if the
    // damaged place is restored as well.
    ops.tearFailingWrites();
    ops.failNext(GetParam().call, ENOSPC, GetParam().times, GetParam().skip);
    click("DeleteRecord");

    EXPECT_EQ(prompts.messageTexts(), std::vector<QString>{QStringLiteral("The disk is full.")});
    EXPECT_EQ(lesson.contents(), before);
    EXPECT_EQ(state().RecordsInFile, 5);
    EXPECT_EQ(state().RecordNumber, 2);
    EXPECT_EQ(box(0), QStringLiteral("Sky"));
}

// Deleting record 2 of 5 moves records 3, 4 and 5 down one place. With a skip of 2 the first two
// moves succeed and the third breaks off; in the other case the writes succeed and each flush
// fails.
INSTANTIATE_TEST_SUITE_P(Editor, FailedDeleteInPlace,
                         ::testing::Values(InPlaceDeleteFault{Op::Pwrite, 1, 2},
                                           InPlaceDeleteFault{Op::Fdatasync,
                                                              support::FailingFileOps::kEveryTime, 0}));

TEST_F(Faults, ARetriedDeleteGoesOnWhereItStopped)
{
    startWith(lesson.path());
    click("NextRecord");
    fillTheDisk(ops);
    // Only the third write fails, and only once, so the queued Retry finds a working device and
    // the remaining move can finish.
    ops.failNext(Op::Pwrite, ENXIO, 1, 2);
    prompts.answers = {common::Answer::Retry};
    click("DeleteRecord");

    // Three questions also prove that the file was cut: without that, the last record would be
    // listed twice.
    EXPECT_EQ(questions(), (std::vector<QString>{"Grass", "Snow", "Coal"}));
    EXPECT_EQ(state().RecordsInFile, 4);
    EXPECT_EQ(box(0), QStringLiteral("Grass"));
    EXPECT_FALSE(QFile::exists(lesson.folder() + QStringLiteral("/~~Tmp~~.Tmp")));
}

// An undo that fails leaves the lesson as it was and the editor in line with it: the next save
// lands on the record shown, and the undo can still be made.
TEST_F(Faults, AFailedUndoOfADeleteStaysToBeUndone)
{
    startWith(lesson.path());
    click("NextRecord");
    click("NextRecord");
    click("DeleteRecord");
    const QByteArray deleted = lesson.contents();
    ops.failNext(Op::Fdatasync, EIO);
    click("UndoButton");

    EXPECT_EQ(prompts.messageTexts(),
              std::vector<QString>{QStringLiteral("The disk could not be read or written.")});
    EXPECT_EQ(lesson.contents(), deleted);
    EXPECT_EQ(state().RecordsInFile, 4);
    EXPECT_EQ(box(0), recordOf(deleted, int(state().RecordNumber)).text(Question));
    const int edited = int(state().RecordNumber);
    type(0, QStringLiteral("Ocean"));
    click("PreviousRecord");
    EXPECT_EQ(recordOf(lesson.contents(), edited).text(Question), QStringLiteral("Ocean"));
    EXPECT_EQ(lesson.contents().size(), deleted.size());

    click("UndoButton");
    EXPECT_EQ(lesson.contents(), deleted);
    click("UndoButton");
    EXPECT_EQ(lesson.contents(), before);
}

// The device fails in the middle of the new lesson's blank header.
TEST_F(Faults, ANewLessonWhoseFirstWriteFailsCanBeOpenedAgain)
{
    const QString path = lesson.folder() + QStringLiteral("/new.txt");
    ops.tearFailingWrites();
    // Armed before startWith, because the blank header is written while the new lesson is being
    // opened.
    ops.failNext(Op::Pwrite, EIO);
    prompts.answers = {common::Answer::Ok};
    startWith(path);
    EXPECT_EQ(ends, 1);
    // The torn part of the header must be gone again. Any bytes left over would keep the next
    // start from seeing an empty file.
    EXPECT_EQ(QFileInfo(path).size(), 0);

    // Empty, it is the author's to make a lesson of again.
    prompts.asked.clear();
    prompts.answers = {common::Answer::Yes};
    startWith(path);
    EXPECT_EQ(prompts.messageTexts(), std::vector<QString>{editor::texts::emptyFileQuestion(path)});
    EXPECT_EQ(state().RecordsInFile, 1);
    // Exactly one record, the blank header.
    EXPECT_EQ(QFileInfo(path).size(), 202);
}

// Every record that the editor writes is flushed before it does anything else.
TEST_F(Faults, EachRecordWriteIsFlushedBeforeTheEditorMovesOn)
{
    const QString path = lesson.folder() + QStringLiteral("/new.txt");
    prompts.answers = {common::Answer::Ok};
    startWith(path);
    type(0, QStringLiteral("Shapes"));
    click("AddRecord");
    type(0, QStringLiteral("Square"));
    click("PreviousRecord");
    click("ExitButton");

    const std::vector<support::FailingFileOps::LoggedCall>& log = ops.log();
    int writes = 0;
    for (size_t i = 0; i < log.size(); ++i) {
        if (log[i].call != Op::Pwrite)
            continue;
        ++writes;
        // Keeps log[i + 1] within the log, and fails if the last write has no call after it.
        ASSERT_LT(i + 1, log.size());
        // The flush must be the very next call and on the same descriptor; another call in between
        // fails the test.
        EXPECT_EQ(log[i + 1], (support::FailingFileOps::LoggedCall{Op::Fdatasync, log[i].descriptor}))
            << "write " << writes;
    }
    // Opening writes once, AddRecord twice and PreviousRecord once. ExitButton adds none, since
    // the header shown by then is unchanged.
    EXPECT_EQ(writes, 4) << "the blank header, the header, the blank record and the question";
}

// More records than 32 bits can count, in a sparse file: its holes read as NUL, so it is no lesson,
// and nothing is cut or blanked.
TEST_F(Faults, ASparseFileOfMoreThanFourBillionRecordsIsLeftWhole)
{
    // That is 4294967297 records. Cut to 32 bits the count would be 1, and the file would pass for
    // a lone header. The LL keeps the shift itself in 64 bits.
    const long long records = (1LL << 32) + 1;
    QFile big(lesson.path());
    ASSERT_TRUE(big.resize(records * 202));
    startWith(lesson.path());
    EXPECT_EQ(prompts.messageTexts(), std::vector<QString>{editor::texts::notALessonFile()});
    EXPECT_EQ(ends, 1);

    EXPECT_EQ(QFileInfo(lesson.path()).size(), records * 202);
    ASSERT_TRUE(big.open(QIODevice::ReadOnly));
    // Only the old beginning is read back, as the whole file is about 868 GB long; the size check
    // above covers the rest.
    EXPECT_EQ(big.read(before.size()), before);
}

} // namespace
