#include "tests/support/failingfileops.h"

#include <cerrno>
#include <fcntl.h>

namespace support {

std::vector<FailingFileOps::Call> FailingFileOps::allCalls()
{
    std::vector<Call> all;
    for (int call = int(Call::Open); call <= int(Call::Realpath); ++call)
        all.push_back(Call(call));
    return all;
}

int FailingFileOps::calls(Call call) const
{
    const auto found = m_calls.find(call);
    return found == m_calls.end() ? 0 : found->second;
}

bool FailingFileOps::fails(Call call, int descriptor)
{
    if (const auto before = m_before.find(call); before != m_before.end()) {
        const std::function<void()> action = std::move(before->second);
        m_before.erase(before);
        action();
    }
    const int made = ++m_calls[call];
    m_log.push_back({call, descriptor});
    const auto fault = m_faults.find(call);
    if (fault == m_faults.end() || made < fault->second.nth ||
        made - fault->second.nth >= fault->second.times)
        return false;
    errno = fault->second.error;
    return true;
}

int FailingFileOps::open(const char* path, int flags, mode_t mode)
{
    if (fails(Call::Open, -1))
        return -1;
    if (m_refuseUnnamed && (flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return m_real.open(path, flags, mode);
}

int FailingFileOps::openat(int folder, const char* name, int flags, mode_t mode)
{
    return fails(Call::Openat, folder) ? -1 : m_real.openat(folder, name, flags, mode);
}

int FailingFileOps::close(int fd)
{
    // Linux releases the descriptor whatever close reports.
    const bool failing = fails(Call::Close, fd);
    const int error = errno;
    const int result = m_real.close(fd);
    if (!failing)
        return result;
    errno = error;
    return -1;
}

ssize_t FailingFileOps::pread(int fd, void* into, size_t count, off_t offset)
{
    return fails(Call::Pread, fd) ? -1 : m_real.pread(fd, into, count, offset);
}

ssize_t FailingFileOps::pwrite(int fd, const void* from, size_t count, off_t offset)
{
    if (!fails(Call::Pwrite, fd))
        return m_real.pwrite(fd, from, count, offset);
    if (m_tearWrites) {
        const int error = errno;
        m_real.pwrite(fd, from, count / 2, offset);
        errno = error;
    }
    return -1;
}

ssize_t FailingFileOps::copyFileRange(int fromFd, off_t* fromOffset, int toFd, off_t* toOffset, size_t count)
{
    return fails(Call::CopyFileRange, toFd) ? -1
                                            : m_real.copyFileRange(fromFd, fromOffset, toFd, toOffset, count);
}

int FailingFileOps::fdatasync(int fd)
{
    return fails(Call::Fdatasync, fd) ? -1 : m_real.fdatasync(fd);
}

int FailingFileOps::fsync(int fd)
{
    return fails(Call::Fsync, fd) ? -1 : m_real.fsync(fd);
}

int FailingFileOps::ftruncate(int fd, off_t length)
{
    return fails(Call::Ftruncate, fd) ? -1 : m_real.ftruncate(fd, length);
}

int FailingFileOps::stat(const char* path, struct stat* info)
{
    return fails(Call::Stat, -1) ? -1 : m_real.stat(path, info);
}

int FailingFileOps::fstat(int fd, struct stat* info)
{
    return fails(Call::Fstat, fd) ? -1 : m_real.fstat(fd, info);
}

int FailingFileOps::fstatat(int folder, const char* name, struct stat* info, int flags)
{
    return fails(Call::Fstatat, folder) ? -1 : m_real.fstatat(folder, name, info, flags);
}

int FailingFileOps::fchown(int fd, uid_t owner, gid_t group)
{
    return fails(Call::Fchown, fd) ? -1 : m_real.fchown(fd, owner, group);
}

int FailingFileOps::fchmod(int fd, mode_t mode)
{
    return fails(Call::Fchmod, fd) ? -1 : m_real.fchmod(fd, mode);
}

int FailingFileOps::fcntl(int fd, int command, int argument)
{
    return fails(Call::Fcntl, fd) ? -1 : m_real.fcntl(fd, command, argument);
}

int FailingFileOps::flock(int fd, int operation)
{
    return fails(Call::Flock, fd) ? -1 : m_real.flock(fd, operation);
}

int FailingFileOps::rename(const char* from, const char* to)
{
    return fails(Call::Rename, -1) ? -1 : m_real.rename(from, to);
}

int FailingFileOps::unlink(const char* path)
{
    return fails(Call::Unlink, -1) ? -1 : m_real.unlink(path);
}

int FailingFileOps::mkdir(const char* path, mode_t mode)
{
    return fails(Call::Mkdir, -1) ? -1 : m_real.mkdir(path, mode);
}

int FailingFileOps::unlinkat(int folder, const char* name, int flags)
{
    return fails(Call::Unlinkat, folder) ? -1 : m_real.unlinkat(folder, name, flags);
}

int FailingFileOps::linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags)
{
    return fails(Call::Linkat, -1) ? -1 : m_real.linkat(fromFolder, from, toFolder, to, flags);
}

ssize_t FailingFileOps::getdents(int folder, void* into, size_t count)
{
    return fails(Call::Getdents, folder) ? -1 : m_real.getdents(folder, into, count);
}

char* FailingFileOps::realpath(const char* path, char* resolved)
{
    return fails(Call::Realpath, -1) ? nullptr : m_real.realpath(path, resolved);
}

std::string nameOf(FailingFileOps::Call call)
{
    using Call = FailingFileOps::Call;
    switch (call) {
    case Call::Open:
        return "open";
    case Call::Openat:
        return "openat";
    case Call::Close:
        return "close";
    case Call::Pread:
        return "pread";
    case Call::Pwrite:
        return "pwrite";
    case Call::CopyFileRange:
        return "copy_file_range";
    case Call::Fdatasync:
        return "fdatasync";
    case Call::Fsync:
        return "fsync";
    case Call::Ftruncate:
        return "ftruncate";
    case Call::Stat:
        return "stat";
    case Call::Fstat:
        return "fstat";
    case Call::Fstatat:
        return "fstatat";
    case Call::Fchown:
        return "fchown";
    case Call::Fchmod:
        return "fchmod";
    case Call::Fcntl:
        return "fcntl";
    case Call::Flock:
        return "flock";
    case Call::Rename:
        return "rename";
    case Call::Unlink:
        return "unlink";
    case Call::Mkdir:
        return "mkdir";
    case Call::Unlinkat:
        return "unlinkat";
    case Call::Linkat:
        return "linkat";
    case Call::Getdents:
        return "getdents";
    case Call::Realpath:
        return "realpath";
    }
    return "call " + std::to_string(int(call));
}

void PrintTo(FailingFileOps::Call call, std::ostream* out)
{
    *out << nameOf(call);
}

} // namespace support
