#include "history/lessondigest.h"

#include "common/filename.h"

#include <QCryptographicHash>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace history {

QString lessonSha256(const QString& path)
{
    // Only a regular file is read, as the runner's loader reads it: never a pipe or a device.
    const int fd = ::open(lesson::pathBytes(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return {};
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return {};
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    std::array<char, 65536> buffer{};
    ssize_t got = 0;
    while ((got = ::read(fd, buffer.data(), buffer.size())) != 0) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            return {};
        }
        hash.addData(QByteArrayView(buffer.data(), got));
    }
    ::close(fd);
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace history
