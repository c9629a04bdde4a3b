#include "common/lessonfile.h"
#include "tests/support/failingfileops.h"
#include "tests/support/lessonbuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <vector>

using namespace lesson;

TEST(LessonFile, ReadsAndWritesRecordsByNumber)
{
    support::TempLesson file(QByteArray(202 * 2 + 50, 'x'));
    int error = -2;
    auto lessonFile =
        LessonFile::open(file.path(), LessonFile::Access::ReadWrite, LessonFile::IfMissing::Fail, error);
    ASSERT_TRUE(lessonFile);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(lessonFile->recordCount(error), 2);

    LessonRecord record;
    record.setText(Title, QStringLiteral("Third"));
    EXPECT_EQ(lessonFile->write(3, record), 0);
    EXPECT_EQ(lessonFile->recordCount(error), 3);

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
    int error = 0;
    auto lessonFile =
        LessonFile::open(file.path(), LessonFile::Access::ReadOnly, LessonFile::IfMissing::Fail, error);
    ASSERT_TRUE(lessonFile);
    EXPECT_EQ(lessonFile->recordCount(error), 0);
    LessonRecord record;
    EXPECT_EQ(lessonFile->read(1, record), kPastEndOfFile);
}

TEST(LessonFile, OpenFailuresKeepTheirErrno)
{
    support::TempLesson file{QByteArray()};
    const QString folder = file.folder();
    int error = 0;
    EXPECT_FALSE(LessonFile::open(folder + QStringLiteral("/missing.txt"), LessonFile::Access::ReadOnly,
                                  LessonFile::IfMissing::Fail, error));
    EXPECT_EQ(error, ENOENT);
    EXPECT_FALSE(LessonFile::open(folder + QStringLiteral("/no/such/folder.txt"),
                                  LessonFile::Access::ReadWrite, LessonFile::IfMissing::Create, error));
    EXPECT_EQ(error, ENOENT);
    EXPECT_FALSE(LessonFile::open(folder, LessonFile::Access::ReadOnly, LessonFile::IfMissing::Fail, error));
    EXPECT_EQ(error, EISDIR);
    EXPECT_FALSE(
        LessonFile::open(QString(), LessonFile::Access::ReadOnly, LessonFile::IfMissing::Fail, error));
    EXPECT_EQ(error, ENOENT);

    const QString fifo = folder + QStringLiteral("/pipe.txt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(LessonFile::open(fifo, LessonFile::Access::ReadOnly, LessonFile::IfMissing::Fail, error))
        << "never hangs on a FIFO";

    const QString created = folder + QStringLiteral("/new.txt");
    EXPECT_TRUE(
        LessonFile::open(created, LessonFile::Access::ReadWrite, LessonFile::IfMissing::Create, error));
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
class RecordWriteOnAFailingDevice : public ::testing::TestWithParam<WriteFault> {};

// A saved record is on the disk before write returns: its bytes, then a flush of that file.
TEST_P(RecordWriteOnAFailingDevice, WritesThenFlushesAndReportsTheFault)
{
    const WriteFault& c = GetParam();
    support::TempLesson file(QByteArray(202, ' '));
    support::FailingFileOps ops;
    int error = 0;
    auto lessonFile =
        LessonFile::open(file.path(), LessonFile::Access::ReadWrite, LessonFile::IfMissing::Fail, error, ops);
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
    ::testing::Values(WriteFault{Call::Pwrite, ENOSPC, ENOSPC, {Call::Pwrite}},
                      WriteFault{Call::Pwrite, EINTR, 0, {Call::Pwrite, Call::Pwrite, Call::Fdatasync}},
                      WriteFault{Call::Fdatasync, EIO, EIO, {Call::Pwrite, Call::Fdatasync}},
                      WriteFault{
                          Call::Fdatasync, EINTR, 0, {Call::Pwrite, Call::Fdatasync, Call::Fdatasync}}));
