/*
 * Finds the names on disk behind a path whose text may have lost or changed some bytes. nameOnDisk
 * walks an absolute path from the root and lists a folder only where a part does not exist as
 * given. Names pass through pathBytes and pathFromBytes on the way to and from the system calls.
 */
#include "common/nameondisk.h"

#include "common/codepage.h"
#include "common/filename.h"

#include <QFile>

#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace lesson {
namespace {

bool exists(const QString& path)
{
    struct stat info {};
    // lstat does not follow a link, so a symbolic link whose target is gone still counts as an
    // existing name.
    return ::lstat(pathBytes(path).constData(), &info) == 0;
}

} // namespace

QStringList folderEntries(const QString& folder)
{
    QStringList names;
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::opendir(pathBytes(folder).constData()), ::closedir);
    if (!entries)
        return names;
    while (const dirent* entry = ::readdir(entries.get())) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << pathFromBytes(name);
    }
    return names;
}

QString nameOnDisk(const QString& path)
{
    // The walk below starts at the root, so a relative path is returned as it came.
    if (!path.startsWith(QLatin1Char('/')) || exists(path))
        return path;
    QString found;
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QString folder = found.isEmpty() ? QStringLiteral("/") : found;
        QString next = found + QLatin1Char('/') + part;
        if (!exists(next)) {
            QStringList matches;
            for (const QString& entry : folderEntries(folder)) {
                const QByteArray bytes = pathBytes(entry);
                // For an entry with the single byte 0xE9, the first test matches a part holding
                // U+FFFD, the second a part holding "é".
                if (QFile::decodeName(bytes) == part || fromCodePage(bytes) == part)
                    matches << entry;
            }
            // Gives back the original path, dropping even the parts already matched.
            if (matches.size() > 1)
                return path;
            if (matches.size() == 1)
                next = found + QLatin1Char('/') + matches.front();
        }
        // A part without a match is kept, and the parts after it are then looked for under a
        // folder that cannot be listed, so they stay as given too.
        found = next;
    }
    return found;
}

} // namespace lesson
