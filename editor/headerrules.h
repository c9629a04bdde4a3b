#pragma once

#include "common/lessonrecord.h"

#include <QString>

namespace editor {

// The rules the header record gets each time it is saved: a TotalQuestions that sorts before "1"
// becomes "1", and a FontSize whose leading number exceeds 40 becomes "45". Returns the font size
// in points for the question layout: the whole part of the leading number, 40 at most, or 12 when
// the slot does not begin with a number above 1.
QString applyHeaderRules(lesson::LessonRecord& header);

} // namespace editor
