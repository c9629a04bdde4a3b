#include "lessontool/wronganswers.h"

#include "lessontool/texts.h"

#include <QHash>

#include <algorithm>
#include <random>

namespace lessontool {
namespace {

constexpr size_t kCorrect = 1;
constexpr size_t kFirstWrong = 2;
constexpr size_t kAnswers = 4;

// The answers drawn from, each once in the order the rows give them, and where each stands.
struct AnswerList {
    QStringList answers;
    QHash<QString, qsizetype> position;
};

// Where the row's answers stand in the list, in order, each once: the row holds at most four.
std::vector<qsizetype> heldPlaces(const AnswerList& list, const CsvRow& row)
{
    std::vector<qsizetype> held;
    for (size_t i = kCorrect; i < kCorrect + kAnswers && i < row.size(); ++i) {
        const auto found = list.position.constFind(row[i].text);
        if (found != list.position.cend() && std::find(held.begin(), held.end(), *found) == held.end())
            held.push_back(*found);
    }
    std::sort(held.begin(), held.end());
    return held;
}

// The k-th answer of the list that the row does not hold, found by passing over the places it
// holds, so that a draw costs no copy of a list as long as the file.
const QString& nthNotHeld(const AnswerList& list, const std::vector<qsizetype>& held, qsizetype k)
{
    for (const qsizetype at : held) {
        if (at <= k)
            ++k;
    }
    return list.answers[k];
}

} // namespace

common::Result<int, CsvError> drawWrongAnswers(std::vector<CsvRow>& rows, quint32 seed)
{
    AnswerList list;
    for (const CsvRow& row : rows) {
        if (row.size() > kCorrect && !row[kCorrect].text.isEmpty() &&
            !list.position.contains(row[kCorrect].text)) {
            list.position.insert(row[kCorrect].text, list.answers.size());
            list.answers << row[kCorrect].text;
        }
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
            const std::vector<qsizetype> held = heldPlaces(list, row);
            const qsizetype left = list.answers.size() - qsizetype(held.size());
            if (left == 0)
                return common::Failure{
                    CsvError{row.front().place, texts::tooFewAnswers(list.answers.size())}};
            row[i].text = nthNotHeld(list, held, qsizetype(engine() % quint32(left)));
            row[i].place = row.front().place;
            drew = true;
        }
        drawn += drew;
    }
    return drawn;
}

} // namespace lessontool
