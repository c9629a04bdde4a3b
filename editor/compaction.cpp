#include "compaction.h"

#include <QFileInfo>

#include <initializer_list>

using lesson::kRecordLength;
using lesson::LessonFile;

namespace editor {
namespace {

struct RecordRange {
    long long first;
    long long count;
};

// A lesson reached through a symbolic link stays a link: the file it leads to is the one replaced.
QString replacedFile(const QString& path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    return target.isEmpty() ? path : target;
}

int replaceThroughTemporary(FileSystem& files, LessonFile& lesson, const QString& path,
                            std::initializer_list<RecordRange> ranges)
{
    const QString target = replacedFile(path);
    // Beside the file it replaces, so that the rename stays within one folder and one file system.
    const QString temporary = QFileInfo(target).absolutePath() + QLatin1Char('/') + temporaryFileName();
    int error = 0;
    std::optional<LessonFile> copy = files.createReplacement(temporary, target, error);
    long long at = 1;
    for (const RecordRange& range : ranges) {
        if (!copy || error != 0)
            break;
        if (range.count > 0)
            error = files.copyRecords(lesson, range.first, range.count, *copy, at);
        at += range.count;
    }
    if (copy && error == 0)
        error = files.flush(*copy);
    // Locked before the rename: there is no moment in which a second editor could take the lesson.
    if (copy && error == 0)
        files.lock(*copy);
    if (copy && error == 0)
        error = files.replace(temporary, target);
    if (!copy || error != 0) {
        copy.reset();
        files.remove(temporary);
        return error;
    }
    lesson = std::move(*copy);
    return 0;
}

int cutInPlace(FileSystem& files, LessonFile& lesson, long long records)
{
    int error = 0;
    const std::optional<long long> length = files.length(lesson, error);
    if (!length)
        return error;
    // Never lengthened: a file that someone else shortened keeps what it has.
    if (*length <= records * kRecordLength)
        return 0;
    error = files.truncate(lesson, records);
    return error != 0 ? error : files.flush(lesson);
}

} // namespace

QString temporaryFileName()
{
    return QStringLiteral("~~Tmp~~.Tmp");
}

int compactLesson(FileSystem& files, LessonFile& lesson, const QString& path, long long records)
{
    // A lesson that holds exactly its records already is what a rewrite would make of it.
    int error = 0;
    const std::optional<long long> length = files.length(lesson, error);
    if (length && *length == records * kRecordLength)
        return 0;
    if (replaceThroughTemporary(files, lesson, path, {{1, records}}) == 0)
        return 0;
    return cutInPlace(files, lesson, records);
}

int deleteLessonRecord(FileSystem& files, LessonFile& lesson, const QString& path, RecordDeletion& deletion)
{
    const long long kept = deletion.records - 1;
    if (deletion.removed)
        return cutInPlace(files, lesson, kept);
    if (!deletion.inPlace) {
        const long long after = deletion.records - deletion.number;
        if (replaceThroughTemporary(files, lesson, path,
                                    {{1, deletion.number - 1}, {deletion.number + 1, after}}) == 0) {
            deletion.removed = true;
            return 0;
        }
        deletion.inPlace = true;
    }
    // A record is never copied over one that has not been copied yet, so each step can be repeated.
    for (; deletion.number + deletion.movedInPlace < deletion.records; ++deletion.movedInPlace) {
        const long long to = deletion.number + deletion.movedInPlace;
        const int error = files.copyRecords(lesson, to + 1, 1, lesson, to);
        if (error != 0)
            return error;
    }
    // The moved records are on the disk before the file is cut.
    const int error = files.flush(lesson);
    if (error != 0)
        return error;
    deletion.removed = true;
    return cutInPlace(files, lesson, kept);
}

} // namespace editor
