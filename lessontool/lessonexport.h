#pragma once

#include "common/lessonrecord.h"

#include <QStringList>

#include <vector>

namespace lessontool {

// The question records as rows for a spreadsheet, in the order that importLesson reads them back
// into the same bytes: the five texts, then the five sound-file names when any record has one.
std::vector<QStringList> exportRows(const std::vector<lesson::LessonRecord>& questions);

} // namespace lessontool
