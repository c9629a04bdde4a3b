#pragma once

#include <QByteArray>
#include <QString>

#include <cerrno>
#include <cstddef>
#include <sys/stat.h>
#include <sys/types.h>

namespace lesson {

// Reading a record that lies wholly or partly past the end of the file: not an errno value.
inline constexpr int kPastEndOfFile = -1;
// The lesson's name no longer leads to the file that is open (another program replaced or moved
// it): not an errno value either.
inline constexpr int kNotAtItsName = -2;
// writeWhole's new file has taken the name, but the folder could not be flushed, so a power cut may
// yet bring the old file back: not an errno value.
inline constexpr int kFolderNotFlushed = -3;

// The system calls lesson files and their folders are read and written with, behind one
// interface, so that a test can make any of them fail as a broken or full device would, and see
// in which order they came. Each behaves as the POSIX call of its name: -1 (or a count) with errno
// set.
class FileOps {
public:
    virtual ~FileOps() = default;
    virtual int open(const char* path, int flags, mode_t mode) = 0;
    virtual int openat(int folder, const char* name, int flags, mode_t mode) = 0;
    virtual int close(int fd) = 0;
    virtual ssize_t pread(int fd, void* into, size_t count, off_t offset) = 0;
    virtual ssize_t pwrite(int fd, const void* from, size_t count, off_t offset) = 0;
    virtual ssize_t copyFileRange(int fromFd, off_t* fromOffset, int toFd, off_t* toOffset, size_t count) = 0;
    virtual int fdatasync(int fd) = 0;
    // For a folder, whose renames fdatasync need not make durable.
    virtual int fsync(int fd) = 0;
    virtual int ftruncate(int fd, off_t length) = 0;
    virtual int stat(const char* path, struct stat* info) = 0;
    virtual int fstat(int fd, struct stat* info) = 0;
    virtual int fstatat(int folder, const char* name, struct stat* info, int flags) = 0;
    virtual int fchown(int fd, uid_t owner, gid_t group) = 0;
    virtual int fchmod(int fd, mode_t mode) = 0;
    // F_GETFL and F_SETFL: the file status flags.
    virtual int fcntl(int fd, int command, int argument) = 0;
    virtual int flock(int fd, int operation) = 0;
    virtual int rename(const char* from, const char* to) = 0;
    virtual int unlink(const char* path) = 0;
    virtual int mkdir(const char* path, mode_t mode) = 0;
    virtual int unlinkat(int folder, const char* name, int flags) = 0;
    virtual int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) = 0;
    // The next entries of an open folder as struct dirent64 records: the bytes filled, 0 at the end.
    virtual ssize_t getdents(int folder, void* into, size_t count) = 0;
    // The path with every symbolic link, "." and ".." resolved, into a buffer of PATH_MAX bytes.
    virtual char* realpath(const char* path, char* resolved) = 0;
};

// The real calls. They keep no state, so one serves every file.
FileOps& posixFileOps();

// The loops around the calls, written once: a call that a signal interrupts is made again, a short
// transfer is continued. 0, an errno value, or kPastEndOfFile when the file ends first.
int readFully(FileOps& ops, int fd, char* into, size_t count, off_t offset);
int writeFully(FileOps& ops, int fd, const char* from, size_t count, off_t offset);
// open(2), again when a signal interrupts it: a descriptor, or -1 with errno set.
int openRetrying(FileOps& ops, const char* path, int flags, mode_t mode);

// Makes path hold bytes: written to a new file of a name no other writer has, beside it, flushed,
// renamed over it and the rename flushed with the folder, so that a failure leaves an old file
// whole and no new file behind. A replacement keeps the permissions of the file it replaces. A
// symbolic link stays a link: the file it leads to is the one replaced (ENOENT when it leads
// nowhere). A file with other names (hard links) is not replaced, which would part it from them:
// EMLINK. EEXIST when the file exists and replace is false; kFolderNotFlushed when only the
// folder's flush failed; otherwise 0 or an errno value.
int writeWhole(FileOps& ops, const QString& path, const QByteArray& bytes, bool replace);

// 0, or the errno of a call that returns 0 on success, made again while a signal interrupts it.
template <typename SystemCall> int retryingInterrupts(SystemCall call)
{
    while (call() != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

} // namespace lesson
