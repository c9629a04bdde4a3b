#pragma once

#include "filesystem.h"

#include <QString>

namespace editor {

// The name of the file a lesson is rewritten into before it replaces the lesson.
QString temporaryFileName();

// Rewrites the open lesson at path so that it holds exactly its first `records` records. The copy
// goes to a new temporary file beside the file the path leads to and replaces that file in one
// rename; `lesson` then is the handle of the new file, locked before it took the lesson's place.
// When the copy cannot be made, the lesson is cut to `records` records in place instead. Either way
// the records are the same bytes as before. An error only when both ways failed.
int compactLesson(FileSystem& files, lesson::LessonFile& lesson, const QString& path, long long records);

// The same for a lesson of `records` records without record `number`: the later ones move down. If
// the copy cannot be made they move down in place; `removed` tells whether the record is gone.
int deleteLessonRecord(FileSystem& files, lesson::LessonFile& lesson, const QString& path, long long records,
                       long long number, bool& removed);

} // namespace editor
