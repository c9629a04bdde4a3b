#include "lessontool/wronganswers.h"

#include "lessontool/texts.h"

#include <algorithm>
#include <random>

namespace lessontool {
namespace {

constexpr size_t kCorrect = 1;
constexpr size_t kFirstWrong = 2;
constexpr size_t kAnswers = 4;

bool hasAnswer(const CsvRow& row, const QString& text)
{
    for (size_t i = kCorrect; i < kCorrect + kAnswers && i < row.size(); ++i) {
        if (row[i].text == text)
            return true;
    }
    return false;
}

} // namespace

common::Result<int, CsvError> drawWrongAnswers(std::vector<CsvRow>& rows, quint32 seed)
{
    QStringList answers;
    for (const CsvRow& row : rows) {
        if (row.size() > kCorrect && !row[kCorrect].text.isEmpty() && !answers.contains(row[kCorrect].text))
            answers << row[kCorrect].text;
    }
    // mt19937's numbers are the same on every system; a distribution's are not.
    std::mt19937 engine(seed);
    int drawn = 0;
    for (CsvRow& row : rows) {
        if (row.size() < kFirstWrong + 3)
            continue;
        bool drew = false;
        for (size_t i = kFirstWrong; i < kFirstWrong + 3; ++i) {
            if (!row[i].text.isEmpty())
                continue;
            QStringList left = answers;
            left.removeIf([&row](const QString& answer) { return hasAnswer(row, answer); });
            if (left.isEmpty())
                return common::Failure{CsvError{row.front().place, texts::tooFewAnswers(answers.size())}};
            row[i].text = left[qsizetype(engine() % quint32(left.size()))];
            row[i].place = row.front().place;
            drew = true;
        }
        drawn += drew;
    }
    return drawn;
}

} // namespace lessontool
