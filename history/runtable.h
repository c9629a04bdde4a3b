#pragma once

#include "common/csvcell.h"
#include "history/runrecord.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

namespace history {

// The columns every list of runs shows, in the History window, its CSV export and quizlesson:
// date, learner, lesson, questions, percentage, grade, time, and how the run ended.
enum RunColumn {
    DateColumn,
    LearnerColumn,
    LessonColumn,
    QuestionsColumn,
    PercentColumn,
    GradeColumn,
    TimeColumn,
    EndColumn
};
inline constexpr int kRunColumns = 8;

QStringList runHeadings();
// The cell of a column as it is shown and exported.
QString runCell(const RunRecord& run, int column);
// What the column sorts by: numbers and dates as numbers, the rest as their text.
QVariant runSortKey(const RunRecord& run, int column);

// The runs as CSV, a heading line first, then login, computer and the lesson's SHA-256 after the
// listing's columns, so that a class's files can be told apart and merged; the fields quoted where they need
// it, CRLF line ends; for spreadsheets, a field that would be taken for a formula as
// common::cellForSpreadsheets has it.
QByteArray runsCsv(const std::vector<StoredRun>& runs,
                   common::CsvTexts texts = common::CsvTexts::ForSpreadsheets);
// The runs as text in aligned columns, for a terminal: a learner's name or a lesson's title that
// holds control characters shows them escaped (common::terminalText), so they cannot steer it.
QString runsText(const std::vector<StoredRun>& runs);

} // namespace history
