#include "editor/replacementfiles.h"

#include "common/filename.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

bool looksLikeReplacement(const char* entry)
{
    const QString name = lesson::pathFromBytes(entry);
    return name.size() == replacementPrefix().size() + kUniqueLetters &&
           name.startsWith(replacementPrefix()) && !name.contains(QLatin1Char('.'));
}

// Only while it is still the same file, unlocked, and this user's.
void removeIfUnheld(int folder, const char* entry)
{
    struct stat named {};
    if (::fstatat(folder, entry, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode) ||
        named.st_uid != ::geteuid())
        return;
    const int fd = ::openat(folder, entry, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat opened {};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && opened.st_ino == named.st_ino &&
        opened.st_dev == named.st_dev)
        ::unlinkat(folder, entry, 0);
    ::close(fd);
}

} // namespace

common::Result<Replacement> createNamedReplacement(const QString& folder, lesson::FileOps& ops)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString name = uniqueName(folder);
        common::Result<lesson::LessonFile> file = lesson::LessonFile::createNew(name, 0600, ops);
        if (file)
            return Replacement{std::move(*file), name};
        if (file.error() != EEXIST)
            return common::Failure{file.error()};
    }
    return common::Failure{EEXIST};
}

common::Result<QString> linkUnnamedReplacement(const lesson::LessonFile& file, const QString& folder)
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

void removeLeftoverReplacements(const QString& folder)
{
    DIR* listing = ::opendir(lesson::pathBytes(folder).constData());
    if (!listing)
        return;
    while (const dirent* entry = ::readdir(listing)) {
        if (looksLikeReplacement(entry->d_name))
            removeIfUnheld(::dirfd(listing), entry->d_name);
    }
    ::closedir(listing);
}

} // namespace editor
