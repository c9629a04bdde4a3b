#include "common/soundfolder.h"

#include "common/filename.h"
#include "common/fileops.h"
#include "common/nameondisk.h"
#include "common/soundfilelookup.h"

#include <QRegularExpression>

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace lesson {
namespace {

// Marks a sound folder as made for the lesson it names, so that another lesson beside it, even one
// whose name differs in letter case alone, makes a folder of its own.
const QString kMarkName = QStringLiteral(".lesson");
// Variants of a folder's name tried after the first.
constexpr int kVariants = 16;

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

QString lessonBase(const QString& lessonPath)
{
    const QString fileName = lessonPath.section(QLatin1Char('/'), -1);
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? fileName.left(dot) : fileName;
}

// The base's first letters and digits, and four hexadecimal digits of the hash of the base and the
// variant's number.
QString hashedName(const QString& base, int variant)
{
    QString kept;
    for (const QChar c : base) {
        if (kept.size() < kLongestSoundFolderName - 5 && c.unicode() < 0x80 && c.isLetterOrNumber())
            kept += c.toLower();
    }
    QByteArray hashed = pathBytes(base);
    if (variant > 0)
        hashed += '\0' + QByteArray::number(variant);
    return kept + QLatin1Char('~') +
           QStringLiteral("%1").arg(nameHash(hashed) & 0xffff, 4, 16, QLatin1Char('0'));
}

QByteArray markOf(const QString& lessonPath)
{
    return pathBytes(lessonPath.section(QLatin1Char('/'), -1)) + '\n';
}

// The mark's bytes; nothing when there is none. A mark that cannot be read (a link, a folder)
// names no lesson.
std::optional<QByteArray> readMark(const QString& folder)
{
    const int fd = ::open(pathBytes(folder + QLatin1Char('/') + kMarkName).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? std::nullopt : std::optional<QByteArray>(QByteArray());
    char buffer[512];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    return got < 0 ? QByteArray() : QByteArray(buffer, int(got));
}

bool isFolder(const QString& path)
{
    struct stat info {};
    return ::stat(pathBytes(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool exists(const QString& path)
{
    struct stat info {};
    return ::lstat(pathBytes(path).constData(), &info) == 0;
}

bool isLessons(const QString& folder, const QString& lessonPath, const QStringList& lessonSounds)
{
    if (const auto mark = readMark(folder))
        return *mark == markOf(lessonPath);
    if (folderEntries(folder).isEmpty())
        return true;
    const QString inside = folder + QLatin1Char('/');
    return std::any_of(lessonSounds.begin(), lessonSounds.end(), [&](const QString& name) {
        const auto found = locateSoundFile(name, folderOf(lessonPath));
        return found && found->startsWith(inside);
    });
}

// A slot's name as the lookup reads it, for comparing names that may not name a file yet.
QString comparable(const QString& name)
{
    QString path = name.trimmed();
    if (path.size() >= 2 && path[1] == QLatin1Char(':') && path[0].isLetter())
        path = path.mid(2);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    return path.toLower();
}

bool namedByOthers(const QString& name, const QStringList& otherSounds)
{
    const QString wanted = comparable(name);
    return std::any_of(otherSounds.begin(), otherSounds.end(),
                       [&wanted](const QString& other) { return comparable(other) == wanted; });
}

// A name of the sound folder itself, never one that climbs out of it.
bool ownName(const QString& slotText, const QString& folderName)
{
    static const QRegularExpression plainFile(QStringLiteral("^[A-Za-z0-9]+\\.[Ww][Aa][Vv]$"));
    const QString prefix = folderName + QLatin1Char('\\');
    return slotText.startsWith(prefix, Qt::CaseInsensitive) &&
           plainFile.match(slotText.mid(prefix.size())).hasMatch();
}

} // namespace

QString soundFolderName(const QString& lessonPath)
{
    const QString base = lessonBase(lessonPath);
    return plainName(base) ? base.toLower() : hashedName(base, 0);
}

QString soundFileStem(int question, int slot)
{
    const QString number = QStringLiteral("%1").arg(question, 2, 10, QLatin1Char('0'));
    return slot == 0 ? number : number + QChar(u'a' + slot - 1);
}

QString soundSlotName(const QString& folderName, const QString& stem)
{
    return folderName.toUpper() + QLatin1Char('\\') + stem.toUpper() + QStringLiteral(".WAV");
}

int makeSoundFolder(FileOps& ops, const QString& folder)
{
    if (ops.mkdir(pathBytes(folder).constData(), 0777) == 0)
        return 0;
    struct stat existing {};
    if (errno == EEXIST && ops.stat(pathBytes(folder).constData(), &existing) == 0 &&
        S_ISDIR(existing.st_mode))
        return 0;
    return errno == EEXIST ? ENOTDIR : errno;
}

QStringList soundNamesBut(const std::vector<LessonRecord>& records, int record, int slot)
{
    QStringList names;
    for (size_t k = 0; k < records.size(); ++k) {
        for (const int sound : {QuestionSound, CorrectSound, WrongSound1, WrongSound2, WrongSound3}) {
            // The header's second slot is the font size.
            if ((k == 0 && sound == QuestionSound) || (int(k) + 1 == record && sound == slot))
                continue;
            if (const QString name = records[k].text(sound); !name.isEmpty())
                names << name;
        }
    }
    return names;
}

std::optional<SoundFolder> ownSoundFolder(const QString& lessonPath, const QStringList& lessonSounds)
{
    const QString lessonFolder = folderOf(lessonPath);
    const QStringList entries = folderEntries(lessonFolder);
    const QString base = lessonBase(lessonPath);
    for (int variant = 0; variant <= kVariants; ++variant) {
        const QString name = variant == 0 ? soundFolderName(lessonPath) : hashedName(base, variant);
        const bool ambiguous = std::any_of(entries.begin(), entries.end(), [&name](const QString& entry) {
            return entry != name && entry.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (ambiguous)
            continue;
        const SoundFolder folder{name, lessonFolder + QLatin1Char('/') + name};
        // Something other than a folder in the way is said when the folder is made.
        if (!exists(folder.path) || !isFolder(folder.path) ||
            isLessons(folder.path, lessonPath, lessonSounds))
            return folder;
    }
    return std::nullopt;
}

int claimSoundFolder(FileOps& ops, const SoundFolder& folder, const QString& lessonPath)
{
    if (const int error = makeSoundFolder(ops, folder.path); error != 0)
        return error;
    if (readMark(folder.path))
        return 0;
    return writeWhole(ops, folder.path + QLatin1Char('/') + kMarkName, markOf(lessonPath), false);
}

std::optional<SoundFile> soundFileFor(const SoundFolder& folder, const QString& lessonPath,
                                      const QString& slotText, const QString& firstStem,
                                      const QStringList& otherSounds)
{
    const QString lessonFolder = folderOf(lessonPath);
    if (ownName(slotText, folder.name) && !namedByOthers(slotText, otherSounds)) {
        const QString file = slotText.mid(folder.name.size() + 1);
        return SoundFile{
            locateSoundFile(slotText, lessonFolder).value_or(folder.path + QLatin1Char('/') + file.toLower()),
            slotText};
    }
    QStringList stems{firstStem};
    // Beginning with a letter, so as not to take a later question's own name.
    const QString digits = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyz");
    for (const QChar first : digits.mid(10)) {
        for (const QChar second : digits)
            stems << QString(first) + second;
    }
    for (const QString& stem : stems) {
        const QString name = soundSlotName(folder.name, stem);
        if (name.size() <= kTextSlotWidth && !locateSoundFile(name, lessonFolder) &&
            !namedByOthers(name, otherSounds))
            return SoundFile{folder.path + QLatin1Char('/') + stem + QStringLiteral(".wav"), name};
    }
    return std::nullopt;
}

} // namespace lesson
