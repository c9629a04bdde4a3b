#include "runner/core/typedpractice.h"

#include "history/lessondigest.h"
#include "runner/core/questionbank.h"
#include "runner/core/results.h"
#include "runner/core/runstart.h"

#include <algorithm>

namespace runner {
namespace {

// One letter added to `shorter` makes `longer`.
bool oneAdded(const QString& shorter, const QString& longer)
{
    qsizetype at = 0;
    while (at < shorter.size() && shorter[at] == longer[at])
        ++at;
    return QStringView(shorter).mid(at) == QStringView(longer).mid(at + 1);
}

bool oneChangedOrSwapped(const QString& typed, const QString& right)
{
    qsizetype at = 0;
    while (at < right.size() && typed[at] == right[at])
        ++at;
    if (QStringView(typed).mid(at + 1) == QStringView(right).mid(at + 1))
        return true;
    return at + 1 < right.size() && typed[at] == right[at + 1] && typed[at + 1] == right[at] &&
           QStringView(typed).mid(at + 2) == QStringView(right).mid(at + 2);
}

} // namespace

TypedMark markTyped(const QString& typed, const QString& right)
{
    const QString given = typed.trimmed();
    const QString expected = right.trimmed();
    if (given == expected)
        return TypedMark::Right;
    const qsizetype difference = given.size() - expected.size();
    const bool almost = difference == 1    ? oneAdded(expected, given)
                        : difference == -1 ? oneAdded(given, expected)
                        : difference == 0  ? oneChangedOrSwapped(given, expected)
                                           : false;
    return almost ? TypedMark::Almost : TypedMark::Wrong;
}

TypedPractice::TypedPractice(const SessionState& state)
    : m_state(state), m_waiting(state.Missed.begin(), state.Missed.end())
{
}

TypedMark TypedPractice::check(const QString& typed)
{
    const MissedQuestion& question = current();
    const TypedMark mark = markTyped(typed, question.correctAnswer);
    m_lastRight = mark == TypedMark::Right;
    if (std::find(m_askedRecords.begin(), m_askedRecords.end(), question.record) == m_askedRecords.end()) {
        m_askedRecords.push_back(question.record);
        m_asked.push_back({question.record, question.question, question.correctAnswer, typed.trimmed(),
                           m_lastRight, std::nullopt});
        if (isReview(m_state))
            m_asked.back().lessonPath =
                m_state.ReviewSources.at(size_t(rowOfRecord(question.record))).lessonPath;
    }
    return mark;
}

void TypedPractice::next()
{
    if (over())
        return;
    MissedQuestion question = std::move(m_waiting.front());
    m_waiting.pop_front();
    if (!m_lastRight)
        m_waiting.push_back(std::move(question));
    m_lastRight = false;
}

history::RunRecord TypedPractice::record(lesson::FileOps& files, const QDateTime& started,
                                         const QDateTime& ended, history::RunEnd end) const
{
    const SessionState& state = m_state;
    history::RunRecord run;
    run.learner = state.Learner;
    run.lessonTitle = state.LessonTitle;
    run.lessonPath = state.LessonPath;
    run.lessonSha256 = history::lessonSha256(files, state.LessonPath);
    run.started = started;
    run.ended = ended;
    run.seconds = int(started.secsTo(ended));
    run.end = end;
    run.practice = true;
    run.asked = int(m_asked.size());
    run.right = int(std::count_if(m_asked.begin(), m_asked.end(), [](const auto& q) { return q.right; }));
    run.percent = run.asked > 0 ? percentOf(run.right, run.asked) : 0;
    return run;
}

} // namespace runner
