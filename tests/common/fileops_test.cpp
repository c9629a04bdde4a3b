#include "common/fileops.h"

#include "common/filename.h"
#include "tests/support/failingfileops.h"
#include "tests/support/lessonbuilder.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <string>
#include <sys/stat.h>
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
    EXPECT_EQ(writeWhole(ops, lesson.path(), "new bytes", true), EIO);
    EXPECT_EQ(lesson.contents(), QByteArray(GetParam().renamed ? "new bytes" : "old bytes"));
    EXPECT_EQ(entriesOf(lesson.folder()), QStringList{QStringLiteral("lesson.txt")});
}

INSTANTIATE_TEST_SUITE_P(FileOps, WholeWriteFault,
                         ::testing::Values(WriteFault{"NewFileNotMade", Call::Open, 1, false},
                                           WriteFault{"PermissionsNotCopied", Call::Fchmod, 1, false},
                                           WriteFault{"BytesNotWritten", Call::Pwrite, 1, false},
                                           WriteFault{"NewFileNotFlushed", Call::Fsync, 1, false},
                                           WriteFault{"NewFileNotClosed", Call::Close, 1, false},
                                           WriteFault{"NotRenamed", Call::Rename, 1, false},
                                           WriteFault{"FolderNotOpened", Call::Open, 2, true},
                                           WriteFault{"FolderNotFlushed", Call::Fsync, 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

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

} // namespace
