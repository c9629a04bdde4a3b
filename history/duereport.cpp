#include "history/duereport.h"

#include "common/terminaltext.h"
#include "common/texts.h"
#include "history/historystore.h"
#include "history/stillasked.h"
#include "history/texttable.h"

#include <QFileInfo>

namespace history {

bool reportDue(const QString& historyPath, lesson::FileOps& ops, const DueRequest& request, QTextStream& out,
               QTextStream& err)
{
    std::vector<ScheduledQuestion> due;
    if (QFileInfo::exists(historyPath)) {
        auto store = HistoryStore::openForReading(historyPath, ops);
        auto listed = store ? questionsStillDue(**store, request.learner, request.day, ops)
                            : common::Failure{store.error()};
        if (!listed) {
            err << "quizlesson: " << historyPath << ": " << errorText(listed.error()) << '\n';
            return false;
        }
        due = std::move(*listed);
    }
    std::vector<QStringList> rows{{common::texts::learnerColumn(), common::texts::lessonColumn(),
                                   common::texts::questionColumn(), common::texts::rightAnswerColumn(),
                                   common::texts::dueColumn(), common::texts::daysOverdueColumn()}};
    for (const ScheduledQuestion& question : due)
        rows.push_back({question.learner, question.lessonPath, question.question, question.correctAnswer,
                        question.schedule.due.toString(Qt::ISODate),
                        QString::number(question.schedule.due.daysTo(request.day))});
    if (request.csv && request.toTerminal)
        out << common::terminalLines(QString::fromUtf8(tableCsv(rows, common::CsvTexts::ForSpreadsheets)));
    else if (request.csv)
        out << QString::fromUtf8(tableCsv(rows, common::CsvTexts::ForSpreadsheets));
    else
        out << tableText(rows);
    return true;
}

} // namespace history
