#include "tests/support/failingfileops.h"

#include <cerrno>

namespace support {

int FailingFileOps::calls(Call call) const
{
    const auto found = m_calls.find(call);
    return found == m_calls.end() ? 0 : found->second;
}

bool FailingFileOps::fails(Call call, int descriptor)
{
    const int made = ++m_calls[call];
    m_log.push_back({call, descriptor});
    const auto fault = m_faults.find(call);
    if (fault == m_faults.end() || made < fault->second.nth ||
        made >= fault->second.nth + fault->second.times)
        return false;
    errno = fault->second.error;
    return true;
}

int FailingFileOps::open(const char* path, int flags, mode_t mode)
{
    return fails(Call::Open, -1) ? -1 : m_real.open(path, flags, mode);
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

int FailingFileOps::fstat(int fd, struct stat* info)
{
    return fails(Call::Fstat, fd) ? -1 : m_real.fstat(fd, info);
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

int FailingFileOps::linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags)
{
    return fails(Call::Linkat, -1) ? -1 : m_real.linkat(fromFolder, from, toFolder, to, flags);
}

} // namespace support
