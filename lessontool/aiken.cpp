#include "lessontool/aiken.h"

#include "lessontool/texts.h"

#include <QRegularExpression>

namespace lessontool {
namespace {

constexpr int kAnswers = 4;

const QRegularExpression& answerLine()
{
    static const QRegularExpression line(QStringLiteral("^ANSWER:\\s*(\\S*)\\s*$"));
    return line;
}

const QRegularExpression& choiceLine()
{
    static const QRegularExpression line(QStringLiteral("^([A-Z])[.)]\\s+(.*)$"));
    return line;
}

} // namespace

bool looksLikeAiken(const QString& text)
{
    static const QRegularExpression line(QStringLiteral("^ANSWER:\\s*[A-Z]\\s*$"),
                                         QRegularExpression::MultilineOption);
    return line.match(text).hasMatch();
}

common::Result<CsvTable, CsvError> readAiken(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    CsvTable table;
    std::optional<CsvField> question;
    std::vector<CsvField> choices;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int number = int(i) + 1;
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        line = line.trimmed();
        if (!question) {
            if (!line.isEmpty())
                question = CsvField{line, {number, 1}};
            continue;
        }
        if (line.isEmpty())
            continue;
        if (const auto choice = choiceLine().match(line); choice.hasMatch()) {
            const QChar expected = QLatin1Char(char('A' + choices.size()));
            if (choice.captured(1).front() != expected)
                return common::Failure{
                    CsvError{{number, 1}, texts::answersOutOfOrder(choice.captured(1), expected)}};
            choices.push_back({choice.captured(2).trimmed(), {number, int(choice.capturedStart(2)) + 1}});
            continue;
        }
        const auto answer = answerLine().match(line);
        if (!answer.hasMatch())
            return common::Failure{CsvError{{number, 1}, texts::noAnswerLineAfter(question->place.line)}};
        if (choices.size() != size_t(kAnswers))
            return common::Failure{CsvError{question->place, texts::answerCount(qsizetype(choices.size()))}};
        const QString letter = answer.captured(1);
        const int correct = letter.size() == 1 ? letter.front().unicode() - 'A' : -1;
        if (correct < 0 || correct >= kAnswers)
            return common::Failure{
                CsvError{{number, int(answer.capturedStart(1)) + 1}, texts::notAnAnswer(letter)}};
        CsvRow row{*question, choices[size_t(correct)]};
        for (int k = 0; k < kAnswers; ++k) {
            if (k != correct)
                row.push_back(choices[size_t(k)]);
        }
        table.rows.push_back(row);
        question.reset();
        choices.clear();
    }
    if (question)
        return common::Failure{CsvError{question->place, texts::noAnswerLine()}};
    return table;
}

} // namespace lessontool
