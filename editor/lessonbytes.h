#pragma once

#include "common/lessonfile.h"
#include "common/result.h"

#include <QString>

namespace editor {

// Whether the first `records` records of the file hold only bytes a lesson holds: no NUL and no
// control character but CR and LF. A picture, a PDF or a program never passes; a text file may.
common::Result<bool> holdsOnlyLessonBytes(const lesson::LessonFile& file, long long records);

// A text as a lesson may hold it: a control character other than a line break, as a tab pasted into
// a box, becomes a blank.
QString withoutControlCharacters(const QString& text);

} // namespace editor
