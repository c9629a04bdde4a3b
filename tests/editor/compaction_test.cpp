#include "editor/compaction.h"
#include "tests/editor/faultyfilesystem.h"
#include "tests/support/lessonbuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using Call = FaultyFileSystem::Call;
using Op = support::FailingFileOps::Call;
using Replacements = editor::PosixFileSystem::Replacements;
using lesson::LessonFile;

namespace {

struct stat statOf(const QString& path)
{
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info;
}

// A lesson of three records and a part of a fourth, open and locked as the editor holds it.
class Compaction : public ::testing::Test {
protected:
    explicit Compaction(Replacements replacements = Replacements::UnnamedWherePossible) : files(replacements)
    {
    }
    void SetUp() override
    {
        common::Result<LessonFile> opened = files.open(path());
        ASSERT_TRUE(opened);
        handle = std::move(*opened);
        ASSERT_EQ(handle->lock(), 0);
        files.clearLog();
    }
    virtual QString path() const { return lesson.path(); }
    QByteArray records() const { return contents.left(3 * 202); }
    QByteArray withoutRecordTwo() const { return contents.left(202) + contents.mid(2 * 202, 202); }
    int deleteRecordTwo()
    {
        editor::RecordDeletion deletion{3, 2};
        return editor::deleteLessonRecord(files, *handle, path(), deletion);
    }
    bool lockedAgainstAnotherEditor() const
    {
        FaultyFileSystem other;
        common::Result<LessonFile> second = other.open(path());
        return second && second->lock() == EWOULDBLOCK;
    }
    // Whatever the lesson's folder holds besides the lesson and the files a test put there.
    QStringList strayFiles(const QStringList& expected = {}) const
    {
        QStringList found = QDir(lesson.folder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        found.removeAll(QStringLiteral("lesson.txt"));
        for (const QString& name : expected)
            found.removeAll(name);
        return found;
    }
    // The system calls made since the lesson was opened.
    std::vector<Op> loggedCalls() const
    {
        std::vector<Op> calls;
        for (const support::FailingFileOps::LoggedCall& logged : files.ops().log())
            calls.push_back(logged.call);
        return calls;
    }

    QByteArray contents = support::LessonBuilder()
                              .header("Colours", "12", "", "", "2")
                              .question("Sky", "blue", "red", "green", "grey", "1")
                              .question("Grass", "green", "blue", "black", "white", "2")
                              .bytes() +
                          QByteArray(100, 'z');
    support::TempLesson lesson{contents};
    FaultyFileSystem files;
    std::optional<LessonFile> handle;
};

TEST_F(Compaction, CutsTheTrailingPartInPlaceAndFlushesTheCut)
{
    const ino_t inode = statOf(lesson.path()).st_ino;
    EXPECT_EQ(editor::compactLesson(*handle, 3), 0);
    EXPECT_EQ(lesson.contents(), records());
    EXPECT_EQ(statOf(lesson.path()).st_ino, inode) << "the lesson is not replaced";
    EXPECT_EQ(loggedCalls(), (std::vector<Op>{Op::Fstat, Op::Ftruncate, Op::Fdatasync}));
    EXPECT_TRUE(lockedAgainstAnotherEditor());
}

// Delete writes the lesson anew, in both kinds of replacement file.
class Deletion : public Compaction, public ::testing::WithParamInterface<Replacements> {
protected:
    Deletion() : Compaction(GetParam()) {}
};

TEST_P(Deletion, ReplacesTheLessonKeepingItsModeLockAndNoFileBehind)
{
    ASSERT_EQ(::chmod(QFile::encodeName(lesson.path()).constData(), 0640), 0);
    EXPECT_EQ(deleteRecordTwo(), 0);
    EXPECT_EQ(lesson.contents(), withoutRecordTwo());
    EXPECT_EQ(statOf(lesson.path()).st_mode & 07777, 0640u);
    EXPECT_EQ(strayFiles(), QStringList());
    EXPECT_TRUE(lockedAgainstAnotherEditor());

    lesson::LessonRecord second;
    EXPECT_EQ(handle->read(2, second), 0) << "the handle is the new file's";
    EXPECT_EQ(second.text(lesson::Question), QStringLiteral("Grass"));
}

// Locked before anything is in it, flushed before the rename, and the rename flushed after it.
TEST_P(Deletion, CopiesFlushesRenamesAndFlushesTheFolderInThatOrder)
{
    EXPECT_EQ(deleteRecordTwo(), 0);
    const int copy = handle->descriptor();
    // Each run of writes into the copy, whether by the kernel or through memory, as one Pwrite.
    std::vector<Op> steps;
    for (const support::FailingFileOps::LoggedCall& logged : files.ops().log()) {
        const bool intoCopy = logged.descriptor == copy;
        Op step = logged.call;
        if (intoCopy && step == Op::CopyFileRange)
            step = Op::Pwrite;
        const bool counted =
            (intoCopy && (step == Op::Flock || step == Op::Pwrite || step == Op::Fdatasync)) ||
            step == Op::Rename || step == Op::Fsync;
        if (counted && (steps.empty() || steps.back() != step))
            steps.push_back(step);
    }
    EXPECT_EQ(steps, (std::vector<Op>{Op::Flock, Op::Pwrite, Op::Fdatasync, Op::Rename, Op::Fsync}));
}

TEST_P(Deletion, KeepsTheOwnerOfAnotherUsersLesson)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a lesson to another user";
    ASSERT_EQ(::chown(QFile::encodeName(lesson.path()).constData(), 4242, 4343), 0);
    EXPECT_EQ(deleteRecordTwo(), 0);
    EXPECT_EQ(lesson.contents(), withoutRecordTwo());
    EXPECT_EQ(statOf(lesson.path()).st_uid, 4242u);
    EXPECT_EQ(statOf(lesson.path()).st_gid, 4343u);
}

// Files named like a replacement that are not an unheld leftover of this editor stay as they are.
TEST_P(Deletion, LeavesLessonsAndLinksNamedLikeAReplacementAlone)
{
    const QString precious = lesson.addFile(QStringLiteral("precious.txt"), "keep me");
    lesson.addFile(QStringLiteral("~~Tmp~~.Tmp"), contents);
    ASSERT_TRUE(QFile::link(precious, lesson.folder() + QStringLiteral("/~~Tmp~~Linked")));
    const QString held = lesson.addFile(QStringLiteral("~~Tmp~~Held00"), "being written");
    const int holder = ::open(QFile::encodeName(held).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);

    EXPECT_EQ(deleteRecordTwo(), 0);
    ::close(holder);
    EXPECT_EQ(strayFiles({"precious.txt", "~~Tmp~~.Tmp", "~~Tmp~~Linked", "~~Tmp~~Held00"}), QStringList());
    EXPECT_EQ(support::contentsOf(lesson.folder() + QStringLiteral("/~~Tmp~~.Tmp")), contents);
    EXPECT_EQ(support::contentsOf(precious), QByteArray("keep me"));
    EXPECT_EQ(support::contentsOf(held), QByteArray("being written"));
    EXPECT_EQ(lesson.contents(), withoutRecordTwo());
}

TEST_P(Deletion, RemovesTheLeftoverOfAKilledEditor)
{
    lesson.addFile(QStringLiteral("~~Tmp~~Killed"), contents);
    EXPECT_EQ(deleteRecordTwo(), 0);
    EXPECT_EQ(strayFiles(), QStringList());
}

// A second name for the lesson must go on leading to it.
TEST_P(Deletion, MovesTheRecordsInPlaceInAHardLinkedLesson)
{
    const QString second = lesson.folder() + QStringLiteral("/second.txt");
    ASSERT_EQ(::link(QFile::encodeName(lesson.path()).constData(), QFile::encodeName(second).constData()), 0);
    const ino_t inode = statOf(lesson.path()).st_ino;

    EXPECT_EQ(deleteRecordTwo(), 0);
    EXPECT_EQ(lesson.contents(), withoutRecordTwo());
    EXPECT_EQ(statOf(lesson.path()).st_ino, inode);
    EXPECT_EQ(support::contentsOf(second), withoutRecordTwo());
    EXPECT_EQ(strayFiles({"second.txt"}), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Editor, Deletion,
                         ::testing::Values(Replacements::UnnamedWherePossible, Replacements::AlwaysNamed));

// Each step of the copy failing in turn: the records move in place instead, and the editor goes on.
class FailingReplacement : public Compaction, public ::testing::WithParamInterface<FileFault> {};

TEST_P(FailingReplacement, MovesTheRecordsInPlaceAndLeavesNoFileBehind)
{
    std::visit([this](auto call) { files.fail(call, ENOSPC); }, GetParam());
    EXPECT_EQ(deleteRecordTwo(), 0);
    EXPECT_EQ(lesson.contents(), withoutRecordTwo());
    EXPECT_EQ(strayFiles(), QStringList());
    EXPECT_TRUE(lockedAgainstAnotherEditor());

    lesson::LessonRecord written;
    written.setText(lesson::Question, QStringLiteral("Sea"));
    EXPECT_EQ(handle->write(3, written), 0) << "the editor goes on with the lesson";
    lesson::LessonRecord back;
    EXPECT_EQ(handle->read(3, back), 0);
    EXPECT_EQ(back, written);
}

INSTANTIATE_TEST_SUITE_P(Editor, FailingReplacement,
                         ::testing::Values(FileFault{Call::CreateReplacement}, FileFault{Call::CopyRecords},
                                           FileFault{Op::Fdatasync}, FileFault{Call::Replace}));

// A lesson reached through a symbolic link in another folder.
class LinkedLesson : public Compaction {
protected:
    QString path() const override { return elsewhere.folder() + QStringLiteral("/linked.txt"); }
    void SetUp() override
    {
        ASSERT_TRUE(QFile::link(lesson.path(), path()));
        Compaction::SetUp();
    }
    support::TempLesson elsewhere{QByteArray()};
};

TEST_F(LinkedLesson, StaysALinkAndTheFileItLeadsToIsReplaced)
{
    EXPECT_EQ(deleteRecordTwo(), 0);
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(lesson.contents(), withoutRecordTwo());
    EXPECT_EQ(strayFiles(), QStringList());
    EXPECT_EQ(QDir(elsewhere.folder()).entryList({QStringLiteral("~~Tmp~~*")}, QDir::Files | QDir::System),
              QStringList());
}

} // namespace
