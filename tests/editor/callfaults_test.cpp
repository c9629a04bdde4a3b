#include "editor/lessoneditor.h"
#include "editor/texts.h"
#include "tests/support/failingfileops.h"
#include "tests/support/lessonbuilder.h"
#include "tests/support/scriptedprompts.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

using Op = support::FailingFileOps::Call;

namespace {

// Every system call of opening a lesson, saving an edit on Next and Exit failing in turn: each call
// of its kind once, then all of them from the first on. Every box is answered OK (Cancel where it
// offers a retry). Whatever failed, once the device is back and the author leaves, the lesson holds
// what it held or that and the edit: nothing else, and nothing beside it.
class FaultInAnEdit : public ::testing::TestWithParam<Op> {
protected:
    // The lesson as the editor leaves it after the edit, when `arm` has set up the fault.
    QByteArray editUnder(const std::function<void(support::FailingFileOps&)>& arm, const std::string& fault)
    {
        SCOPED_TRACE(fault);
        const support::TempLesson lesson = support::LessonBuilder()
                                               .header("Colours", "12", "", "", "2")
                                               .question("Sky", "blue", "red", "green", "grey", "1")
                                               .question("Grass", "green", "blue", "black", "white", "2")
                                               .write();
        support::FailingFileOps ops;
        support::ScriptedPrompts prompts;
        prompts.files = {lesson.path()};
        arm(ops);
        const int before = ops.calls(GetParam());
        editor::LessonEditor editor(ops, prompts);
        if (editor.openFile() == editor::Outcome::Stay) {
            editor.nextRecord();
            // The question is typed only where it is shown.
            if (editor.state().RecordNumber == 2)
                editor.changeBox(0, QStringLiteral("Edited"));
            editor.nextRecord();
            editor.exitEditor();
        }
        calls = ops.calls(GetParam()) - before;
        ops.stopFailing();
        EXPECT_TRUE(editor.exitEditor());
        EXPECT_EQ(QDir(lesson.folder()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{QStringLiteral("lesson.txt")});
        return lesson.contents();
    }
    int calls = 0;
};

TEST_P(FaultInAnEdit, KeepsTheLessonOrTheLessonWithTheEdit)
{
    const Op call = GetParam();
    const QByteArray original =
        editUnder([](support::FailingFileOps& ops) { ops.failNext(Op::Open, ENOENT); }, "not opened");
    const QByteArray edited = editUnder([](support::FailingFileOps&) {}, "no fault");
    ASSERT_NE(original, edited);
    const int made = calls;
    const auto expectOneOfBoth = [&](const QByteArray& now) {
        EXPECT_TRUE(now == original || now == edited) << now.size() << " bytes";
    };
    for (int nth = 1; nth <= made; ++nth)
        expectOneOfBoth(
            editUnder([&](support::FailingFileOps& ops) { ops.failNext(call, EIO, 1, nth - 1); },
                      support::nameOf(call) + " " + std::to_string(nth) + " of " + std::to_string(made)));
    expectOneOfBoth(editUnder(
        [&](support::FailingFileOps& ops) { ops.failNext(call, EIO, support::FailingFileOps::kEveryTime); },
        "every " + support::nameOf(call)));
}

INSTANTIATE_TEST_SUITE_P(Editor, FaultInAnEdit, ::testing::ValuesIn(support::FailingFileOps::allCalls()),
                         [](const auto& info) { return support::nameOf(info.param); });

// A change of many records, made after `prepare` has brought the lesson to it, and what takes it back.
struct ManyRecordChange {
    const char* name;
    std::function<void(editor::LessonEditor&)> prepare;
    std::function<void(editor::LessonEditor&)> change;
    std::function<void(editor::LessonEditor&)> reverse;
};

void PrintTo(const ManyRecordChange& change, std::ostream* out)
{
    *out << change.name;
}

std::vector<lesson::LessonRecord> pastedRows()
{
    return support::LessonBuilder()
        .question("Snow", "white", "red", "blue", "green", "3")
        .question("Coal", "black", "white", "pink", "red", "4")
        .question("Sun", "yellow", "blue", "black", "grey", "5")
        .question("Moon", "grey", "red", "green", "blue", "6")
        .records();
}

void next(editor::LessonEditor& editor)
{
    editor.nextRecord();
}
void paste(editor::LessonEditor& editor)
{
    editor.changeRecords(4, pastedRows());
}
void undo(editor::LessonEditor& editor)
{
    editor.undo();
}
void redo(editor::LessonEditor& editor)
{
    editor.redo();
}
void insert(editor::LessonEditor& editor)
{
    editor.insertQuestion();
}
void moveDown(editor::LessonEditor& editor)
{
    editor.moveQuestion(+1);
}
void deleteThird(editor::LessonEditor& editor)
{
    editor.showRecord(3);
    editor.deleteRecord();
}

const ManyRecordChange kManyRecordChanges[] = {
    {"Paste", next, paste, undo},
    {"Insert", next, insert, undo},
    {"MoveDown", next, moveDown, undo},
    {"Delete", next, deleteThird, undo},
    {"UndoPaste", paste, undo, redo},
    {"UndoInsert", [](auto& e) { next(e), insert(e); }, undo, redo},
    {"UndoMove", [](auto& e) { next(e), moveDown(e); }, undo, redo},
    {"UndoDelete", deleteThird, undo, redo},
    {"UndoAdd", [](auto& e) { e.addRecord(); }, undo, redo},
    {"RedoPaste", [](auto& e) { paste(e), undo(e); }, redo, undo},
    {"RedoDelete", [](auto& e) { deleteThird(e), undo(e); }, redo, undo},
    {"RedoInsert", [](auto& e) { next(e), insert(e), undo(e); }, redo, undo},
};

// The calls that write, flush, or put a file in place.
const Op kWritingCalls[] = {Op::Open,  Op::Pwrite,    Op::CopyFileRange, Op::Fdatasync,
                            Op::Fsync, Op::Ftruncate, Op::Fchown,        Op::Fchmod,
                            Op::Flock, Op::Linkat,    Op::Rename};

// Each writing call of a kind failing once in turn, then from the first on, with a broken and a full
// disk: the lesson is the one before the change or the one after it, byte for byte, with nothing
// beside it; a failure is told once; the editor shows what the file holds; and the history stays
// true: a change that failed is made by trying again, and taken back to the lesson before it.
class FaultInAManyRecordChange : public ::testing::TestWithParam<std::tuple<ManyRecordChange, Op, int>> {
protected:
    const ManyRecordChange& change() const { return std::get<0>(GetParam()); }
    Op call() const { return std::get<1>(GetParam()); }

    // The lesson after the change, when `arm` has set up the fault; before it in `old`.
    QByteArray changeUnder(const std::function<void(support::FailingFileOps&)>& arm, const std::string& fault)
    {
        SCOPED_TRACE(fault);
        const support::TempLesson lesson = support::LessonBuilder()
                                               .header("Colours", "12", "", "", "5")
                                               .question("Sky", "blue", "red", "green", "grey", "1")
                                               .question("Grass", "green", "blue", "black", "white", "2")
                                               .question("Rose", "red", "blue", "black", "white", "3")
                                               .question("Leaf", "green", "red", "black", "white", "4")
                                               .question("Salt", "white", "red", "black", "green", "5")
                                               .write();
        support::FailingFileOps ops;
        support::ScriptedPrompts prompts;
        prompts.files = {lesson.path()};
        editor::LessonEditor editor(ops, prompts);
        EXPECT_EQ(editor.openFile(), editor::Outcome::Stay);
        change().prepare(editor);
        old = lesson.contents();
        prompts.asked.clear();
        arm(ops);
        const int before = ops.calls(call());
        change().change(editor);
        calls = ops.calls(call()) - before;
        ops.stopFailing();
        const QByteArray now = lesson.contents();
        EXPECT_EQ(prompts.asked.size(), now == old ? 1u : 0u) << "told once, and only of a failure";
        EXPECT_EQ(editor.state().RecordsInFile * lesson::kRecordLength, now.size());
        lesson::LessonRecord shown;
        EXPECT_EQ(editor.readRecord(editor.state().RecordNumber, shown), 0);
        EXPECT_EQ(editor.boxText(0), shown.text(1)) << "record " << editor.state().RecordNumber;
        if (!fresh.isEmpty()) {
            if (now == old)
                change().change(editor);
            EXPECT_EQ(lesson.contents(), fresh) << "made once tried again";
            change().reverse(editor);
            EXPECT_EQ(lesson.contents(), old) << "taken back";
        }
        EXPECT_TRUE(editor.exitEditor());
        EXPECT_EQ(QDir(lesson.folder()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{QStringLiteral("lesson.txt")});
        return now;
    }

    QByteArray old;
    QByteArray fresh;
    int calls = 0;
};

TEST_P(FaultInAManyRecordChange, LeavesTheLessonBeforeOrAfterIt)
{
    const int error = std::get<2>(GetParam());
    const QByteArray made = changeUnder([](support::FailingFileOps&) {}, "no fault");
    ASSERT_NE(made, old);
    const int count = calls;
    fresh = made;
    const auto expectOneOfBoth = [&](const QByteArray& now) {
        EXPECT_TRUE(now == old || now == fresh) << now.size() << " bytes";
    };
    for (int nth = 1; nth <= count; ++nth)
        expectOneOfBoth(changeUnder(
            [&](support::FailingFileOps& ops) { ops.failNext(call(), error, 1, nth - 1); },
            support::nameOf(call()) + " " + std::to_string(nth) + " of " + std::to_string(count)));
    expectOneOfBoth(changeUnder(
        [&](support::FailingFileOps& ops) {
            ops.failNext(call(), error, support::FailingFileOps::kEveryTime);
        },
        "every " + support::nameOf(call())));
}

// A new file in the lesson's place would split its names: the change is refused with the reason,
// and the lesson and the history are as they were.
TEST(ManyRecordChange, OfAHardLinkedLessonIsRefusedWithItsReason)
{
    const support::TempLesson lesson = support::LessonBuilder()
                                           .header("Colours", "12", "", "", "2")
                                           .question("Sky", "blue", "red", "green", "grey", "1")
                                           .question("Grass", "green", "blue", "black", "white", "2")
                                           .write();
    const QString other = lesson.folder() + QStringLiteral("/other.txt");
    ASSERT_EQ(::link(lesson.path().toLocal8Bit().constData(), other.toLocal8Bit().constData()), 0);
    support::ScriptedPrompts prompts;
    prompts.files = {lesson.path()};
    editor::LessonEditor editor(lesson::posixFileOps(), prompts);
    ASSERT_EQ(editor.openFile(), editor::Outcome::Stay);
    editor.nextRecord();
    const QByteArray before = lesson.contents();

    EXPECT_FALSE(editor.changeRecords(2, pastedRows()));
    EXPECT_EQ(prompts.messageTexts(),
              std::vector<QString>{editor::texts::cannotRewriteLesson(lesson.path())});
    EXPECT_EQ(lesson.contents(), before);
    EXPECT_FALSE(editor.canUndo());

    // A Delete moves the records in place; its undo would need a new file, and stays to be undone.
    editor.deleteRecord();
    const QByteArray deleted = lesson.contents();
    ASSERT_EQ(deleted.size(), before.size() - lesson::kRecordLength);
    prompts.asked.clear();
    editor.undo();
    EXPECT_EQ(prompts.messageTexts(),
              std::vector<QString>{editor::texts::cannotRewriteLesson(lesson.path())});
    EXPECT_EQ(lesson.contents(), deleted);
    EXPECT_TRUE(editor.canUndo());
    EXPECT_EQ(editor.state().RecordsInFile, 2);
    struct stat info {};
    ASSERT_EQ(::stat(other.toLocal8Bit().constData(), &info), 0);
    EXPECT_EQ(info.st_nlink, 2u);
}

INSTANTIATE_TEST_SUITE_P(Editor, FaultInAManyRecordChange,
                         ::testing::Combine(::testing::ValuesIn(kManyRecordChanges),
                                            ::testing::ValuesIn(kWritingCalls),
                                            ::testing::Values(EIO, ENOSPC)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    support::nameOf(std::get<1>(info.param)) + "_" +
                                    strerrorname_np(std::get<2>(info.param));
                         });

} // namespace
