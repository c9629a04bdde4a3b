#pragma once

#include "filesystem.h"

#include <QString>

namespace editor {

// The name of the file a lesson is rewritten into before it replaces the lesson.
QString temporaryFileName();

// Rewrites the open lesson at path so that it holds exactly its first `records` records; one that
// holds exactly those already is left as it is. The copy
// goes to a new temporary file beside the file the path leads to and replaces that file in one
// rename; `lesson` then is the handle of the new file, locked before it took the lesson's place.
// When the copy cannot be made, the lesson is cut to `records` records in place instead. Either way
// the records are the same bytes as before. An error only when both ways failed.
int compactLesson(FileSystem& files, lesson::LessonFile& lesson, const QString& path, long long records);

// How far the deletion of a record got, so that a retry goes on from there rather than moving
// records a second time.
struct RecordDeletion {
    long long records; // in the lesson before the deletion
    long long number;  // the record deleted
    bool inPlace = false;
    long long movedInPlace = 0;
    bool removed = false; // the later records have moved down: the record is gone
};

// The same for a lesson without one record: the later ones move down. When the copy cannot be
// made they move down in place, one at a time from the front, so that a failure leaves one record
// twice at worst and never loses one.
int deleteLessonRecord(FileSystem& files, lesson::LessonFile& lesson, const QString& path,
                       RecordDeletion& deletion);

} // namespace editor
