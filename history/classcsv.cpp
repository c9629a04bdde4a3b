#include "history/classcsv.h"

#include "common/texts.h"
#include "history/runtable.h"
#include "history/texttable.h"

#include <QStringList>

#include <map>

namespace history {
namespace {

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

QByteArray questionsCsv(const std::vector<RunQuestions>& runs, common::CsvTexts texts)
{
    namespace t = common::texts;
    QString csv =
        csvLine({t::dateColumn(), t::learnerColumn(), t::loginColumn(), t::computerColumn(),
                 t::lessonColumn(), t::lessonSha256Column(), t::practiceColumn(), t::positionColumn(),
                 t::recordColumn(), t::questionColumn(), t::rightAnswerColumn(), t::firstAnswerColumn(),
                 t::answeredRightColumn(), t::secondsColumn()},
                texts);
    for (const RunQuestions& asked : runs) {
        const RunRecord& run = asked.run;
        const QString started = run.started.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        for (size_t i = 0; i < asked.questions.size(); ++i) {
            const AskedQuestion& q = asked.questions[i];
            csv += csvLine({started, run.learner, run.login, run.computer, run.lessonTitle, run.lessonSha256,
                            flag(run.practice), QString::number(i + 1), QString::number(q.record), q.question,
                            q.correctAnswer, q.firstAnswer.value_or(QString()), flag(q.right),
                            q.secondsToFirstAnswer ? QString::number(*q.secondsToFirstAnswer) : QString()},
                           texts);
        }
    }
    return csv.toUtf8();
}

QByteArray moodleGradesCsv(const std::vector<StoredRun>& runs, GradePick pick, common::CsvTexts texts)
{
    // The lessons in the order of their first run; the runs come in the order they started.
    std::vector<const RunRecord*> lessons;
    std::map<QString, size_t> lessonColumn;
    std::map<QString, std::map<size_t, int>> grades; // login -> lesson -> percentage
    for (const StoredRun& stored : runs) {
        const RunRecord& run = stored.run;
        if (run.practice || run.end != RunEnd::Finished || run.login.isEmpty())
            continue;
        auto [at, added] = lessonColumn.try_emplace(run.lessonSha256, lessons.size());
        if (added)
            lessons.push_back(&run);
        auto [grade, first] = grades[run.login].try_emplace(at->second, run.percent);
        if (!first)
            grade->second = pick == GradePick::Last ? run.percent : std::max(grade->second, run.percent);
    }
    // An edited lesson is another lesson: two of one title are told apart by their digests.
    std::map<QString, int> titles;
    for (const RunRecord* lesson : lessons)
        ++titles[lesson->lessonTitle];
    QStringList heading{QStringLiteral("username")};
    for (const RunRecord* lesson : lessons)
        heading.push_back(
            titles[lesson->lessonTitle] > 1
                ? QStringLiteral("%1 (%2)").arg(lesson->lessonTitle, lesson->lessonSha256.left(8))
                : lesson->lessonTitle);
    QString csv = csvLine(heading, texts);
    for (const auto& [login, byLesson] : grades) {
        QStringList row{login};
        for (size_t lesson = 0; lesson < lessons.size(); ++lesson) {
            const auto grade = byLesson.find(lesson);
            row.push_back(grade == byLesson.end() ? QString() : QString::number(grade->second));
        }
        csv += csvLine(row, texts);
    }
    return csv.toUtf8();
}

} // namespace history
