#include "lessontool/classreport.h"

#include "common/terminaltext.h"
#include "common/texts.h"
#include "history/classcsv.h"
#include "lessontool/csv.h"
#include "lessontool/quizlesson.h"
#include "lessontool/texts.h"
#include "lessontool/toolfiles.h"

#include <QSet>

#include <algorithm>
#include <map>
#include <tuple>

namespace lessontool {
namespace {

// Far more than a class's years of runs: a larger file is not read into memory.
constexpr qsizetype kLargestQuestionsFile = qsizetype(256) << 20;
constexpr int kHardlyChosenPercent = 5;
constexpr int kAnswersToJudge = 20;

int percentOf(int part, int whole)
{
    return whole > 0 ? int((200LL * part + whole) / (2LL * whole)) : 0;
}

struct Tally {
    QuestionTally question;
    std::map<QString, int> wrong;
};

using QuestionKey = std::tuple<QString, QString, int, QString, QString>;

bool isFlag(const QString& cell)
{
    return cell == QLatin1String("0") || cell == QLatin1String("1");
}

} // namespace

common::Result<std::vector<QuestionTally>, QuestionsFileProblem>
mergeQuestionsFiles(const std::vector<QuestionsFile>& files)
{
    using namespace history;
    QSet<QString> counted;
    std::map<QuestionKey, Tally> tallies;
    for (const QuestionsFile& file : files) {
        const auto table = readCsv(file.text, guessSeparator(file.text));
        if (!table)
            return common::Failure{QuestionsFileProblem{file.path, table.error().place.line}};
        const std::vector<CsvRow>& rows = table->rows;
        if (rows.empty() || rows.front().size() != size_t(kQuestionsColumns))
            return common::Failure{
                QuestionsFileProblem{file.path, rows.empty() ? 1 : rows.front().front().place.line}};
        for (size_t at = 1; at < rows.size(); ++at) {
            const CsvRow& row = rows[at];
            bool numbered = row.size() == size_t(kQuestionsColumns);
            const auto cell = [&row](int column) { return row[size_t(column)].text; };
            int record = 0;
            if (numbered) {
                cell(QuestionsPosition).toInt(&numbered);
                record = numbered ? cell(QuestionsRecord).toInt(&numbered) : 0;
            }
            if (!numbered || !isFlag(cell(QuestionsPractice)) || !isFlag(cell(QuestionsRight)))
                return common::Failure{QuestionsFileProblem{file.path, row.front().place.line}};
            const QString asked =
                QStringList{cell(QuestionsStarted), cell(QuestionsLogin), cell(QuestionsComputer),
                            cell(QuestionsLessonSha256), cell(QuestionsPosition)}
                    .join(QChar(0x1f));
            if (counted.contains(asked))
                continue;
            counted.insert(asked);
            if (cell(QuestionsPractice) == QLatin1String("1"))
                continue;
            const QuestionKey key{cell(QuestionsLesson), cell(QuestionsLessonSha256), record,
                                  cell(QuestionsQuestion), cell(QuestionsRightAnswer)};
            Tally& tally = tallies[key];
            QuestionTally& question = tally.question;
            if (question.asked == 0) {
                question.lesson = cell(QuestionsLesson);
                question.lessonSha256 = cell(QuestionsLessonSha256);
                question.record = record;
                question.question = cell(QuestionsQuestion);
                question.rightAnswer = cell(QuestionsRightAnswer);
            }
            ++question.asked;
            const QString first = cell(QuestionsFirstAnswer);
            if (cell(QuestionsRight) == QLatin1String("1"))
                ++question.right;
            else if (first.isEmpty())
                ++question.unanswered;
            else
                ++tally.wrong[first];
        }
    }
    std::vector<QuestionTally> merged;
    merged.reserve(tallies.size());
    for (auto& [key, tally] : tallies) {
        for (const auto& [answer, times] : tally.wrong)
            tally.question.wrong.push_back({answer, times});
        std::stable_sort(tally.question.wrong.begin(), tally.question.wrong.end(),
                         [](const WrongAnswer& a, const WrongAnswer& b) { return a.times > b.times; });
        merged.push_back(std::move(tally.question));
    }
    return merged;
}

bool hardlyChosen(const WrongAnswer& wrong, const QuestionTally& question)
{
    return question.asked >= kAnswersToJudge && 100LL * wrong.times < kHardlyChosenPercent * question.asked;
}

QString classReportText(const std::vector<QuestionTally>& questions)
{
    if (questions.empty())
        return texts::noQuestionsAsked() + QLatin1Char('\n');
    QString text;
    for (const QuestionTally& q : questions) {
        text += texts::reportQuestion(q.lesson, q.record, q.question, q.rightAnswer) + QLatin1Char('\n');
        text += QStringLiteral("  ") + texts::reportAskedAndRight(q.asked, percentOf(q.right, q.asked)) +
                QLatin1Char('\n');
        if (q.right == q.asked)
            text += QStringLiteral("  ") + texts::reportEverybodyRight() + QLatin1Char('\n');
        for (const WrongAnswer& wrong : q.wrong) {
            const int percent = percentOf(wrong.times, q.asked);
            text += QStringLiteral("  ") +
                    (hardlyChosen(wrong, q) ? texts::reportHardlyChosen(wrong.answer, percent)
                                            : texts::reportWrongAnswer(wrong.answer, percent)) +
                    QLatin1Char('\n');
        }
        if (q.unanswered > 0)
            text += QStringLiteral("  ") + texts::reportNoAnswer(percentOf(q.unanswered, q.asked)) +
                    QLatin1Char('\n');
    }
    return text;
}

QByteArray classReportCsv(const std::vector<QuestionTally>& questions, common::CsvTexts texts)
{
    namespace shared = common::texts;
    std::vector<QStringList> rows{QStringList{shared::lessonColumn(), shared::lessonSha256Column(),
                                              shared::recordColumn(), shared::questionColumn(),
                                              shared::rightAnswerColumn()} +
                                  texts::reportCountColumns()};
    for (const QuestionTally& q : questions) {
        const QStringList question{q.lesson,
                                   q.lessonSha256,
                                   QString::number(q.record),
                                   q.question,
                                   q.rightAnswer,
                                   QString::number(q.asked),
                                   QString::number(percentOf(q.right, q.asked)),
                                   q.right == q.asked ? QStringLiteral("1") : QStringLiteral("0")};
        if (q.wrong.empty() && q.unanswered == 0)
            rows.push_back(question + QStringList{QString(), QString(), QString()});
        for (const WrongAnswer& wrong : q.wrong)
            rows.push_back(question +
                           QStringList{wrong.answer, QString::number(percentOf(wrong.times, q.asked)),
                                       hardlyChosen(wrong, q) ? QStringLiteral("1") : QStringLiteral("0")});
        if (q.unanswered > 0)
            rows.push_back(question + QStringList{texts::noAnswerCell(),
                                                  QString::number(percentOf(q.unanswered, q.asked)),
                                                  QStringLiteral("0")});
    }
    return writeCsv(rows, {}, texts);
}

int reportClass(const QStringList& paths, bool csv, bool raw, QTextStream& out, QTextStream& err)
{
    std::vector<QuestionsFile> files;
    for (const QString& path : paths) {
        const auto bytes = readAtMost(path, kLargestQuestionsFile);
        if (!bytes || bytes->size() > kLargestQuestionsFile) {
            writeLine(err, QStringLiteral("quizlesson: ") + common::texts::lessonCannotBeRead(path));
            return kExitRefused;
        }
        files.push_back({path, decodeText(*bytes).text});
    }
    const auto merged = mergeQuestionsFiles(files);
    if (!merged) {
        writeLine(err, QStringLiteral("quizlesson: ") +
                           texts::notAQuestionsLine(merged.error().path, merged.error().line));
        return kExitRefused;
    }
    if (!csv) {
        for (const QString& line : classReportText(*merged).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            writeLine(out, line);
        return kExitOk;
    }
    const QString sheet = QString::fromUtf8(
        classReportCsv(*merged, raw ? common::CsvTexts::Raw : common::CsvTexts::ForSpreadsheets));
    out << (writesToTerminal(out) ? common::terminalLines(sheet) : sheet);
    return kExitOk;
}

} // namespace lessontool
