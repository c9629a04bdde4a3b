#pragma once

#include "common/csvcell.h"
#include "common/lessoncheck.h"
#include "common/lessonrecord.h"

#include <QByteArray>

#include <vector>

namespace lessontool {

// A lesson written in another format, and what the format leaves behind, each as a note on the
// record it is about (0: the lesson as a whole).
struct ExportedLesson {
    QByteArray bytes;
    std::vector<lesson::LessonProblem> notes;
};

// The lesson, header first, as a CSV file that importLesson reads back into the same bytes: the
// header's texts as settings ("#title: ..."), a row that names the columns, then one row a
// question with its five texts and the five sound-file names when any record has one.
// Raw writes every text as it is, for scripts.
QByteArray exportCsv(const std::vector<lesson::LessonRecord>& records,
                     common::CsvTexts texts = common::CsvTexts::ForSpreadsheets);

} // namespace lessontool
