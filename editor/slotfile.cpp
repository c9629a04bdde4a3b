#include "editor/slotfile.h"

#include "common/filename.h"
#include "common/lessonrecord.h"
#include "common/soundfilelookup.h"
#include "common/soundfolder.h"

#include <QRegularExpression>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace editor {
namespace {

using namespace lesson;

// A name of the sound folder itself, never one that climbs out of it.
bool ownName(const QString& slotText, const QString& folderName)
{
    static const QRegularExpression plainFile(QStringLiteral("^[A-Za-z0-9]+\\.[Ww][Aa][Vv]$"));
    const QString prefix = folderName + QLatin1Char('\\');
    return slotText.startsWith(prefix, Qt::CaseInsensitive) &&
           plainFile.match(slotText.mid(prefix.size())).hasMatch();
}

int writeAll(int fd, const QByteArray& bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        written += n;
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

} // namespace

std::optional<SlotFile> slotFile(const QString& lessonPath, int question, int slot, const QString& slotText)
{
    const QString lessonFolder = folderOf(lessonPath);
    const QString folderName = soundFolderName(lessonPath);
    const QString folder = lessonFolder + QLatin1Char('/') + folderName;
    if (ownName(slotText, folderName)) {
        const QString file = slotText.mid(folderName.size() + 1);
        return SlotFile{
            locateSoundFile(slotText, lessonFolder).value_or(folder + QLatin1Char('/') + file.toLower()),
            slotText};
    }
    QStringList stems{
        slot == 0
            ? QStringLiteral("%1").arg(question, 2, 10, QLatin1Char('0'))
            : QStringLiteral("%1%2").arg(question, 2, 10, QLatin1Char('0')).arg(QChar(u'a' + slot - 1))};
    // Beginning with a letter, so as not to take a later question's own name.
    const QString digits = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyz");
    for (const QChar first : digits.mid(10)) {
        for (const QChar second : digits)
            stems << QString(first) + second;
    }
    for (const QString& stem : stems) {
        const QString name =
            folderName.toUpper() + QLatin1Char('\\') + stem.toUpper() + QStringLiteral(".WAV");
        if (name.size() <= kTextSlotWidth && !locateSoundFile(name, lessonFolder))
            return SlotFile{folder + QLatin1Char('/') + stem + QStringLiteral(".wav"), name};
    }
    return std::nullopt;
}

int writeSlotFile(const QString& path, const QByteArray& bytes)
{
    if (const int error = makeSoundFolder(folderOf(path)); error != 0)
        return error;
    const QByteArray target = pathBytes(path);
    const QByteArray partial = target + ".part";
    const int fd = ::open(partial.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        return errno;
    int error = writeAll(fd, bytes);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(partial.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(partial.constData());
    return error;
}

} // namespace editor
