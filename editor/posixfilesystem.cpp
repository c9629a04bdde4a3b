#include "editor/posixfilesystem.h"

#include "common/filename.h"
#include "editor/replacementfiles.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using lesson::kRecordLength;
using lesson::LessonFile;
using lesson::recordOffset;

namespace editor {
namespace {

// The C library cannot take an empty name or one with a NUL character in it.
bool usableName(const QString& path)
{
    return !path.isEmpty() && !path.contains(QChar(0));
}

int statError(const QString& path, struct stat& info)
{
    return ::stat(lesson::pathBytes(path).constData(), &info) == 0 ? 0 : errno;
}

constexpr off_t kPageSize = 4096;

// copy_file_range is not there on every kernel and file system, nor for ranges in the same file.
bool copyRangeUnsupported(int error)
{
    return error == EXDEV || error == ENOSYS || error == EOPNOTSUPP || error == EINVAL;
}

int copyThroughBuffer(const LessonFile& from, off_t in, LessonFile& to, off_t out, long long remaining)
{
    // At most 1 MB, front to back: the editor's memory does not grow with the lesson.
    std::vector<char> buffer(size_t(std::clamp<long long>(remaining, 1, 1024 * 1024)));
    while (remaining > 0) {
        const size_t chunk = size_t(std::min<long long>(remaining, (long long)buffer.size()));
        int error = lesson::readFully(from.ops(), from.descriptor(), buffer.data(), chunk, in);
        if (error == 0)
            error = lesson::writeFully(to.ops(), to.descriptor(), buffer.data(), chunk, out);
        if (error != 0)
            return error;
        in += off_t(chunk);
        out += off_t(chunk);
        remaining -= (long long)chunk;
    }
    return 0;
}

// Older kernels and some file systems cannot make a file without a name.
bool unnamedFilesUnsupported(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

} // namespace

common::Result<bool> PosixFileSystem::lookUp(const QString& path)
{
    if (!usableName(path))
        return common::Failure{EINVAL};
    struct stat info {};
    const int error = statError(path, info);
    if (error == 0)
        return true;
    if (error != ENOENT)
        return common::Failure{error};
    // A missing file is only missing when its folder is there; otherwise the path is wrong.
    const int folderError = statError(QFileInfo(path).absolutePath(), info);
    if (folderError != 0)
        return common::Failure{folderError};
    if (!S_ISDIR(info.st_mode))
        return common::Failure{ENOTDIR};
    return false;
}

common::Result<LessonFile> PosixFileSystem::open(const QString& path)
{
    if (!usableName(path))
        return common::Failure{EINVAL};
    return LessonFile::open(path, LessonFile::Access::ReadWrite, LessonFile::IfMissing::Create, m_ops);
}

int PosixFileSystem::copyRecords(const LessonFile& from, long long first, long long count, LessonFile& to,
                                 long long at)
{
    off_t in = recordOffset(first);
    off_t out = recordOffset(at);
    long long remaining = count * kRecordLength;
    // In the kernel: no copy through our memory, and a clone where the file system offers it; but
    // only between offsets equally placed within a page, since the kernel copies any other ranges
    // piece by piece, slower than our buffer does.
    if (from.descriptor() != to.descriptor() && in % kPageSize == out % kPageSize) {
        while (remaining > 0) {
            const size_t chunk = size_t(std::min<long long>(remaining, 1LL << 30));
            const ssize_t n = from.ops().copyFileRange(from.descriptor(), &in, to.descriptor(), &out, chunk);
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
    return copyThroughBuffer(from, in, to, out, remaining);
}

common::Result<Replacement> PosixFileSystem::createReplacement(const LessonFile& like, const QString& folder)
{
    struct stat info {};
    if (like.ops().fstat(like.descriptor(), &info) != 0)
        return common::Failure{errno};
    if (info.st_nlink > 1)
        return common::Failure{EMLINK};
    removeLeftoverReplacements(folder);
    std::optional<Replacement> made;
    if (m_replacements == Replacements::UnnamedWherePossible) {
        common::Result<LessonFile> unnamed = LessonFile::createUnnamed(folder, like.ops());
        if (unnamed)
            made = Replacement{std::move(*unnamed), QString()};
        else if (!unnamedFilesUnsupported(unnamed.error()))
            return common::Failure{unnamed.error()};
    }
    if (!made) {
        common::Result<Replacement> named = createNamedReplacement(folder, like.ops());
        if (!named)
            return named;
        made = std::move(*named);
    }
    // The owner first: changing it clears the set-user and set-group bits that the mode may hold.
    const int fd = made->file.descriptor();
    const bool ownerKept = (info.st_uid == ::geteuid() && info.st_gid == ::getegid()) ||
                           ::fchown(fd, info.st_uid, info.st_gid) == 0;
    if (!ownerKept || ::fchmod(fd, info.st_mode & 07777) != 0) {
        const int error = ownerKept ? errno : EPERM;
        discard(*made);
        return common::Failure{error};
    }
    return std::move(*made);
}

int PosixFileSystem::replace(Replacement& replacement, const QString& path)
{
    if (replacement.name.isEmpty()) {
        common::Result<QString> name =
            linkUnnamedReplacement(replacement.file, QFileInfo(path).absolutePath());
        if (!name)
            return name.error();
        replacement.name = *name;
    }
    if (replacement.file.ops().rename(lesson::pathBytes(replacement.name).constData(),
                                      lesson::pathBytes(path).constData()) != 0)
        return errno;
    replacement.name.clear();
    return 0;
}

int PosixFileSystem::flushFolder(const QString& path)
{
    const int folder = m_ops.open(lesson::pathBytes(QFileInfo(path).absolutePath()).constData(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (folder < 0)
        return errno;
    const int error = m_ops.fsync(folder) == 0 ? 0 : errno;
    ::close(folder);
    return error;
}

void PosixFileSystem::discard(Replacement& replacement)
{
    // The name was made exclusively for this file, so it is ours to remove.
    if (!replacement.name.isEmpty())
        m_ops.unlink(lesson::pathBytes(replacement.name).constData());
    replacement.name.clear();
}

int PosixFileSystem::remove(const QString& path)
{
    return m_ops.unlink(lesson::pathBytes(path).constData()) == 0 ? 0 : errno;
}

} // namespace editor
