#pragma once

#include "common/lessonrecord.h"
#include "lessontool/csv.h"

#include <QString>

#include <optional>
#include <vector>

namespace lessontool {

inline constexpr int kMostQuestions = 99; // TotalQuestions holds two characters

// The header record's texts, given on the command line.
struct LessonHeader {
    QString title;
    QString fontSize = QStringLiteral("20");
    QString introduction;
    QString help;
};

enum class Overlong { Refuse, Truncate };

struct ImportProblem {
    std::optional<CsvPlace> place; // none: a header text or the table as a whole
    QString subject;               // the header text's option when there is no place
    QString message;
};

struct ImportedLesson {
    std::vector<lesson::LessonRecord> records; // header first; empty when anything was refused
    std::vector<ImportProblem> problems;
};

// One row a question: the question, the correct answer and three wrong answers, then up to five
// sound-file names for them in the lesson's slot order. Every text must be stored whole in
// Windows-1252, unless Truncate keeps the first 20 characters of a longer one.
ImportedLesson importLesson(const CsvTable& table, const LessonHeader& header, Overlong overlong);

} // namespace lessontool
