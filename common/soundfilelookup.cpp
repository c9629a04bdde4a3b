#include "common/soundfilelookup.h"

#include <QDir>
#include <QFileInfo>

namespace lesson {
namespace {

bool hasDrivePrefix(const QString& name)
{
    return name.size() >= 2 && name[1] == QLatin1Char(':') && name[0].isLetter();
}

// One path component in a folder: exactly if it is there, otherwise the first entry (in name
// order) whose name differs in letter case alone.
std::optional<QString> findEntry(const QDir& folder, const QString& entry)
{
    if (QFileInfo::exists(folder.filePath(entry)))
        return folder.filePath(entry);
    const QStringList names =
        folder.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& candidate : names) {
        if (candidate.compare(entry, Qt::CaseInsensitive) == 0)
            return folder.filePath(candidate);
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
        const auto entry = findEntry(QDir(found), part);
        if (!entry)
            return std::nullopt;
        found = *entry;
    }
    return found;
}

} // namespace lesson
