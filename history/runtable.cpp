#include "history/runtable.h"

#include "common/texts.h"
#include "history/texttable.h"

#include <QVariant>

namespace history {
namespace {

QString clockTime(int seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

QStringList runHeadings()
{
    return {common::texts::dateColumn(),      common::texts::learnerColumn(), common::texts::lessonColumn(),
            common::texts::questionsColumn(), common::texts::percentColumn(), common::texts::gradeColumn(),
            common::texts::timeColumn(),      common::texts::endedColumn()};
}

QString runCell(const RunRecord& run, int column)
{
    switch (column) {
    case DateColumn:
        return run.started.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    case LearnerColumn:
        return run.learner;
    case LessonColumn:
        return run.lessonTitle;
    case QuestionsColumn:
        return QString::number(run.asked);
    case PercentColumn:
        return QStringLiteral("%1%").arg(run.percent);
    case GradeColumn:
        return run.grade;
    case TimeColumn:
        return clockTime(run.seconds);
    case EndColumn:
        return run.practice ? common::texts::practiceEnded(runEndText(run.end)) : runEndText(run.end);
    }
    return {};
}

QVariant runSortKey(const RunRecord& run, int column)
{
    switch (column) {
    case DateColumn: // as a number: a table of thousands compares it often
        return run.started.toSecsSinceEpoch();
    case QuestionsColumn:
        return run.asked;
    case PercentColumn:
        return run.percent;
    case TimeColumn:
        return run.seconds;
    default:
        return runCell(run, column);
    }
}

namespace {

std::vector<QStringList> runRows(const std::vector<StoredRun>& runs)
{
    std::vector<QStringList> rows{runHeadings()};
    for (const StoredRun& stored : runs) {
        QStringList row;
        for (int column = 0; column < kRunColumns; ++column)
            row.push_back(runCell(stored.run, column));
        rows.push_back(row);
    }
    return rows;
}

} // namespace

// The CSV also says whose account, which computer and which lesson by its bytes, for a class's
// results merged from many computers.
QByteArray runsCsv(const std::vector<StoredRun>& runs, common::CsvTexts texts)
{
    std::vector<QStringList> rows = runRows(runs);
    rows.front() << common::texts::loginColumn() << common::texts::computerColumn()
                 << common::texts::lessonSha256Column();
    for (size_t i = 0; i < runs.size(); ++i)
        rows[i + 1] << runs[i].run.login << runs[i].run.computer << runs[i].run.lessonSha256;
    return tableCsv(rows, texts);
}

QString runsText(const std::vector<StoredRun>& runs)
{
    return tableText(runRows(runs));
}

} // namespace history
