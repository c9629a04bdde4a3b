#pragma once

#include "common/lessonfile.h"
#include "common/result.h"

#include <QString>
#include <QtGlobal>

#include <utility>
#include <vector>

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

// Records of the lesson open that a rewrite keeps: `count` from `first` on, put at `at` on.
// Renumbered, each takes the number of its new place as its question number.
struct KeptRecords {
    long long first;
    long long count;
    long long at;
    bool renumbered = false;
};

// Replaces the lesson at path by a new file of `records` records: the kept ones, then `written` over
// them at their numbers, flushed before it takes the lesson's place in one rename, so that the lesson
// is the old one or the new one whatever happens. Nothing changes when anything fails: EPERM or
// EMLINK when a new file could not keep the lesson's owner or its other names, lesson::kNotAtItsName
// when path no longer leads to the open lesson.
int rewriteLesson(lesson::LessonFile& lesson, const QString& path, long long records,
                  const std::vector<KeptRecords>& kept,
                  const std::vector<std::pair<qint64, lesson::LessonRecord>>& written);

// The records first to last whose question number is not the number of their place, as they are:
// what a renumbering cannot give back. Read a part at a time, so memory does not grow with the lesson.
common::Result<std::vector<std::pair<qint64, lesson::LessonRecord>>>
recordsNumberedElsewhere(const lesson::LessonFile& lesson, long long first, long long last);

} // namespace editor
