/*
 * Saves the open lesson's records, with a pending change worked in, to a new file.
 * keepAuthorsVersion creates the file under the first name it can get, writeVersion fills and
 * flushes it, and a failed write removes it again. Records and permission bits come from the open
 * file, not from the path, which may lead to another file by now.
 */
#include "editor/keptversion.h"

#include "common/filename.h"
#include "editor/compaction.h"
#include "editor/messages.h"
#include "editor/replacementfiles.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

using lesson::FileOps;
using lesson::LessonFile;

namespace editor {
namespace {

constexpr int kNameAttempts = 1000;

QString keptName(const QString& path, int attempt)
{
    const QFileInfo lesson(path);
    return QDir(lesson.absolutePath())
        .filePath(texts::keptVersionName(lesson.completeBaseName(), lesson.suffix(), attempt));
}

// Only ENOENT counts as free: a name that cannot be looked up for another reason is passed over as
// if taken.
bool leadsNowhere(FileOps& ops, const QString& path)
{
    struct stat info {};
    return ops.stat(lesson::pathBytes(path).constData(), &info) != 0 && errno == ENOENT;
}

// The records in order: those before the changed or deleted one, then it, then those after it.
int writeVersion(const LessonFile& from, LessonFile& to, const AuthorsVersion& version)
{
    // Of 5 records with number 3 deleted, 1 and 2 are copied, then 4 and 5 to places 3 and 4; with
    // number 3 changed, 4 and 5 keep their places. With neither, all 5 are copied at once.
    const long long at = version.changedNumber != 0 ? version.changedNumber : version.deletedNumber;
    const long long before = at != 0 ? at - 1 : version.records;
    int error = before > 0 ? copyRecords(from, 1, before, to, 1) : 0;
    long long written = before;
    if (error == 0 && version.changedNumber != 0)
        error = to.write(++written, version.changed, LessonFile::Durability::Deferred);
    const long long after = at != 0 ? version.records - at : 0;
    if (error == 0 && after > 0) {
        error = copyRecords(from, at + 1, after, to, written + 1);
        written += after;
    }
    if (error == 0 && version.blankAdded)
        error = to.write(++written, lesson::LessonRecord(), LessonFile::Durability::Deferred);
    // The single writes were deferred, so success is reported only after this flush.
    return error == 0 ? to.flush() : error;
}

} // namespace

// Only a proposal: nothing is reserved, and keepAuthorsVersion searches again. The last name is
// returned without a lookup.
QString freeKeptName(FileOps& ops, const QString& path)
{
    for (int attempt = 1; attempt < kNameAttempts; ++attempt) {
        const QString name = keptName(path, attempt);
        if (leadsNowhere(ops, name))
            return name;
    }
    return keptName(path, kNameAttempts);
}

common::Result<QString> keepAuthorsVersion(const LessonFile& open, const QString& path,
                                           const AuthorsVersion& version, bool underItsName)
{
    FileOps& ops = open.ops();
    struct stat info {};
    if (ops.fstat(open.descriptor(), &info) != 0)
        return common::Failure{errno};
    // Made exclusively, so that a name someone else took meanwhile is passed over, never written.
    QString name;
    std::optional<LessonFile> kept;
    // Attempt 0 is path itself; if that has been taken, the search goes on with the kept names.
    for (int attempt = underItsName ? 0 : 1; attempt <= kNameAttempts && !kept; ++attempt) {
        name = attempt == 0 ? path : keptName(path, attempt);
        common::Result<LessonFile> made = LessonFile::createNew(name, info.st_mode & 0777, ops);
        if (made)
            kept = std::move(*made);
        else if (made.error() != EEXIST)
            return common::Failure{made.error()};
    }
    if (!kept)
        return common::Failure{EEXIST};
    const int error = writeVersion(open, *kept, version);
    if (error != 0) {
        // Only this editor has written to the name it made.
        ops.unlink(lesson::pathBytes(name).constData());
        return common::Failure{error};
    }
    flushFolder(ops, name);
    return name;
}

} // namespace editor
