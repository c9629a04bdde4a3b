#include "history/lessondigest.h"

#include "common/filename.h"

#include <QCryptographicHash>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace history {

QString lessonSha256(lesson::FileOps& ops, const QString& path)
{
    // Only a regular file is read, as the runner's loader reads it: never a pipe or a device.
    const int fd =
        lesson::openRetrying(ops, lesson::pathBytes(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
    if (fd < 0)
        return {};
    struct stat status {};
    if (ops.fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ops.close(fd);
        return {};
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    std::array<char, 65536> buffer{};
    off_t offset = 0;
    ssize_t got = 0;
    while ((got = ops.pread(fd, buffer.data(), buffer.size(), offset)) != 0) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ops.close(fd);
            return {};
        }
        hash.addData(QByteArrayView(buffer.data(), got));
        offset += got;
    }
    ops.close(fd);
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace history
