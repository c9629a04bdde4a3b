#include "editor/compaction.h"

#include "common/filename.h"
#include "tests/support/failingfileops.h"
#include "tests/support/lessonbuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using Op = support::FailingFileOps::Call;
using lesson::LessonFile;

namespace {

struct stat statOf(const QString& path)
{
    struct stat info {};
    ::stat(lesson::pathBytes(path).constData(), &info);
    return info;
}

// Whether the file system can make files without a name, which replacements then are.
enum class UnnamedFiles { Supported, Unsupported };

std::string nameOf(UnnamedFiles unnamed)
{
    return unnamed == UnnamedFiles::Supported ? "UnnamedReplacement" : "NamedReplacement";
}

void PrintTo(UnnamedFiles unnamed, std::ostream* out)
{
    *out << nameOf(unnamed);
}

// Only another editor's lock: a second open of the lesson cannot take it.
bool lockedAgainstAnotherEditor(const QString& path)
{
    common::Result<LessonFile> second = LessonFile::open(path, LessonFile::Access::ReadWrite,
                                                         LessonFile::IfMissing::Fail, lesson::posixFileOps());
    return second && second->lock() == EWOULDBLOCK;
}

// A lesson of three records and a part of a fourth, open and locked as the editor holds it.
class Compaction : public ::testing::Test {
protected:
    explicit Compaction(UnnamedFiles unnamed = UnnamedFiles::Supported)
    {
        if (unnamed == UnnamedFiles::Unsupported)
            ops.refuseUnnamedFiles();
    }
    void SetUp() override
    {
        common::Result<LessonFile> opened =
            LessonFile::open(path(), LessonFile::Access::ReadWrite, LessonFile::IfMissing::Create, ops);
        ASSERT_TRUE(opened);
        handle = std::move(*opened);
        ASSERT_EQ(handle->lock(), 0);
        ops.clearLog();
    }
    virtual QString path() const { return lesson.path(); }
    QByteArray records() const { return contents.left(3 * 202); }
    QByteArray withoutRecordTwo() const { return contents.left(202) + contents.mid(2 * 202, 202); }
    int deleteRecordTwo()
    {
        editor::RecordDeletion deletion{3, 2};
        return editor::deleteLessonRecord(*handle, path(), deletion);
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
        for (const support::FailingFileOps::LoggedCall& logged : ops.log())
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
    support::FailingFileOps ops;
    std::optional<LessonFile> handle;
};

TEST_F(Compaction, CutsTheTrailingPartInPlaceAndFlushesTheCut)
{
    const ino_t inode = statOf(lesson.path()).st_ino;
    EXPECT_EQ(editor::compactLesson(*handle, 3), 0);
    EXPECT_EQ(lesson.contents(), records());
    EXPECT_EQ(statOf(lesson.path()).st_ino, inode) << "the lesson is not replaced";
    EXPECT_EQ(loggedCalls(),
              (std::vector<Op>{Op::Fstat, Op::Ftruncate, Op::Fstat, Op::Fdatasync, Op::Fstat}));
    EXPECT_TRUE(lockedAgainstAnotherEditor(path()));
}

// Delete writes the lesson anew, in both kinds of replacement file.
class Deletion : public Compaction, public ::testing::WithParamInterface<UnnamedFiles> {
protected:
    Deletion() : Compaction(GetParam()) {}
};

TEST_P(Deletion, ReplacesTheLessonKeepingItsModeLockAndNoFileBehind)
{
    ASSERT_EQ(::chmod(lesson::pathBytes(lesson.path()).constData(), 0640), 0);
    // As if it had been opened after that: a change of mode is another program's change too.
    handle->markAsLeft();
    EXPECT_EQ(deleteRecordTwo(), 0);
    EXPECT_EQ(lesson.contents(), withoutRecordTwo());
    EXPECT_EQ(statOf(lesson.path()).st_mode & 07777, 0640u);
    EXPECT_EQ(strayFiles(), QStringList());
    EXPECT_TRUE(lockedAgainstAnotherEditor(path()));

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
    for (const support::FailingFileOps::LoggedCall& logged : ops.log()) {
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
    ASSERT_EQ(::chown(lesson::pathBytes(lesson.path()).constData(), 4242, 4343), 0);
    handle->markAsLeft();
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
    const int holder = ::open(lesson::pathBytes(held).constData(), O_RDONLY | O_CLOEXEC);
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
    ASSERT_EQ(::link(lesson::pathBytes(lesson.path()).constData(), lesson::pathBytes(second).constData()), 0);
    handle->markAsLeft();
    const ino_t inode = statOf(lesson.path()).st_ino;

    EXPECT_EQ(deleteRecordTwo(), 0);
    EXPECT_EQ(lesson.contents(), withoutRecordTwo());
    EXPECT_EQ(statOf(lesson.path()).st_ino, inode);
    EXPECT_EQ(support::contentsOf(second), withoutRecordTwo());
    EXPECT_EQ(strayFiles({"second.txt"}), QStringList());
    // The moved records are on the disk before the file is cut, and the cut after it.
    std::vector<Op> steps;
    for (const Op call : loggedCalls()) {
        if ((call == Op::Pwrite || call == Op::Fdatasync || call == Op::Ftruncate) &&
            (steps.empty() || steps.back() != call))
            steps.push_back(call);
    }
    EXPECT_EQ(steps, (std::vector<Op>{Op::Pwrite, Op::Fdatasync, Op::Ftruncate, Op::Fdatasync}));
}

INSTANTIATE_TEST_SUITE_P(Editor, Deletion,
                         ::testing::Values(UnnamedFiles::Supported, UnnamedFiles::Unsupported),
                         [](const auto& info) { return nameOf(info.param); });

// Every system call of a Delete failing in turn: each call of its kind once, then all of them from
// the first on, on each route a Delete takes. The deletion is done or it is not, the records move
// down in place where the copy fails, and once the device is back the lesson holds each record once: none
// lost, none twice. How the Delete goes when nothing fails: through either kind of copy, or in place for a
// lesson with a second name.
enum class Route { UnnamedCopy, NamedCopy, InPlace };

std::string nameOf(Route route)
{
    return route == Route::UnnamedCopy ? "UnnamedReplacement"
           : route == Route::NamedCopy ? "NamedReplacement"
                                       : "InPlace";
}

struct DeletionFault {
    Op call;
    Route route;
};

void PrintTo(const DeletionFault& fault, std::ostream* out)
{
    *out << nameOf(fault.route) << " " << support::nameOf(fault.call);
}

class FaultInADeletion : public ::testing::TestWithParam<DeletionFault> {
protected:
    // One Delete of record 2 on a fresh lesson, with the fault that `arm` sets up.
    void deleteUnder(const std::function<void(support::FailingFileOps&)>& arm, const std::string& fault)
    {
        SCOPED_TRACE(fault);
        // Five records, so that a move in place has records to move back.
        const QByteArray contents = support::LessonBuilder()
                                        .header("Colours", "12", "", "", "4")
                                        .question("Sky", "blue", "red", "green", "grey", "1")
                                        .question("Grass", "green", "blue", "black", "white", "2")
                                        .question("Snow", "white", "green", "red", "blue", "3")
                                        .question("Coal", "black", "white", "grey", "red", "4")
                                        .bytes();
        const QByteArray without = contents.left(202) + contents.mid(2 * 202);
        const support::TempLesson lesson{contents};
        support::FailingFileOps ops;
        if (GetParam().route == Route::NamedCopy)
            ops.refuseUnnamedFiles();
        const QString secondName = lesson.folder() + QStringLiteral("/second.txt");
        if (GetParam().route == Route::InPlace) {
            ASSERT_EQ(::link(lesson::pathBytes(lesson.path()).constData(),
                             lesson::pathBytes(secondName).constData()),
                      0);
        }
        common::Result<LessonFile> handle =
            LessonFile::open(lesson.path(), LessonFile::Access::ReadWrite, LessonFile::IfMissing::Fail, ops);
        ASSERT_TRUE(handle);
        ASSERT_EQ(handle->lock(), 0);
        const int before = ops.calls(GetParam().call);
        arm(ops);
        editor::RecordDeletion deletion{5, 2};
        const int error = editor::deleteLessonRecord(*handle, lesson.path(), deletion);
        calls = ops.calls(GetParam().call) - before;
        ops.stopFailing();
        // What the editor does once the record is gone: it cuts the stale last record on Exit.
        if (deletion.removed) {
            EXPECT_EQ(editor::compactLesson(*handle, 4), 0);
        }
        EXPECT_TRUE(deletion.removed || error != 0) << "a deletion that did not happen says why";
        EXPECT_EQ(lesson.contents(), deletion.removed ? without : contents) << "error " << error;
        QStringList files = QDir(lesson.folder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        if (GetParam().route == Route::InPlace) {
            EXPECT_EQ(support::contentsOf(secondName), lesson.contents()) << "one file under both names";
            files.removeAll(QStringLiteral("second.txt"));
        }
        EXPECT_EQ(files, QStringList{QStringLiteral("lesson.txt")});
        EXPECT_TRUE(lockedAgainstAnotherEditor(lesson.path()));
        lesson::LessonRecord second;
        EXPECT_EQ(handle->read(2, second), 0) << "the editor goes on with the lesson";
        EXPECT_EQ(second.text(lesson::Question), deletion.removed ? "Grass" : "Sky");
    }
    int calls = 0;
};

TEST_P(FaultInADeletion, LeavesEachRecordOnce)
{
    const Op call = GetParam().call;
    deleteUnder([](support::FailingFileOps&) {}, "no fault");
    const int made = calls;
    for (int nth = 1; nth <= made; ++nth)
        deleteUnder([&](support::FailingFileOps& ops) { ops.failNext(call, EIO, 1, nth - 1); },
                    support::nameOf(call) + " " + std::to_string(nth) + " of " + std::to_string(made));
    deleteUnder(
        [&](support::FailingFileOps& ops) { ops.failNext(call, EIO, support::FailingFileOps::kEveryTime); },
        "every " + support::nameOf(call));
}

std::vector<DeletionFault> deletionFaults()
{
    std::vector<DeletionFault> faults;
    for (const Route route : {Route::UnnamedCopy, Route::NamedCopy, Route::InPlace}) {
        for (const Op call : support::FailingFileOps::allCalls())
            faults.push_back({call, route});
    }
    return faults;
}

INSTANTIATE_TEST_SUITE_P(Editor, FaultInADeletion, ::testing::ValuesIn(deletionFaults()),
                         [](const auto& info) {
                             return nameOf(info.param.route) + "_" + support::nameOf(info.param.call);
                         });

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
