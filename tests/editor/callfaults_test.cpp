#include "editor/lessoneditor.h"
#include "tests/support/failingfileops.h"
#include "tests/support/lessonbuilder.h"
#include "tests/support/scriptedprompts.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>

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

} // namespace
