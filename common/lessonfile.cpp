#include "common/lessonfile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lesson {
namespace {

off_t recordOffset(long long recordNumber)
{
    return off_t(recordNumber - 1) * kRecordLength;
}

// open(2), again when a signal interrupts it; -1 with errno set when it fails.
int openRetrying(const QByteArray& name, int flags, mode_t mode)
{
    int fd;
    do {
        fd = ::open(name.constData(), flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

} // namespace

std::optional<LessonFile> LessonFile::open(const QString& path, Access access, IfMissing ifMissing,
                                           int& error)
{
    if (path.isEmpty()) {
        error = ENOENT;
        return std::nullopt;
    }
    // Non-blocking only while opening, so that a FIFO or device planted at the name cannot hang us.
    int flags = (access == Access::ReadOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC | O_NONBLOCK;
    if (ifMissing == IfMissing::Create)
        flags |= O_CREAT;
    const int fd = openRetrying(QFile::encodeName(path), flags, 0666);
    if (fd < 0) {
        error = errno;
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        return std::nullopt;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    error = 0;
    return LessonFile(fd);
}

std::optional<LessonFile> LessonFile::createNew(const QString& path, unsigned permissions, int& error)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = openRetrying(name, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = errno;
        return std::nullopt;
    }
    // The umask must not narrow what the file is meant to allow.
    if (::fchmod(fd, mode_t(permissions)) != 0) {
        error = errno;
        ::close(fd);
        ::unlink(name.constData());
        return std::nullopt;
    }
    error = 0;
    return LessonFile(fd);
}

std::optional<LessonFile> LessonFile::createUnnamed(const QString& folder, int& error)
{
    const int fd = openRetrying(QFile::encodeName(folder), O_RDWR | O_TMPFILE | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = errno;
        return std::nullopt;
    }
    error = 0;
    return LessonFile(fd);
}

LessonFile::LessonFile(LessonFile&& other) noexcept : m_fd(other.m_fd)
{
    other.m_fd = -1;
}

LessonFile& LessonFile::operator=(LessonFile&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

LessonFile::~LessonFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int LessonFile::read(long long recordNumber, LessonRecord& into) const
{
    if (recordNumber < 1)
        return kPastEndOfFile;
    LessonRecord::Bytes bytes;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pread(m_fd, bytes.data() + done, bytes.size() - done, recordOffset(recordNumber) + off_t(done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return kPastEndOfFile;
        done += size_t(n);
    }
    into = LessonRecord::fromBytes(bytes);
    return 0;
}

int LessonFile::write(long long recordNumber, const LessonRecord& record, Durability durability)
{
    if (recordNumber < 1)
        return EINVAL;
    const auto& bytes = record.bytes();
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(m_fd, bytes.data() + done, bytes.size() - done,
                                   recordOffset(recordNumber) + off_t(done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += size_t(n);
    }
    return durability == Durability::Flushed ? flush() : 0;
}

std::optional<long long> LessonFile::recordCount(int& error) const
{
    struct stat info {};
    if (::fstat(m_fd, &info) != 0) {
        error = errno;
        return std::nullopt;
    }
    error = 0;
    return static_cast<long long>(info.st_size) / kRecordLength;
}

int LessonFile::truncateToRecords(long long records)
{
    while (::ftruncate(m_fd, off_t(records) * kRecordLength) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

int LessonFile::flush()
{
    while (::fdatasync(m_fd) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

} // namespace lesson
