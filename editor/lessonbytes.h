#pragma once

#include "common/lessonfile.h"
#include "common/result.h"

namespace editor {

// Whether the first `records` records of the file hold only bytes a lesson holds: no NUL and no
// control character but CR and LF. A picture, a PDF or a program never passes; a text file may.
common::Result<bool> holdsOnlyLessonBytes(const lesson::LessonFile& file, long long records);

} // namespace editor
