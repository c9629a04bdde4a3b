#include "common/fileops.h"

#include "common/filename.h"
#include "tests/support/failingfileops.h"
#include "tests/support/lessonbuilder.h"
#include "tests/support/rownames.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace lesson;
using support::FailingFileOps;
using Call = FailingFileOps::Call;

namespace {

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// One call of a whole write failing as a broken device would make it fail: before the rename the
// old file is whole, after it the new one is in place, and either way nothing else is left.
struct WriteFault {
    const char* name;
    Call call;
    int nth;
    bool renamed;
    int said; // what writeWhole returns
};

void PrintTo(const WriteFault& fault, std::ostream* out)
{
    *out << fault.name;
}

class WholeWriteFault : public ::testing::TestWithParam<WriteFault> {};

TEST_P(WholeWriteFault, LeavesOneWholeFileAndSaysSo)
{
    const support::TempLesson lesson("old bytes");
    FailingFileOps ops;
    ops.failNth(GetParam().call, GetParam().nth, EIO);
    EXPECT_EQ(writeWhole(ops, lesson.path(), "new bytes", true), GetParam().said);
    EXPECT_EQ(lesson.contents(), QByteArray(GetParam().renamed ? "new bytes" : "old bytes"));
    EXPECT_EQ(entriesOf(lesson.folder()), QStringList{QStringLiteral("lesson.txt")});
}

INSTANTIATE_TEST_SUITE_P(
    FileOps, WholeWriteFault,
    ::testing::Values(WriteFault{"NewFileNotMade", Call::Open, 1, false, EIO},
                      WriteFault{"PermissionsNotCopied", Call::Fchmod, 1, false, EIO},
                      WriteFault{"BytesNotWritten", Call::Pwrite, 1, false, EIO},
                      WriteFault{"NewFileNotFlushed", Call::Fsync, 1, false, EIO},
                      WriteFault{"NewFileNotClosed", Call::Close, 1, false, EIO},
                      WriteFault{"NotRenamed", Call::Rename, 1, false, EIO},
                      // In place: not durable yet, but not to be tried again.
                      WriteFault{"FolderNotOpened", Call::Open, 2, true, kFolderNotFlushed},
                      WriteFault{"FolderNotFlushed", Call::Fsync, 2, true, kFolderNotFlushed}),
    support::RowName());

TEST(WholeWrite, FlushesTheFileBeforeTheRenameAndTheFolderAfterIt)
{
    const support::TempLesson lesson("old bytes");
    FailingFileOps ops;
    ASSERT_EQ(writeWhole(ops, lesson.path(), "new bytes", true), 0);
    std::vector<Call> order;
    for (const FailingFileOps::LoggedCall& logged : ops.log()) {
        if (logged.call == Call::Open || logged.call == Call::Fsync || logged.call == Call::Close ||
            logged.call == Call::Rename)
            order.push_back(logged.call);
    }
    // The new file, then the folder the rename changed.
    EXPECT_EQ(order, (std::vector<Call>{Call::Open, Call::Fsync, Call::Close, Call::Rename, Call::Open,
                                        Call::Fsync, Call::Close}));
    EXPECT_EQ(lesson.contents(), QByteArray("new bytes"));
}

TEST(WholeWrite, KeepsTheReplacedFilesPermissionsAndRefusesWithoutLeave)
{
    const support::TempLesson lesson("old bytes");
    const QByteArray name = pathBytes(lesson.path());
    ASSERT_EQ(::chmod(name.constData(), 0640), 0);
    EXPECT_EQ(writeWhole(posixFileOps(), lesson.path(), "new bytes", false), EEXIST);
    EXPECT_EQ(lesson.contents(), QByteArray("old bytes"));

    ASSERT_EQ(writeWhole(posixFileOps(), lesson.path(), "new bytes", true), 0);
    struct stat replaced {};
    ASSERT_EQ(::stat(name.constData(), &replaced), 0);
    EXPECT_EQ(replaced.st_mode & 07777, 0640u);
    EXPECT_EQ(lesson.contents(), QByteArray("new bytes"));
}

TEST(WholeWrite, WritesTheFileASymbolicLinkLeadsToAndKeepsTheLink)
{
    const support::TempLesson lesson("old bytes");
    const QString link = lesson.folder() + QStringLiteral("/link.txt");
    ASSERT_EQ(::symlink("lesson.txt", pathBytes(link).constData()), 0);
    ASSERT_EQ(writeWhole(posixFileOps(), link, "new bytes", true), 0);
    EXPECT_EQ(lesson.contents(), QByteArray("new bytes"));
    struct stat named {};
    ASSERT_EQ(::lstat(pathBytes(link).constData(), &named), 0);
    EXPECT_TRUE(S_ISLNK(named.st_mode));
    EXPECT_EQ(entriesOf(lesson.folder()),
              (QStringList{QStringLiteral("lesson.txt"), QStringLiteral("link.txt")}));

    const QString nowhere = lesson.folder() + QStringLiteral("/nowhere.txt");
    ASSERT_EQ(::symlink("missing.txt", pathBytes(nowhere).constData()), 0);
    EXPECT_EQ(writeWhole(posixFileOps(), nowhere, "new bytes", true), ENOENT);
    EXPECT_EQ(entriesOf(lesson.folder()).size(), 3) << "nothing made where the link leads nowhere";
}

TEST(WholeWrite, RefusesAFileWithOtherNames)
{
    const support::TempLesson lesson("old bytes");
    const QString other = lesson.folder() + QStringLiteral("/other.txt");
    ASSERT_EQ(::link(pathBytes(lesson.path()).constData(), pathBytes(other).constData()), 0);
    EXPECT_EQ(writeWhole(posixFileOps(), other, "new bytes", true), EMLINK);
    EXPECT_EQ(lesson.contents(), QByteArray("old bytes"));
    struct stat named {};
    ASSERT_EQ(::stat(pathBytes(other).constData(), &named), 0);
    EXPECT_EQ(named.st_nlink, 2u) << "the two names still lead to one file";
    EXPECT_EQ(entriesOf(lesson.folder()),
              (QStringList{QStringLiteral("lesson.txt"), QStringLiteral("other.txt")}));
}

} // namespace
