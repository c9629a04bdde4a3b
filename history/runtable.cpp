#include "history/runtable.h"

#include "common/terminaltext.h"
#include "common/texts.h"

#include <QVariant>

#include <algorithm>

namespace history {
namespace {

QString clockTime(int seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString csvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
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

QString csvLine(const QStringList& fields, common::CsvTexts texts)
{
    QStringList quoted;
    for (const QString& field : fields)
        quoted.push_back(csvField(
            texts == common::CsvTexts::ForSpreadsheets ? common::cellForSpreadsheets(field) : field));
    return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

QByteArray runsCsv(const std::vector<StoredRun>& runs, common::CsvTexts texts)
{
    QString csv =
        csvLine(runHeadings() + QStringList{common::texts::loginColumn(), common::texts::computerColumn(),
                                            common::texts::lessonSha256Column()},
                texts);
    for (const StoredRun& stored : runs) {
        QStringList fields;
        for (int column = 0; column < kRunColumns; ++column)
            fields.push_back(runCell(stored.run, column));
        fields << stored.run.login << stored.run.computer << stored.run.lessonSha256;
        csv += csvLine(fields, texts);
    }
    return csv.toUtf8();
}

QString runsText(const std::vector<StoredRun>& runs)
{
    std::vector<QStringList> rows{runHeadings()};
    for (const StoredRun& stored : runs) {
        QStringList row;
        for (int column = 0; column < kRunColumns; ++column)
            row.push_back(common::terminalText(runCell(stored.run, column)));
        rows.push_back(row);
    }
    std::vector<qsizetype> widths(kRunColumns, 0);
    for (const QStringList& row : rows)
        for (int column = 0; column < kRunColumns; ++column)
            widths[size_t(column)] = std::max(widths[size_t(column)], row[column].size());
    QString text;
    for (const QStringList& row : rows) {
        QString line;
        for (int column = 0; column < kRunColumns; ++column)
            line += row[column].leftJustified(widths[size_t(column)] + 2);
        text += line.trimmed() + QLatin1Char('\n');
    }
    return text;
}

} // namespace history
