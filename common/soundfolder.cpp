/*
 * Derives a lesson's sound folder name and the slot text that points into it, and creates the
 * folder. The name may take 13 characters, because a slot of 20 must also hold a backslash, two
 * digits and ".WAV". Names that do not fit or hold other characters are shortened and told apart
 * by a hash.
 */
#include "common/soundfolder.h"

#include "common/filename.h"

#include <sys/stat.h>

#include <cerrno>

namespace lesson {
namespace {

bool plainName(const QString& name)
{
    if (name.isEmpty() || name.size() > kLongestSoundFolderName)
        return false;
    for (const QChar c : name) {
        // isDigit() also accepts digits of other scripts, which the 0x7f test then turns down.
        if (!(c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'-' ||
              c == u'_') ||
            c.unicode() > 0x7f)
            return false;
    }
    return true;
}

// FNV-1a: stable across runs and builds, which a folder's name must be.
quint32 nameHash(const QByteArray& bytes)
{
    quint32 hash = 2166136261u;
    for (const char c : bytes)
        hash = (hash ^ quint8(c)) * 16777619u;
    return hash;
}

} // namespace

QString soundFolderName(const QString& lessonPath)
{
    const QString fileName = lessonPath.section(QLatin1Char('/'), -1);
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A dot in first place starts no extension: ".abc" keeps its whole name, while "a.b.txt"
    // becomes "a.b".
    const QString base = dot > 0 ? fileName.left(dot) : fileName;
    if (plainName(base))
        return base.toLower();
    QString kept;
    for (const QChar c : base) {
        // Five places are held back for '~' and four hex digits, so at most 8 characters are kept
        // and the whole comes to 13.
        if (kept.size() < kLongestSoundFolderName - 5 && c.unicode() < 0x80 && c.isLetterOrNumber())
            kept += c.toLower();
    }
    // The hash covers the full base name, including what was cut or left out; its low 16 bits are
    // padded to four digits.
    return kept + QLatin1Char('~') +
           QStringLiteral("%1").arg(nameHash(pathBytes(base)) & 0xffff, 4, 16, QLatin1Char('0'));
}

QString soundSlotName(const QString& folderName, int question)
{
    return QStringLiteral("%1\\%2.WAV").arg(folderName.toUpper()).arg(question, 2, 10, QLatin1Char('0'));
}

int makeSoundFolder(const QString& folder)
{
    if (::mkdir(pathBytes(folder).constData(), 0777) == 0)
        return 0;
    struct stat existing {};
    if (errno == EEXIST && ::stat(pathBytes(folder).constData(), &existing) == 0 && S_ISDIR(existing.st_mode))
        return 0;
    // EEXIST still standing means that stat found something other than a folder; if stat itself
    // failed, errno now holds its reason.
    return errno == EEXIST ? ENOTDIR : errno;
}

} // namespace lesson
