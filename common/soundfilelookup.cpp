#include "common/soundfilelookup.h"

#include "common/filename.h"
#include "common/nameondisk.h"

#include <algorithm>
#include <sys/stat.h>

namespace lesson {
namespace {

bool hasDrivePrefix(const QString& name)
{
    return name.size() >= 2 && name[1] == QLatin1Char(':') && name[0].isLetter();
}

QString inFolder(const QString& folder, const QString& entry)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + entry : folder + QLatin1Char('/') + entry;
}

bool exists(const QString& path)
{
    struct stat info {};
    return ::stat(lesson::pathBytes(path).constData(), &info) == 0;
}

// One path component in a folder: exactly if it is there, otherwise the first entry (in name
// order) whose name differs in letter case alone. Through the names' bytes, so that a folder
// whose name is not UTF-8 is searched as well.
std::optional<QString> findEntry(const QString& folder, const QString& entry)
{
    if (exists(inFolder(folder, entry)))
        return inFolder(folder, entry);
    QStringList names = folderEntries(folder);
    std::sort(names.begin(), names.end());
    for (const QString& candidate : names) {
        if (candidate.compare(entry, Qt::CaseInsensitive) == 0)
            return inFolder(folder, candidate);
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> locateSoundFile(const QString& name, const QString& lessonFolder)
{
    QString path = name.trimmed();
    const bool windowsStyle = path.contains(QLatin1Char('\\')) || hasDrivePrefix(path);
    if (hasDrivePrefix(path))
        path = path.mid(2);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));

    QString found;
    if (!windowsStyle && path.startsWith(QLatin1Char('/'))) {
        found = QStringLiteral("/");
    } else {
        // A Windows path from the root of its drive is taken from the lesson's folder as well.
        while (path.startsWith(QLatin1Char('/')))
            path.remove(0, 1);
        if (lessonFolder.isEmpty())
            return std::nullopt;
        found = lessonFolder;
    }
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return std::nullopt;

    for (const QString& part : parts) {
        const auto entry = findEntry(found, part);
        if (!entry)
            return std::nullopt;
        found = *entry;
    }
    return found;
}

bool namesSoundFile(const QString& name, const QString& lessonFolder)
{
    const auto path = locateSoundFile(name, lessonFolder);
    struct stat info {};
    return path && ::stat(lesson::pathBytes(*path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace lesson
