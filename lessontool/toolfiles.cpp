#include "lessontool/toolfiles.h"

#include "common/filename.h"
#include "common/fileops.h"
#include "common/lessoncheck.h"
#include "common/lessonfile.h"
#include "common/terminaltext.h"
#include "lessontool/quizlesson.h"
#include "lessontool/texts.h"

#include <QFileDevice>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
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

int writeOutput(lesson::FileOps& ops, const QString& path, const QByteArray& bytes, bool replace,
                QTextStream& err)
{
    const int error = lesson::writeWhole(ops, path, bytes, replace);
    const QString program = QStringLiteral("quizlesson: ");
    switch (error) {
    case 0:
        return kExitOk;
    case lesson::kFolderNotFlushed:
        writeLine(err, program + texts::writtenNotFlushed(path));
        return kExitNotDurable;
    case EEXIST:
        if (!replace) {
            writeLine(err, program + texts::fileExists(path));
            return kExitRefused;
        }
        break;
    default:
        break;
    }
    writeLine(err, program + texts::cannotBeWritten(path, lesson::errorText(error)));
    return kExitRefused;
}

void writeLine(QTextStream& to, const QString& line)
{
    to << common::terminalText(line) << '\n';
}

void writeProblem(QTextStream& to, const QString& path, const lesson::LessonProblem& problem)
{
    to << lesson::problemLine(common::terminalText(path), problem) << '\n';
}

bool writesToTerminal(const QTextStream& stream)
{
    const auto* file = qobject_cast<const QFileDevice*>(stream.device());
    return file && ::isatty(file->handle()) == 1;
}

} // namespace lessontool
