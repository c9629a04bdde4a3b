#include "editor/compaction.h"

#include <QFileInfo>

#include <initializer_list>

using lesson::kRecordLength;
using lesson::LessonFile;

namespace editor {

int compactLesson(LessonFile& lesson, long long records)
{
    const common::Result<long long> length = lesson.size();
    if (!length)
        return length.error();
    // Never lengthened: a file that someone else shortened keeps what it has.
    if (*length <= records * kRecordLength)
        return 0;
    const int error = lesson.truncateToRecords(records);
    return error != 0 ? error : lesson.flush();
}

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

int copyRanges(FileSystem& files, const LessonFile& from, LessonFile& to,
               std::initializer_list<RecordRange> ranges)
{
    long long at = 1;
    for (const RecordRange& range : ranges) {
        if (range.count > 0) {
            const int error = files.copyRecords(from, range.first, range.count, to, at);
            if (error != 0)
                return error;
        }
        at += range.count;
    }
    return 0;
}

int replaceThroughCopy(FileSystem& files, LessonFile& lesson, const QString& path,
                       std::initializer_list<RecordRange> ranges)
{
    const QString target = replacedFile(path);
    // In the folder of the file it replaces, so that the rename stays within one file system.
    common::Result<Replacement> copy = files.createReplacement(lesson, QFileInfo(target).absolutePath());
    if (!copy)
        return copy.error();
    // Locked from the start: no moment in which a second editor could take the new lesson, nor
    // take it for the leftover of a killed one. A file system without locks still edits.
    copy->file.lock();
    int error = copyRanges(files, lesson, copy->file, ranges);
    if (error == 0)
        error = copy->file.flush();
    if (error == 0)
        error = files.replace(*copy, target);
    if (error != 0) {
        files.discard(*copy);
        return error;
    }
    // The rename is done; a folder that cannot be flushed only leaves it less sure to survive a
    // power cut, which is no reason to report the deletion as failed.
    files.flushFolder(target);
    lesson = std::move(copy->file);
    return 0;
}

// Moves the records back up, from the last one moved, and puts the deleted record back. Each step
// leaves a state that the moves down or up can go on from, so a failure here is retried forward.
void moveBack(FileSystem& files, LessonFile& lesson, RecordDeletion& deletion)
{
    for (; deletion.movedInPlace > 0; --deletion.movedInPlace) {
        const long long to = deletion.number + deletion.movedInPlace;
        if (files.copyRecords(lesson, to - 1, 1, lesson, to) != 0)
            return;
    }
    if (lesson.write(deletion.number, deletion.deleted, LessonFile::Durability::Deferred) != 0)
        return;
    // The file now holds what it held before; a flush that fails leaves it no worse than that.
    lesson.flush();
}

int deleteInPlace(FileSystem& files, LessonFile& lesson, RecordDeletion& deletion)
{
    if (deletion.movedInPlace == 0) {
        const int error = lesson.read(deletion.number, deletion.deleted);
        if (error != 0)
            return error;
    }
    // One record at a time from the front: a record is never copied over one not yet copied.
    for (; deletion.number + deletion.movedInPlace < deletion.records; ++deletion.movedInPlace) {
        const long long to = deletion.number + deletion.movedInPlace;
        const int error = files.copyRecords(lesson, to + 1, 1, lesson, to);
        if (error != 0) {
            moveBack(files, lesson, deletion);
            return error;
        }
    }
    // The moved records are on the disk before the file is cut.
    const int error = lesson.flush();
    if (error != 0) {
        moveBack(files, lesson, deletion);
        return error;
    }
    deletion.removed = true;
    return compactLesson(lesson, deletion.records - 1);
}

} // namespace

int deleteLessonRecord(FileSystem& files, LessonFile& lesson, const QString& path, RecordDeletion& deletion)
{
    if (deletion.removed)
        return compactLesson(lesson, deletion.records - 1);
    if (!deletion.inPlace) {
        const long long after = deletion.records - deletion.number;
        if (replaceThroughCopy(files, lesson, path,
                               {{1, deletion.number - 1}, {deletion.number + 1, after}}) == 0) {
            deletion.removed = true;
            return 0;
        }
        deletion.inPlace = true;
    }
    return deleteInPlace(files, lesson, deletion);
}

} // namespace editor
