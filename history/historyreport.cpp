#include "history/historyreport.h"

#include "common/terminaltext.h"
#include "common/texts.h"
#include "history/historystore.h"
#include "history/lessondigest.h"
#include "history/runtable.h"
#include "history/xapistatements.h"

#include <QFileInfo>

#include <set>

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
    std::vector<RunQuestions> asked;
    std::vector<QueuedStatement> statements;
    if (QFileInfo::exists(historyPath)) {
        auto store = HistoryStore::openForReading(historyPath, ops);
        auto listed = store ? (*store)->runs(filter) : common::Failure{store.error()};
        std::optional<StoreError> error;
        if (!listed)
            error = listed.error();
        for (size_t i = 0; !error && request.questions && i < listed->size(); ++i) {
            auto questions = (*store)->questions((*listed)[i].id);
            if (questions)
                asked.push_back({(*listed)[i].run, std::move(*questions)});
            else
                error = questions.error();
        }
        if (!error && request.xapi) {
            auto queued = (*store)->queuedStatements();
            if (queued)
                statements = std::move(*queued);
            else
                error = queued.error();
        }
        if (error) {
            err << "quizlesson: " << historyPath << ": " << errorText(*error) << '\n';
            return false;
        }
        runs = std::move(*listed);
    }
    if (request.xapi) {
        std::set<qint64> listed;
        for (const StoredRun& stored : runs)
            listed.insert(stored.id);
        for (const QueuedStatement& queued : statements) {
            if (listed.count(queued.run) != 0)
                out << QString::fromUtf8(statementLine(queued.statement));
        }
        return true;
    }
    const common::CsvTexts texts = request.raw ? common::CsvTexts::Raw : common::CsvTexts::ForSpreadsheets;
    if (!request.csv && !request.questions && !request.moodleGrades) {
        out << runsText(runs);
        return true;
    }
    const QString csv =
        QString::fromUtf8(request.questions      ? questionsCsv(asked, texts)
                          : request.moodleGrades ? moodleGradesCsv(runs, *request.moodleGrades, texts)
                                                 : runsCsv(runs, texts));
    out << (request.toTerminal ? common::terminalLines(csv) : csv);
    return true;
}

} // namespace history
