#pragma once

#include "common/fileops.h"
#include "history/classcsv.h"

#include <QString>
#include <QTextStream>

#include <optional>

namespace history {

// What `quizlesson history` lists: every run, or one learner's, or those of one lesson file as it
// is now (its SHA-256), as aligned text or as CSV; or, as CSV, every question those runs asked, or
// the grades Moodle's gradebook imports; or the statements queued for a Learning Record Store.
struct ReportRequest {
    std::optional<QString> learner;
    std::optional<QString> lessonFile;
    bool csv = false;
    // out is a terminal: the CSV's texts are escaped as the aligned text's always are
    // (common::terminalText); a CSV file written anywhere else keeps them as they are.
    bool toTerminal = false;
    bool raw = false; // CSV for scripts: every text as it is
    bool questions = false;
    bool xapi = false; // the runs' statements for a Learning Record Store, as JSON lines
    std::optional<GradePick> moodleGrades = {};
};

// Writes the runs to out; false, with the reason on err, when the history or the lesson cannot be
// read. No history file yet means no runs: it is not made by a report, nor written, so that it
// is read on a full disk too.
bool reportRuns(const QString& historyPath, lesson::FileOps& ops, const ReportRequest& request,
                QTextStream& out, QTextStream& err);

} // namespace history
