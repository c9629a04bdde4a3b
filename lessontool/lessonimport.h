#pragma once

#include "common/lessonrecord.h"
#include "lessontool/csv.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace lessontool {

inline constexpr int kMostQuestions = 99; // TotalQuestions holds two characters

// The header record's texts given on the command line; they win over the file's settings
// ("#title: ..."). The font size is 20 when neither gives one.
struct LessonHeader {
    std::optional<QString> title;
    std::optional<QString> fontSize;
    std::optional<QString> introduction;
    std::optional<QString> help;
};

// The names of the settings a file may carry before its rows, as export writes them.
inline constexpr const char* kTitleSetting = "title";
inline constexpr const char* kFontSizeSetting = "font-size";
inline constexpr const char* kIntroductionSetting = "introduction";
inline constexpr const char* kHelpSetting = "help";

enum class Overlong { Refuse, Truncate };
// Whether the first row names the columns: Guess takes it for a heading when its fields read like
// column names (Question, Answer, Wrong, Sound in any letter case).
enum class HeadingRow { Guess, Present, Absent };

struct ImportProblem {
    std::optional<CsvPlace> place; // none: a header text or the table as a whole
    QString subject;               // the header text's option when there is no place
    QString message;
};

struct ImportedLesson {
    std::vector<lesson::LessonRecord> records; // header first; empty when anything was refused
    std::vector<ImportProblem> problems;
    std::vector<ImportProblem> notes; // what was read otherwise than one might think
};

// The names export writes in its first row.
QStringList columnNames(bool withSounds);

// One row a question: the question, the correct answer and three wrong answers, then up to five
// sound-file names (.wav) for them in the lesson's slot order; a first row that names the columns
// and rows of blank fields are left out. Every text must be stored whole in Windows-1252, unless
// Truncate keeps the first 20 characters of a longer one.
ImportedLesson importLesson(const CsvTable& table, const LessonHeader& header, Overlong overlong,
                            HeadingRow heading = HeadingRow::Guess);

} // namespace lessontool
