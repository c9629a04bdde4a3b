#pragma once

#include "common/lessonrecord.h"
#include "lessontool/csv.h"
#include "lessontool/lessonexport.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace lessontool {

// The path of the lesson's category in Moodle's question bank: under the course's top category,
// named after the title ("//" for a slash in it).
QString moodleCategory(const QString& title);

// The lesson, header first, in Moodle's GIFT format (UTF-8): a category named after the title,
// then each question as a multiple-choice question, its correct answer right ("=") and the three
// wrong ones at no credit ("~"). GIFT carries no files: a note says so when the lesson names sounds.
ExportedLesson exportGift(const std::vector<lesson::LessonRecord>& records);

// The questions of a GIFT file that a lesson holds, as rows of a question's fields, the first
// category's name as the title setting; the others (true or false, short answer, numerical,
// matching, essay, description, multiple choice of other than four answers or with partial
// credit) are left out, each with its first line and what it is.
struct GiftQuiz {
    CsvTable table;
    std::vector<CsvError> leftOut;
};
common::Result<GiftQuiz, CsvError> readGift(const QString& text);

// Whether the text starts as GIFT files do: a category, a question's title or Moodle's comment
// before a question.
bool looksLikeGift(const QString& text);

} // namespace lessontool
