#include "history/historyreport.h"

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
        const QString digest = lessonSha256(*request.lessonFile);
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
    if (request.csv)
        out << QString::fromUtf8(runsCsv(runs));
    else
        out << runsText(runs);
    return true;
}

} // namespace history
