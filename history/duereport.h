#pragma once

#include "common/fileops.h"

#include <QDate>
#include <QString>
#include <QTextStream>

#include <optional>

namespace history {

// What `quizlesson due` lists: the questions due on a day for every learner or for one, with
// their lesson, due date and days overdue, as aligned text or as CSV.
struct DueRequest {
    std::optional<QString> learner;
    QDate day;
    bool csv = false;
    // out is a terminal: the CSV's texts are escaped as the aligned text's always are.
    bool toTerminal = false;
};

// Writes the due questions to out, most overdue first; false, with the reason on err, when the
// history cannot be read. Nothing is written to the history, so that it is read on a full disk.
bool reportDue(const QString& historyPath, lesson::FileOps& ops, const DueRequest& request, QTextStream& out,
               QTextStream& err);

} // namespace history
