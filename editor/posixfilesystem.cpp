#include "posixfilesystem.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using lesson::kRecordLength;
using lesson::LessonFile;

namespace editor {
namespace {

// The C library cannot take an empty name or one with a NUL character in it.
bool usableName(const QString& path)
{
    return !path.isEmpty() && !path.contains(QChar(0));
}

off_t recordOffset(long long recordNumber)
{
    return off_t(recordNumber - 1) * kRecordLength;
}

int statError(const QString& path, struct stat& info)
{
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? 0 : errno;
}

// copy_file_range is not there on every kernel and file system, nor for ranges in the same file.
bool copyRangeUnsupported(int error)
{
    return error == EXDEV || error == ENOSYS || error == EOPNOTSUPP || error == EINVAL;
}

int copyThroughBuffer(int from, off_t& in, int to, off_t& out, long long remaining)
{
    // A fixed buffer, front to back: the editor's memory does not grow with the lesson.
    std::vector<char> buffer(256 * 1024);
    while (remaining > 0) {
        const size_t wanted = size_t(std::min<long long>(remaining, (long long)buffer.size()));
        const ssize_t got = ::pread(from, buffer.data(), wanted, in);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (got == 0)
            return lesson::kPastEndOfFile;
        ssize_t put = 0;
        while (put < got) {
            const ssize_t n = ::pwrite(to, buffer.data() + put, size_t(got - put), out + put);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            put += n;
        }
        in += got;
        out += got;
        remaining -= got;
    }
    return 0;
}

} // namespace

int PosixFileSystem::lookUp(const QString& path, bool& exists)
{
    if (!usableName(path))
        return EINVAL;
    struct stat info {};
    const int error = statError(path, info);
    if (error == 0) {
        exists = true;
        return 0;
    }
    if (error != ENOENT)
        return error;
    // A missing file is only missing when its folder is there; otherwise the path is wrong.
    const int folderError = statError(QFileInfo(path).absolutePath(), info);
    if (folderError != 0)
        return folderError;
    if (!S_ISDIR(info.st_mode))
        return ENOTDIR;
    exists = false;
    return 0;
}

std::optional<LessonFile> PosixFileSystem::open(const QString& path, int& error)
{
    if (!usableName(path)) {
        error = EINVAL;
        return std::nullopt;
    }
    return LessonFile::open(path, LessonFile::Access::ReadWrite, true, error);
}

int PosixFileSystem::lock(LessonFile& file)
{
    while (::flock(file.descriptor(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

std::optional<long long> PosixFileSystem::length(const LessonFile& file, int& error)
{
    struct stat info {};
    if (::fstat(file.descriptor(), &info) != 0) {
        error = errno;
        return std::nullopt;
    }
    error = 0;
    return static_cast<long long>(info.st_size);
}

int PosixFileSystem::read(const LessonFile& file, int recordNumber, lesson::LessonRecord& into)
{
    return file.read(recordNumber, into);
}

int PosixFileSystem::write(LessonFile& file, int recordNumber, const lesson::LessonRecord& record)
{
    return file.write(recordNumber, record, LessonFile::Durability::Flushed);
}

int PosixFileSystem::copyRecords(const LessonFile& from, long long first, long long count, LessonFile& to,
                                 long long at)
{
    off_t in = recordOffset(first);
    off_t out = recordOffset(at);
    long long remaining = count * kRecordLength;
    if (from.descriptor() != to.descriptor()) {
        // In the kernel: no copy through our memory, and a clone where the file system offers it.
        while (remaining > 0) {
            const size_t chunk = size_t(std::min<long long>(remaining, 1LL << 30));
            const ssize_t n = ::copy_file_range(from.descriptor(), &in, to.descriptor(), &out, chunk, 0);
            if (n > 0) {
                remaining -= n;
                continue;
            }
            if (n == 0)
                return lesson::kPastEndOfFile;
            if (errno == EINTR)
                continue;
            if (copyRangeUnsupported(errno))
                break;
            return errno;
        }
    }
    return copyThroughBuffer(from.descriptor(), in, to.descriptor(), out, remaining);
}

int PosixFileSystem::flush(LessonFile& file)
{
    return file.flush();
}

int PosixFileSystem::truncate(LessonFile& file, long long records)
{
    return file.truncateToRecords(records);
}

std::optional<LessonFile> PosixFileSystem::createReplacement(const QString& path, const QString& like,
                                                             int& error)
{
    struct stat info {};
    error = statError(like, info);
    if (error != 0)
        return std::nullopt;
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT) {
        error = errno;
        return std::nullopt;
    }
    return LessonFile::createNew(path, info.st_mode & 07777, error);
}

int PosixFileSystem::replace(const QString& from, const QString& to)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return errno;
    // The rename is done once it returns; syncing the folder only makes it survive a power cut, so a
    // failure here must not be taken for a failed rename.
    const int folder = ::open(QFile::encodeName(QFileInfo(to).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return 0;
}

int PosixFileSystem::remove(const QString& path)
{
    return ::unlink(QFile::encodeName(path).constData()) == 0 ? 0 : errno;
}

} // namespace editor
