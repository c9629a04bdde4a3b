#include "common/lessonfile.h"

#include "common/filename.h"
#include "common/texts.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace lesson {
namespace {

bool sameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

FileStamp FileStamp::of(const struct stat& info)
{
    return {info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

bool FileStamp::operator==(const FileStamp& other) const
{
    return sameFileAs(other) && size == other.size && sameTime(modified, other.modified) &&
           sameTime(changed, other.changed);
}

common::Result<LessonFile> LessonFile::open(const QString& path, Access access, IfMissing ifMissing,
                                            FileOps& ops)
{
    if (path.isEmpty())
        return common::Failure{ENOENT};
    // Non-blocking only while opening, so that a FIFO or device planted at the name cannot hang us.
    int flags = (access == Access::ReadOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC | O_NONBLOCK;
    if (ifMissing == IfMissing::Create)
        flags |= O_CREAT;
    const int fd = openRetrying(ops, lesson::pathBytes(path).constData(), flags, 0666);
    if (fd < 0)
        return common::Failure{errno};
    LessonFile file(ops, fd);
    struct stat info {};
    if (ops.fstat(fd, &info) != 0)
        return common::Failure{errno};
    if (!S_ISREG(info.st_mode))
        return common::Failure{S_ISDIR(info.st_mode) ? EISDIR : EINVAL};
    file.m_left = FileStamp::of(info);
    // A regular file never blocks, so a descriptor left non-blocking still reads and writes whole.
    const int status = ops.fcntl(fd, F_GETFL, 0);
    if (status >= 0)
        ops.fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    return file;
}

common::Result<LessonFile> LessonFile::createNew(const QString& path, unsigned permissions, FileOps& ops)
{
    const QByteArray name = lesson::pathBytes(path);
    // O_EXCL makes an existing name fail with EEXIST. The file starts with owner-only access and
    // gets its final permissions below.
    const int fd =
        openRetrying(ops, name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return common::Failure{errno};
    LessonFile file(ops, fd);
    // The umask must not narrow what the file is meant to allow.
    if (ops.fchmod(fd, mode_t(permissions)) != 0) {
        // Saved first, because unlink may overwrite errno. The new file is removed so that a
        // failed call leaves no empty lesson behind.
        const int error = errno;
        ops.unlink(name.constData());
        return common::Failure{error};
    }
    return file;
}

common::Result<LessonFile> LessonFile::createUnnamed(const QString& folder, FileOps& ops)
{
    const int fd =
        openRetrying(ops, lesson::pathBytes(folder).constData(), O_RDWR | O_TMPFILE | O_CLOEXEC, 0600);
    if (fd < 0)
        return common::Failure{errno};
    return LessonFile(ops, fd);
}

LessonFile::LessonFile(LessonFile&& other) noexcept
    : m_ops(other.m_ops), m_fd(other.m_fd), m_left(other.m_left)
{
    other.m_fd = -1;
}

LessonFile& LessonFile::operator=(LessonFile&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            m_ops->close(m_fd);
        m_ops = other.m_ops;
        m_fd = other.m_fd;
        m_left = other.m_left;
        other.m_fd = -1;
    }
    return *this;
}

LessonFile::~LessonFile()
{
    if (m_fd >= 0)
        m_ops->close(m_fd);
}

int LessonFile::read(long long recordNumber, LessonRecord& into) const
{
    // Record 0 would give a negative offset. On this and every other failure, into keeps its old
    // contents.
    if (recordNumber < 1)
        return kPastEndOfFile;
    LessonRecord::Bytes bytes;
    const int error = readFully(*m_ops, m_fd, bytes.data(), bytes.size(), recordOffset(recordNumber));
    if (error == 0)
        into = LessonRecord::fromBytes(bytes);
    return error;
}

int LessonFile::write(long long recordNumber, const LessonRecord& record, Durability durability)
{
    if (recordNumber < 1)
        return EINVAL;
    const auto& bytes = record.bytes();
    const int error = writeFully(*m_ops, m_fd, bytes.data(), bytes.size(), recordOffset(recordNumber));
    if (error != 0) {
        // Even a failed write may have changed the file: what it left is this program's own. A
        // deferred one is noted by the flush that follows it.
        markAsLeft();
        return error;
    }
    return durability == Durability::Flushed ? flush() : 0;
}

common::Result<long long> LessonFile::size() const
{
    struct stat info {};
    if (m_ops->fstat(m_fd, &info) != 0)
        return common::Failure{errno};
    return static_cast<long long>(info.st_size);
}

common::Result<long long> LessonFile::recordCount() const
{
    const common::Result<long long> bytes = size();
    if (!bytes)
        return bytes;
    // With records of 202 bytes, a file of 450 bytes counts as 2 records; the division drops the
    // other 46.
    return *bytes / kRecordLength;
}

int LessonFile::truncateToRecords(long long records)
{
    const int error = retryingInterrupts(
        [this, records] { return m_ops->ftruncate(m_fd, off_t(records) * kRecordLength); });
    markAsLeft();
    return error;
}

int LessonFile::flush()
{
    const int error = retryingInterrupts([this] { return m_ops->fdatasync(m_fd); });
    // Also after what was written around this handle through its descriptor, which a flush follows.
    markAsLeft();
    return error;
}

void LessonFile::markAsLeft()
{
    struct stat info {};
    if (m_ops->fstat(m_fd, &info) == 0)
        m_left = FileStamp::of(info);
    else
        m_left.reset();
}

int LessonFile::isAt(const QString& path) const
{
    struct stat named {};
    if (m_ops->stat(lesson::pathBytes(path).constData(), &named) != 0)
        return errno == ENOENT || errno == ENOTDIR ? kNotAtItsName : errno;
    struct stat opened {};
    if (m_ops->fstat(m_fd, &opened) != 0)
        return errno;
    const FileStamp now = FileStamp::of(opened);
    if (!now.sameFileAs(FileStamp::of(named)))
        return kNotAtItsName;
    // Unknown when the stat after this handle's last write failed: the name alone is then compared.
    return !m_left || *m_left == now ? 0 : kNotAtItsName;
}

int LessonFile::lock()
{
    // The lock belongs to the open file and not to its name. It ends when the descriptor and any
    // duplicates of it are closed, so this object must live as long as the lock is needed.
    return retryingInterrupts([this] { return m_ops->flock(m_fd, LOCK_EX | LOCK_NB); });
}

QString errorText(int error)
{
    if (error == kPastEndOfFile)
        return common::texts::pastEndOfFile();
    if (error == kNotAtItsName)
        return common::texts::notAtItsName();
    if (error == kFolderNotFlushed)
        return common::texts::folderNotFlushed();
    // The system's words for these ("Input/output error", "Too many links") tell a teacher nothing
    // of what went wrong; the file layer gives EMLINK for a file it will not part from its names.
    if (error == EIO)
        return common::texts::diskFailed();
    if (error == EMLINK)
        return common::texts::hasOtherNames();
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace lesson
