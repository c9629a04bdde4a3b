#include "lessontool/toolfiles.h"

#include "common/filename.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lessontool {
namespace {

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    // Closes it now, with the error close reports.
    int close()
    {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

int writeAll(int fd, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        done += n;
    }
    return 0;
}

} // namespace

common::Result<QByteArray> readAtMost(const QString& path, qsizetype limit)
{
    Descriptor file(::open(lesson::pathBytes(path).constData(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        return common::Failure{errno};
    // Read until the end or one byte past the limit, whatever the size says: a pipe or a device
    // says 0.
    constexpr qsizetype kChunk = 1 << 16;
    QByteArray bytes;
    while (bytes.size() <= limit) {
        const qsizetype before = bytes.size();
        const qsizetype wanted = std::min(kChunk, limit + 1 - before);
        bytes.resize(before + wanted);
        const ssize_t n = ::read(file.get(), bytes.data() + before, size_t(wanted));
        if (n < 0 && errno == EINTR) {
            bytes.resize(before);
            continue;
        }
        if (n < 0)
            return common::Failure{errno};
        bytes.resize(before + n);
        if (n == 0)
            break;
    }
    return bytes;
}

int writeWhole(const QString& path, const QByteArray& bytes, bool replace)
{
    const QByteArray name = lesson::pathBytes(path);
    struct stat existing {};
    const bool exists = ::stat(name.constData(), &existing) == 0;
    if (exists && !replace)
        return EEXIST;
    // Beside the file, so that the rename stays on one file system. A new file gets what the
    // umask allows, a replacement the permissions of the file it replaces.
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = name + ".new-" + QByteArray::number(::getpid()) + '-' + QByteArray::number(attempt);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return errno;
    }
    Descriptor file(fd);
    int error = exists && ::fchmod(file.get(), existing.st_mode & 07777) != 0 ? errno : 0;
    if (error == 0)
        error = writeAll(file.get(), bytes);
    if (error == 0 && ::fsync(file.get()) != 0)
        error = errno;
    if (const int closed = file.close(); error == 0)
        error = closed;
    if (error == 0 && ::rename(temporary.constData(), name.constData()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(temporary.constData());
    return error;
}

} // namespace lessontool
