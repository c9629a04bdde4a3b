#include "editor/replacementfiles.h"

#include "common/filename.h"

#include <QFileInfo>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using lesson::FileOps;
using lesson::LessonFile;

namespace editor {
namespace {

constexpr int kUniqueLetters = 6;
constexpr int kNameAttempts = 100;

QString uniqueName(const QString& folder)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, int(sizeof(letters)) - 2);
    QString name = folder + QLatin1Char('/') + replacementPrefix();
    for (int i = 0; i < kUniqueLetters; ++i)
        name += QLatin1Char(letters[pick(generator)]);
    return name;
}

// A new file in the folder under a name that nothing else had, made exclusively: never a file or
// link that was there before.
common::Result<Replacement> createNamedReplacement(const QString& folder, FileOps& ops)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString name = uniqueName(folder);
        common::Result<LessonFile> file = LessonFile::createNew(name, 0600, ops);
        if (file)
            return Replacement{std::move(*file), name};
        if (file.error() != EEXIST)
            return common::Failure{file.error()};
    }
    return common::Failure{EEXIST};
}

// Older kernels and some file systems cannot make a file without a name.
bool unnamedFilesUnsupported(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// Gives an unnamed file a unique name in the folder, and returns the name.
common::Result<QString> linkUnnamedReplacement(const LessonFile& file, const QString& folder)
{
    const QByteArray handle = "/proc/self/fd/" + QByteArray::number(file.descriptor());
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString name = uniqueName(folder);
        if (file.ops().linkat(AT_FDCWD, handle.constData(), AT_FDCWD, lesson::pathBytes(name).constData(),
                              AT_SYMLINK_FOLLOW) == 0)
            return name;
        if (errno != EEXIST)
            return common::Failure{errno};
    }
    return common::Failure{EEXIST};
}

bool looksLikeReplacement(const char* entry)
{
    const QString name = lesson::pathFromBytes(entry);
    return name.size() == replacementPrefix().size() + kUniqueLetters &&
           name.startsWith(replacementPrefix()) && !name.contains(QLatin1Char('.'));
}

// Only while it is still the same file, unlocked, and this user's.
void removeIfUnheld(FileOps& ops, int folder, const char* entry)
{
    struct stat named {};
    if (ops.fstatat(folder, entry, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode) ||
        named.st_uid != ::geteuid())
        return;
    const int fd = ops.openat(folder, entry, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0)
        return;
    struct stat opened {};
    if (ops.flock(fd, LOCK_EX | LOCK_NB) == 0 && ops.fstat(fd, &opened) == 0 &&
        opened.st_ino == named.st_ino && opened.st_dev == named.st_dev)
        ops.unlinkat(folder, entry, 0);
    ops.close(fd);
}

} // namespace

common::Result<Replacement> createReplacement(const LessonFile& like, const QString& folder)
{
    FileOps& ops = like.ops();
    struct stat info {};
    if (ops.fstat(like.descriptor(), &info) != 0)
        return common::Failure{errno};
    if (info.st_nlink > 1)
        return common::Failure{EMLINK};
    removeLeftoverReplacements(ops, folder);
    std::optional<Replacement> made;
    common::Result<LessonFile> unnamed = LessonFile::createUnnamed(folder, ops);
    if (unnamed)
        made = Replacement{std::move(*unnamed), QString()};
    else if (!unnamedFilesUnsupported(unnamed.error()))
        return common::Failure{unnamed.error()};
    if (!made) {
        common::Result<Replacement> named = createNamedReplacement(folder, ops);
        if (!named)
            return named;
        made = std::move(*named);
    }
    // The owner first: changing it clears the set-user and set-group bits that the mode may hold.
    const int fd = made->file.descriptor();
    if (ops.fchown(fd, info.st_uid, info.st_gid) != 0 || ops.fchmod(fd, info.st_mode & 07777) != 0) {
        const int error = errno;
        discardReplacement(*made);
        return common::Failure{error};
    }
    return std::move(*made);
}

int replaceLesson(Replacement& replacement, const QString& path)
{
    if (replacement.name.isEmpty()) {
        common::Result<QString> name =
            linkUnnamedReplacement(replacement.file, QFileInfo(path).absolutePath());
        if (!name)
            return name.error();
        replacement.name = *name;
    }
    if (replacement.file.ops().rename(lesson::pathBytes(replacement.name).constData(),
                                      lesson::pathBytes(path).constData()) != 0)
        return errno;
    replacement.name.clear();
    return 0;
}

void discardReplacement(Replacement& replacement)
{
    // The name was made exclusively for this file, so it is ours to remove.
    if (!replacement.name.isEmpty())
        replacement.file.ops().unlink(lesson::pathBytes(replacement.name).constData());
    replacement.name.clear();
}

int flushFolder(FileOps& ops, const QString& path)
{
    const int folder =
        lesson::openRetrying(ops, lesson::pathBytes(QFileInfo(path).absolutePath()).constData(),
                             O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (folder < 0)
        return errno;
    const int error = lesson::retryingInterrupts([&] { return ops.fsync(folder); });
    ops.close(folder);
    return error;
}

void removeLeftoverReplacements(FileOps& ops, const QString& folder)
{
    const int listing = lesson::openRetrying(ops, lesson::pathBytes(folder).constData(),
                                             O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (listing < 0)
        return;
    alignas(dirent64) std::array<char, 32 * 1024> entries;
    for (;;) {
        const ssize_t filled = ops.getdents(listing, entries.data(), entries.size());
        if (filled <= 0)
            break;
        for (ssize_t at = 0; at < filled;) {
            const auto* entry = reinterpret_cast<const dirent64*>(entries.data() + at);
            if (looksLikeReplacement(entry->d_name))
                removeIfUnheld(ops, listing, entry->d_name);
            at += entry->d_reclen;
        }
    }
    ops.close(listing);
}

} // namespace editor
