#include "lessontool/aiken.h"

#include "lessontool/texts.h"

#include <QRegularExpression>

#include <optional>

namespace lessontool {
namespace {

constexpr int kAnswers = 4;

// Moodle takes the word ANSWER and its letter in either case, but only capital letters before
// the answers, so that a question such as "a) or b)?" stays a question.
const QRegularExpression& answerLine()
{
    static const QRegularExpression line(QStringLiteral("^ANSWER:\\s*(\\S*)\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return line;
}

const QRegularExpression& choiceLine()
{
    static const QRegularExpression line(QStringLiteral("^([A-Z])[.)]\\s+(.*)$"));
    return line;
}

bool saysTrueOrFalse(const QString& text)
{
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
           text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0;
}

struct Choice {
    QChar letter;
    CsvField field;
};

// A question read up to its answer line, and what keeps it out of a lesson once it is whole.
struct PendingQuestion {
    CsvField question;
    std::vector<Choice> choices;
    std::optional<CsvError> problem;

    void addChoice(QChar letter, CsvField field)
    {
        const QChar expected = QLatin1Char(char('A' + choices.size()));
        if (!problem && letter != expected && choices.size() < size_t(kAnswers))
            problem = CsvError{{field.place.line, 1}, texts::answersOutOfOrder(letter, expected)};
        choices.push_back({letter, std::move(field)});
    }

    // The row, or why there is none, once the answer line has been read.
    common::Result<CsvRow, CsvError> finish(const QString& letter, CsvPlace letterPlace) const
    {
        const bool trueFalse = (choices.size() == 2 && saysTrueOrFalse(choices[0].field.text) &&
                                saysTrueOrFalse(choices[1].field.text)) ||
                               (choices.empty() && saysTrueOrFalse(letter));
        if (trueFalse)
            return common::Failure{CsvError{question.place, texts::trueFalseQuestion()}};
        if (choices.size() != size_t(kAnswers))
            return common::Failure{CsvError{question.place, texts::answerCount(qsizetype(choices.size()))}};
        if (problem)
            return common::Failure{*problem};
        const int correct = letter.size() == 1 ? letter.front().toUpper().unicode() - 'A' : -1;
        if (correct < 0 || correct >= kAnswers)
            return common::Failure{CsvError{letterPlace, texts::notAnAnswer(letter)}};
        CsvRow row{question, choices[size_t(correct)].field};
        for (int k = 0; k < kAnswers; ++k) {
            if (k != correct)
                row.push_back(choices[size_t(k)].field);
        }
        return row;
    }
};

} // namespace

bool looksLikeAiken(const QString& text)
{
    static const QRegularExpression line(QStringLiteral("^ANSWER:\\s*[A-Z]\\s*$"),
                                         QRegularExpression::MultilineOption |
                                             QRegularExpression::CaseInsensitiveOption);
    return line.match(text).hasMatch();
}

CsvTable readAiken(const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    CsvTable table;
    std::optional<PendingQuestion> pending;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int number = int(i) + 1;
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (pending) {
            if (const auto choice = choiceLine().match(line); choice.hasMatch()) {
                pending->addChoice(choice.captured(1).front(), {choice.captured(2).trimmed(),
                                                                {number, int(choice.capturedStart(2)) + 1}});
                continue;
            }
            if (const auto answer = answerLine().match(line); answer.hasMatch()) {
                auto row = pending->finish(answer.captured(1), {number, int(answer.capturedStart(1)) + 1});
                if (row)
                    table.rows.push_back(std::move(*row));
                else
                    table.leftOut.push_back(row.error());
                pending.reset();
                continue;
            }
            // A line that is neither an answer nor the answer line starts the next question.
            table.leftOut.push_back({{number, 1}, texts::noAnswerLineAfter(pending->question.place.line)});
        }
        pending = PendingQuestion{CsvField{line, {number, 1}}, {}, std::nullopt};
    }
    if (pending)
        table.leftOut.push_back({pending->question.place, texts::noAnswerLine()});
    return table;
}

} // namespace lessontool
