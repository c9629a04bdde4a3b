#pragma once

#include "common/lessonfile.h"

#include <QString>

namespace editor {

// Copies records first to first + count - 1 to record `at` onwards, without flushing. Within one
// file the records may only move towards its start, or one record to a place it does not overlap.
int copyRecords(const lesson::LessonFile& from, long long first, long long count, lesson::LessonFile& to,
                long long at);

// Cuts the open lesson to its first `records` records in place: a trailing part record or the stale
// last record of a deletion goes, and every record before it stays where it is on the disk. One
// that holds no more than that is left as it is.
int compactLesson(lesson::LessonFile& lesson, long long records);

// How far the deletion of a record got, so that a retry goes on from there rather than moving
// records a second time.
struct RecordDeletion {
    long long records; // in the lesson before the deletion
    long long number;  // the record deleted
    bool inPlace = false;
    // In place: records number + 1 to number + movedInPlace have moved down one place.
    long long movedInPlace = 0;
    lesson::LessonRecord deleted{}; // as read before the first record moved over it
    bool removed = false;           // the later records have moved down: the record is gone
};

// Removes one record: the later ones move down. The lesson at path is replaced by a copy without
// it; where a copy cannot be made or would not keep the lesson's owner and names, the records move
// down in place, and a failure moves them back, so that the lesson then holds every record once.
// lesson::kNotAtItsName, with nothing changed, once path no longer leads to the open lesson.
int deleteLessonRecord(lesson::LessonFile& lesson, const QString& path, RecordDeletion& deletion);

} // namespace editor
