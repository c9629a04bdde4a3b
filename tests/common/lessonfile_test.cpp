#include "common/filename.h"
#include "common/lessonfile.h"
#include "tests/support/failingfileops.h"
#include "tests/support/lessonbuilder.h"
#include "tests/support/rownames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace lesson;

TEST(LessonFile, ReadsAndWritesRecordsByNumber)
{
    support::TempLesson file(QByteArray(202 * 2 + 50, 'x'));
    auto lessonFile = LessonFile::open(file.path(), LessonFile::Access::ReadWrite,
                                       LessonFile::IfMissing::Fail, lesson::posixFileOps());
    ASSERT_TRUE(lessonFile);
    EXPECT_EQ(*lessonFile->recordCount(), 2);

    LessonRecord record;
    record.setText(Title, QStringLiteral("Third"));
    EXPECT_EQ(lessonFile->write(3, record), 0);
    EXPECT_EQ(*lessonFile->recordCount(), 3);

    LessonRecord back;
    EXPECT_EQ(lessonFile->read(3, back), 0);
    EXPECT_EQ(back, record);
    EXPECT_EQ(lessonFile->read(1, back), 0);
    EXPECT_EQ(back.raw(Title), QByteArray(20, 'x'));
    EXPECT_EQ(lessonFile->read(4, back), kPastEndOfFile);
    EXPECT_EQ(back.raw(Title), QByteArray(20, 'x')) << "a failed read leaves the record alone";

    EXPECT_EQ(lessonFile->truncateToRecords(1), 0);
    EXPECT_EQ(file.contents().size(), 202);
}

TEST(LessonFile, AShortTrailingPartIsNotARecord)
{
    support::TempLesson file(QByteArray(201, ' '));
    auto lessonFile = LessonFile::open(file.path(), LessonFile::Access::ReadOnly, LessonFile::IfMissing::Fail,
                                       lesson::posixFileOps());
    ASSERT_TRUE(lessonFile);
    EXPECT_EQ(*lessonFile->recordCount(), 0);
    LessonRecord record;
    EXPECT_EQ(lessonFile->read(1, record), kPastEndOfFile);
}

// The errno of a failed open; 0 when it opened.
int openError(const QString& path, LessonFile::IfMissing ifMissing = LessonFile::IfMissing::Fail)
{
    const auto opened =
        LessonFile::open(path, LessonFile::Access::ReadOnly, ifMissing, lesson::posixFileOps());
    return opened ? 0 : opened.error();
}

TEST(LessonFile, OpenFailuresKeepTheirErrno)
{
    support::TempLesson file{QByteArray()};
    const QString folder = file.folder();
    EXPECT_EQ(openError(folder + QStringLiteral("/missing.txt")), ENOENT);
    EXPECT_EQ(openError(folder + QStringLiteral("/no/such/folder.txt"), LessonFile::IfMissing::Create),
              ENOENT);
    EXPECT_EQ(openError(folder), EISDIR);
    EXPECT_EQ(openError(QString()), ENOENT);

    const QString fifo = folder + QStringLiteral("/pipe.txt");
    ASSERT_EQ(::mkfifo(lesson::pathBytes(fifo).constData(), 0600), 0);
    EXPECT_EQ(openError(fifo), EINVAL) << "never hangs on a FIFO";

    const QString created = folder + QStringLiteral("/new.txt");
    EXPECT_EQ(openError(created, LessonFile::IfMissing::Create), 0);
    EXPECT_TRUE(QFile::exists(created));
    EXPECT_EQ(QFileInfo(created).size(), 0);
}

using Call = support::FailingFileOps::Call;

struct WriteFault {
    Call call;
    int error;
    int returned;
    std::vector<Call> calls; // after the open
};
void PrintTo(const WriteFault& fault, std::ostream* out)
{
    *out << support::nameOf(fault.call) << " " << strerrorname_np(fault.error);
}

class RecordWriteOnAFailingDevice : public ::testing::TestWithParam<WriteFault> {};

// A saved record is on the disk before write returns: its bytes, then a flush of that file, then
// what the write left, to tell another program's write from it.
TEST_P(RecordWriteOnAFailingDevice, WritesThenFlushesAndReportsTheFault)
{
    const WriteFault& c = GetParam();
    support::TempLesson file(QByteArray(202, ' '));
    support::FailingFileOps ops;
    auto lessonFile =
        LessonFile::open(file.path(), LessonFile::Access::ReadWrite, LessonFile::IfMissing::Fail, ops);
    ASSERT_TRUE(lessonFile);
    ops.failNth(c.call, 1, c.error);
    const size_t opening = ops.log().size();
    LessonRecord record;
    record.setText(Title, QStringLiteral("Saved"));

    EXPECT_EQ(lessonFile->write(1, record), c.returned);

    std::vector<Call> calls;
    for (size_t i = opening; i < ops.log().size(); ++i) {
        EXPECT_EQ(ops.log()[i].descriptor, lessonFile->descriptor());
        calls.push_back(ops.log()[i].call);
    }
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(file.contents().startsWith("Saved"), c.call == Call::Fdatasync || c.error == EINTR);
}

INSTANTIATE_TEST_SUITE_P(
    Lesson, RecordWriteOnAFailingDevice,
    ::testing::Values(
        WriteFault{Call::Pwrite, ENOSPC, ENOSPC, {Call::Pwrite, Call::Fstat}},
        WriteFault{Call::Pwrite, EINTR, 0, {Call::Pwrite, Call::Pwrite, Call::Fdatasync, Call::Fstat}},
        WriteFault{Call::Fdatasync, EIO, EIO, {Call::Pwrite, Call::Fdatasync, Call::Fstat}},
        WriteFault{
            Call::Fdatasync, EINTR, 0, {Call::Pwrite, Call::Fdatasync, Call::Fdatasync, Call::Fstat}}));

namespace {

// Who last wrote the open file: the handle itself, or another program that kept its inode.
struct WriterCase {
    const char* name;
    std::function<void(LessonFile& file, const QString& path)> write;
    int isAt; // what the check before the next write says
};

void PrintTo(const WriterCase& c, std::ostream* out)
{
    *out << c.name;
}

class LastWriter : public ::testing::TestWithParam<WriterCase> {};

TEST_P(LastWriter, IsTheHandleOrAnotherProgram)
{
    support::TempLesson file(QByteArray(202 * 2, 'x'));
    auto lessonFile = LessonFile::open(file.path(), LessonFile::Access::ReadWrite,
                                       LessonFile::IfMissing::Fail, lesson::posixFileOps());
    ASSERT_TRUE(lessonFile);
    GetParam().write(*lessonFile, file.path());
    EXPECT_EQ(lessonFile->isAt(file.path()), GetParam().isAt);
}

// Another program's write, through a descriptor of its own.
void writeElsewhere(const QString& path, const std::function<void(int fd)>& write)
{
    const int fd = ::open(pathBytes(path).constData(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    write(fd);
    ::close(fd);
}

INSTANTIATE_TEST_SUITE_P(
    Lesson, LastWriter,
    ::testing::Values(
        WriterCase{"ItsOwnWrite",
                   [](LessonFile& f, const QString&) { ASSERT_EQ(f.write(3, LessonRecord()), 0); }, 0},
        WriterCase{"ItsOwnCut", [](LessonFile& f, const QString&) { ASSERT_EQ(f.truncateToRecords(1), 0); },
                   0},
        WriterCase{"AnotherProgramsCut",
                   [](LessonFile&, const QString& path) {
                       writeElsewhere(path, [](int fd) { ASSERT_EQ(::ftruncate(fd, 202), 0); });
                   },
                   kNotAtItsName},
        // As long as before and with its old times set again: only the change time tells.
        WriterCase{"AnotherProgramsCopyKeepingTheTimes",
                   [](LessonFile&, const QString& path) {
                       struct stat before {};
                       ASSERT_EQ(::stat(pathBytes(path).constData(), &before), 0);
                       writeElsewhere(path, [&](int fd) {
                           ASSERT_EQ(::pwrite(fd, "yy", 2, 0), 2);
                           const timespec times[2] = {before.st_atim, before.st_mtim};
                           ASSERT_EQ(::futimens(fd, times), 0);
                       });
                   },
                   kNotAtItsName},
        WriterCase{"AnotherProgramsWriteTakenAsLeft",
                   [](LessonFile& f, const QString& path) {
                       writeElsewhere(path, [](int fd) { ASSERT_EQ(::pwrite(fd, "yy", 2, 0), 2); });
                       f.markAsLeft();
                   },
                   0}),
    support::RowName());

} // namespace
