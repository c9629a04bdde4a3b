#include "history/historyreport.h"

#include "common/terminaltext.h"
#include "common/texts.h"
#include "history/historystore.h"
#include "history/lessondigest.h"
#include "history/runtable.h"

#include <QFileInfo>

namespace history {

bool reportRuns(const QString& historyPath, lesson::FileOps& ops, const ReportRequest& request,
                QTextStream& out, QTextStream& err)
{
    RunFilter filter;
    filter.learner = request.learner;
    if (request.lessonFile) {
        const QString digest = lessonSha256(ops, *request.lessonFile);
        if (digest.isEmpty()) {
            err << "quizlesson: " << common::texts::lessonCannotBeRead(*request.lessonFile) << '\n';
            return false;
        }
        filter.lessonSha256 = digest;
    }
    std::vector<StoredRun> runs;
    if (QFileInfo::exists(historyPath)) {
        auto store = HistoryStore::openForReading(historyPath, ops);
        auto listed = store ? (*store)->runs(filter) : common::Failure{store.error()};
        if (!listed) {
            err << "quizlesson: " << historyPath << ": " << errorText(listed.error()) << '\n';
            return false;
        }
        runs = std::move(*listed);
    }
    const common::CsvTexts texts = request.raw ? common::CsvTexts::Raw : common::CsvTexts::ForSpreadsheets;
    if (request.csv && request.toTerminal)
        out << common::terminalLines(QString::fromUtf8(runsCsv(runs, texts)));
    else if (request.csv)
        out << QString::fromUtf8(runsCsv(runs, texts));
    else
        out << runsText(runs);
    return true;
}

} // namespace history
