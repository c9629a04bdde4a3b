#pragma once

#include "common/lessonrecord.h"
#include "lessontool/csv.h"

#include <QString>
#include <QStringList>

#include <array>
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

// The settings a file may carry before its rows, one a header slot, as export writes them. The
// first four are the texts the runner shows; the others it never reads, and export writes them
// only when they hold something, so that the whole record comes back.
struct HeaderSetting {
    int slot;
    const char* key;
    bool shown;
};
inline constexpr std::array<HeaderSetting, 10> kHeaderSettings = {{
    {lesson::Title, "title", true},
    {lesson::FontSize, "font-size", true},
    {lesson::Introduction1, "introduction", true},
    {lesson::Help1, "help", true},
    {lesson::Introduction1Sound, "introduction-sound", false},
    {lesson::Introduction2, "introduction-2", false},
    {lesson::Introduction2Sound, "introduction-2-sound", false},
    {lesson::Help1Sound, "help-sound", false},
    {lesson::Help2, "help-2", false},
    {lesson::Help2Sound, "help-2-sound", false},
}};
inline constexpr const char* kTitleSetting = "title";

enum class Overlong { Refuse, Truncate };
// Whether the first row names the columns: Guess takes it for a heading when its fields read like
// column names (Question, Answer, Wrong, Sound in any letter case).
enum class HeadingRow { Guess, Present, Absent };
// What becomes of a row that makes no question (and of what the reader left out): Refuse refuses
// the whole file, LeaveOut makes the lesson of the rest and lists each one left out.
enum class Misfit { Refuse, LeaveOut };

struct ImportProblem {
    std::optional<CsvPlace> place; // none: a header text or the table as a whole
    QString subject;               // the header text's option when there is no place
    QString message;
};

struct ImportedLesson {
    std::vector<lesson::LessonRecord> records; // header first; empty when anything was refused
    std::vector<ImportProblem> problems;
    std::vector<ImportProblem> notes;   // what was read otherwise than one might think
    std::vector<ImportProblem> leftOut; // rows that make no question, in the file's order
};

// One row a question: the question, the correct answer and three wrong answers, then up to five
// sound-file names (.wav) for them in the lesson's slot order; a first row that names the columns
// and rows of blank fields are left out. Every text must be stored whole in Windows-1252, unless
// Truncate keeps the first 20 characters of a longer one, and hold no control character but a line
// break, which the editor refuses in a lesson.
// --blank-controls: every control character but a line break's becomes a blank, where the lesson
// would refuse it otherwise.
void blankControlCharacters(CsvTable& table, LessonHeader& header);

ImportedLesson importLesson(const CsvTable& table, const LessonHeader& header, Overlong overlong,
                            HeadingRow heading = HeadingRow::Guess, Misfit misfit = Misfit::Refuse);

} // namespace lessontool
