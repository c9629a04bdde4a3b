/*
 * Two threads each open their own lesson in one folder and delete record 2 at the same moment,
 * round after round. A barrier lines up the deletions, and afterwards each file must hold its own
 * records without the second, with nothing from the other lesson.
 */
#include "editor/compaction.h"
#include "editor/opendatafile.h"
#include "tests/editor/numberedlesson.h"
#include "tests/support/lessonbuilder.h"
#include "tests/support/scriptedprompts.h"

#include <QFile>

#include <gtest/gtest.h>

#include <barrier>
#include <thread>

using lesson::LessonFile;

namespace {

constexpr int kRecords = 2000;
constexpr int kRounds = 50;

// Puts back the full lesson, since the round before left it one record short. The file closes on
// return, before the editors open it.
void rewrite(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(contents), contents.size());
}

// One editor: its own lesson, open and locked, deleting record 2 when both are ready.
void deleteRecordTwo(const QString& path, std::barrier<>& ready, int& result)
{
    support::ScriptedPrompts prompts;
    std::optional<LessonFile> handle =
        editor::OpenDataFile(lesson::posixFileOps(), prompts, path, editor::MissingFile::AskFirst);
    if (!handle) {
        result = -1;
        // A failed open must still arrive at the barrier, or the other thread would wait there for
        // ever.
        ready.arrive_and_wait();
        return;
    }
    editor::RecordDeletion deletion{kRecords, 2};
    // Opening is done before this point, so what overlaps is the deletions.
    ready.arrive_and_wait();
    result = editor::deleteLessonRecord(*handle, path, deletion);
}

// Two editors on two lessons of one folder that delete at the same moment each keep their own.
TEST(TwoEditors, DeletingAtTheSameMomentInOneFolderKeepsEachLessonItsOwn)
{
    const QByteArray first = numberedLesson(kRecords, QStringLiteral("first "));
    const QByteArray second = numberedLesson(kRecords, QStringLiteral("second "));
    support::TempLesson folder{first, QStringLiteral("first.txt")};
    const QString firstPath = folder.path();
    const QString secondPath = folder.addFile(QStringLiteral("second.txt"), second);

    for (int round = 0; round < kRounds; ++round) {
        rewrite(firstPath, first);
        rewrite(secondPath, second);
        std::barrier ready(2);
        int firstResult = 0;
        int secondResult = 0;
        // A thread copies its arguments, so the barrier and the result have to be passed by
        // reference wrappers. Both threads are joined before any check, because a failing
        // assertion returns and would destroy them while still running.
        std::thread a(deleteRecordTwo, firstPath, std::ref(ready), std::ref(firstResult));
        std::thread b(deleteRecordTwo, secondPath, std::ref(ready), std::ref(secondResult));
        a.join();
        b.join();
        ASSERT_EQ(firstResult, 0) << "round " << round;
        ASSERT_EQ(secondResult, 0) << "round " << round;
        ASSERT_EQ(support::contentsOf(firstPath), withoutRecord(first, 2)) << "round " << round;
        ASSERT_EQ(support::contentsOf(secondPath), withoutRecord(second, 2)) << "round " << round;
    }
}

} // namespace
