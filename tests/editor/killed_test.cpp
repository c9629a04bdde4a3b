#include "editor/lessoneditor.h"
#include "tests/editor/numberedlesson.h"
#include "tests/support/lessonbuilder.h"
#include "tests/support/scriptedprompts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <ostream>
#include <random>
#include <thread>

namespace {

// 20,000 records (4 MB): a Delete takes some milliseconds, long enough to be killed in the middle.
constexpr int kRecords = 20000;
constexpr int kKills = 50;

// The lesson the editor starts on, and the two it may leave: before the change and after it.
struct KilledLessons {
    QByteArray start;
    QByteArray old;
    QByteArray fresh;
};

struct KilledOperation {
    const char* command;
    KilledLessons (*lessons)();
};

void PrintTo(const KilledOperation& operation, std::ostream* out)
{
    *out << operation.command;
}

KilledLessons deletion()
{
    const QByteArray lesson = numberedLesson(kRecords, QStringLiteral("question "));
    return {lesson, lesson, withoutRecord(lesson, 2)};
}
// The mending has something to cut only with a part record at the end.
KilledLessons mending()
{
    const QByteArray lesson = numberedLesson(kRecords, QStringLiteral("question "));
    return {lesson + QByteArray(100, 'x'), lesson + QByteArray(100, 'x'), lesson};
}
QByteArray numbered()
{
    return numberedByPlace(kRecords, QStringLiteral("question "));
}
KilledLessons paste()
{
    return {numbered(), numbered(), pastedOver(numbered(), kPastedAt, pastedRecords())};
}
KilledLessons insertion()
{
    return {numbered(), numbered(), withQuestionInserted(numbered(), 2)};
}
KilledLessons moveDown()
{
    return {numbered(), numbered(), withQuestionMovedDown(numbered(), 2)};
}
// An undo starts on the lesson before the change, which the editor makes before it is let go.
KilledLessons undone(const KilledLessons& made)
{
    return {made.old, made.fresh, made.old};
}
KilledLessons numberedDeletion()
{
    const QByteArray lesson = numberedByPlace(kRecords, QStringLiteral("question "));
    return {lesson, lesson, withoutRecord(lesson, 2)};
}

class KilledEditor : public ::testing::TestWithParam<KilledOperation> {
protected:
    void SetUp() override
    {
        const KilledLessons lessons = GetParam().lessons();
        start = lessons.start;
        before = lessons.old;
        after = lessons.fresh;
    }
    void restore() const
    {
        QFile file(lesson.path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(start), start.size());
    }
    QByteArray contents() const { return lesson.contents(); }
    // Starts the editor on the lesson and lets it go once it has it open; the milliseconds the
    // operation took, or -1 when it was killed after `killAfter`.
    double run(std::chrono::microseconds killAfter = std::chrono::microseconds::max())
    {
        QProcess editor;
        editor.start(QStringLiteral(KILLABLE_EDITOR),
                     {QString::fromLatin1(GetParam().command), lesson.path()});
        EXPECT_TRUE(editor.waitForStarted());
        while (!editor.canReadLine() && editor.waitForReadyRead(60000)) {
        }
        EXPECT_EQ(editor.readLine().trimmed(), QByteArray("ready"));
        QElapsedTimer elapsed;
        editor.write("go\n");
        editor.waitForBytesWritten();
        elapsed.start();
        double took = -1;
        if (killAfter != std::chrono::microseconds::max()) {
            std::this_thread::sleep_for(killAfter);
            ::kill(pid_t(editor.processId()), SIGKILL);
        } else {
            editor.waitForReadyRead(60000);
            took = double(elapsed.nsecsElapsed()) / 1e6;
        }
        editor.waitForFinished(60000);
        return took;
    }

    support::TempLesson lesson{QByteArray()};
    QByteArray start;
    QByteArray before;
    QByteArray after;
};

// Killed at any moment, the lesson is the old one or the new one, byte for byte.
TEST_P(KilledEditor, LeavesTheOldLessonOrTheNewOneWhole)
{
    restore();
    const double took = run();
    ASSERT_GT(took, 0);
    ASSERT_EQ(contents(), after) << "the operation itself";

    std::mt19937 random(9);
    std::uniform_int_distribution<long long> moment(0, std::max<long long>(1, (long long)(took * 1500)));
    int old = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        restore();
        run(std::chrono::microseconds(moment(random)));
        const QByteArray now = contents();
        ASSERT_TRUE(now == before || now == after) << "kill " << kill << ": " << now.size() << " bytes";
        // A new lesson killed between getting its name and taking the lesson's is gone once the
        // lesson is opened again (one that still ends in a part record would be cut by that).
        if (now.size() % lesson::kRecordLength == 0) {
            support::ScriptedPrompts prompts;
            prompts.files = {lesson.path()};
            editor::LessonEditor next(lesson::posixFileOps(), prompts);
            ASSERT_EQ(next.openFile(), editor::Outcome::Stay);
            EXPECT_EQ(QDir(lesson.folder()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                      QStringList{QStringLiteral("lesson.txt")})
                << "kill " << kill;
            next.exitEditor();
            ASSERT_EQ(contents(), now);
        }
        old += now == before ? 1 : 0;
    }
    RecordProperty("old_lesson_after_kills", old);
}

INSTANTIATE_TEST_SUITE_P(
    Editor, KilledEditor,
    ::testing::Values(KilledOperation{"delete", deletion}, KilledOperation{"mend", mending},
                      KilledOperation{"paste", paste}, KilledOperation{"insert", insertion},
                      KilledOperation{"move", moveDown},
                      KilledOperation{"undo-delete", [] { return undone(numberedDeletion()); }},
                      KilledOperation{"undo-insert", [] { return undone(insertion()); }},
                      KilledOperation{"undo-paste", [] { return undone(paste()); }},
                      KilledOperation{"redo-delete", numberedDeletion}),
    [](const auto& info) {
        std::string name = info.param.command;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace
