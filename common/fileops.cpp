#include "common/fileops.h"

#include "common/filename.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lesson {
namespace {

class PosixFileOps final : public FileOps {
public:
    int open(const char* path, int flags, mode_t mode) override { return ::open(path, flags, mode); }
    int openat(int folder, const char* name, int flags, mode_t mode) override
    {
        return ::openat(folder, name, flags, mode);
    }
    int close(int fd) override { return ::close(fd); }
    ssize_t pread(int fd, void* into, size_t count, off_t offset) override
    {
        return ::pread(fd, into, count, offset);
    }
    ssize_t pwrite(int fd, const void* from, size_t count, off_t offset) override
    {
        return ::pwrite(fd, from, count, offset);
    }
    ssize_t copyFileRange(int fromFd, off_t* fromOffset, int toFd, off_t* toOffset, size_t count) override
    {
        return ::copy_file_range(fromFd, fromOffset, toFd, toOffset, count, 0);
    }
    int fdatasync(int fd) override { return ::fdatasync(fd); }
    int fsync(int fd) override { return ::fsync(fd); }
    int ftruncate(int fd, off_t length) override { return ::ftruncate(fd, length); }
    int stat(const char* path, struct stat* info) override { return ::stat(path, info); }
    int fstat(int fd, struct stat* info) override { return ::fstat(fd, info); }
    int fstatat(int folder, const char* name, struct stat* info, int flags) override
    {
        return ::fstatat(folder, name, info, flags);
    }
    int fchown(int fd, uid_t owner, gid_t group) override { return ::fchown(fd, owner, group); }
    int fchmod(int fd, mode_t mode) override { return ::fchmod(fd, mode); }
    int fcntl(int fd, int command, int argument) override { return ::fcntl(fd, command, argument); }
    int flock(int fd, int operation) override { return ::flock(fd, operation); }
    int rename(const char* from, const char* to) override { return ::rename(from, to); }
    int unlink(const char* path) override { return ::unlink(path); }
    int mkdir(const char* path, mode_t mode) override { return ::mkdir(path, mode); }
    int unlinkat(int folder, const char* name, int flags) override { return ::unlinkat(folder, name, flags); }
    int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) override
    {
        return ::linkat(fromFolder, from, toFolder, to, flags);
    }
    ssize_t getdents(int folder, void* into, size_t count) override
    {
        return ::getdents64(folder, into, count);
    }
    char* realpath(const char* path, char* resolved) override { return ::realpath(path, resolved); }
};

} // namespace

FileOps& posixFileOps()
{
    static PosixFileOps ops;
    return ops;
}

int readFully(FileOps& ops, int fd, char* into, size_t count, off_t offset)
{
    size_t done = 0;
    while (done < count) {
        const ssize_t n = ops.pread(fd, into + done, count - done, offset + off_t(done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return kPastEndOfFile;
        done += size_t(n);
    }
    return 0;
}

int writeFully(FileOps& ops, int fd, const char* from, size_t count, off_t offset)
{
    size_t done = 0;
    while (done < count) {
        const ssize_t n = ops.pwrite(fd, from + done, count - done, offset + off_t(done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A device that takes nothing would keep this loop going for ever.
        if (n == 0)
            return EIO;
        done += size_t(n);
    }
    return 0;
}

int openRetrying(FileOps& ops, const char* path, int flags, mode_t mode)
{
    int fd;
    do {
        fd = ops.open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int writeWhole(FileOps& ops, const QString& path, const QByteArray& bytes, bool replace)
{
    QByteArray name = pathBytes(path);
    struct stat existing {};
    const bool exists = ops.stat(name.constData(), &existing) == 0;
    if (exists && !replace)
        return EEXIST;
    if (exists && existing.st_nlink > 1)
        return EMLINK;
    struct stat named {};
    if (ops.fstatat(AT_FDCWD, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(named.st_mode)) {
        if (!exists)
            return ENOENT;
        std::array<char, PATH_MAX> resolved{};
        if (!ops.realpath(name.constData(), resolved.data()))
            return errno;
        name = QByteArray(resolved.data());
    }
    // Beside the file, so that the rename stays on one file system; made exclusively, so that
    // another writer of the same file, or whatever an earlier one left at a name, is never
    // written through. A new file gets what the umask allows.
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = name + ".new-" + QByteArray::number(::getpid()) + '-' + QByteArray::number(attempt);
        fd = openRetrying(ops, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return errno;
    }
    int error = exists && ops.fchmod(fd, existing.st_mode & 07777) != 0 ? errno : 0;
    if (error == 0)
        error = writeFully(ops, fd, bytes.constData(), size_t(bytes.size()), 0);
    if (error == 0)
        error = retryingInterrupts([&] { return ops.fsync(fd); });
    if (ops.close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0)
        error = retryingInterrupts([&] { return ops.rename(temporary.constData(), name.constData()); });
    if (error != 0) {
        ops.unlink(temporary.constData());
        return error;
    }
    const int folder = openRetrying(ops, pathBytes(folderOf(pathFromBytes(name))).constData(),
                                    O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (folder < 0)
        return kFolderNotFlushed;
    error = retryingInterrupts([&] { return ops.fsync(folder); });
    ops.close(folder);
    return error == 0 ? 0 : kFolderNotFlushed;
}

} // namespace lesson
