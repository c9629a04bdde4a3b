#include "runner/core/runhistory.h"

#include "history/account.h"
#include "history/lessondigest.h"
#include "runner/core/results.h"
#include "runner/core/runstart.h"

#include <algorithm>

namespace runner {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

// The seconds from one time of day to a later one, across midnight too.
int secondsBetween(const QDateTime& from, const QDateTime& to)
{
    const int seconds = int(from.secsTo(to));
    return seconds < 0 ? seconds + kSecondsPerDay : seconds;
}

} // namespace

RunHistory::RunHistory(const SessionState& state, history::Recorder& recorder, const common::Clock& clock,
                       lesson::FileOps& files)
    : m_state(state), m_recorder(recorder), m_clock(clock),
      m_started(history::wallClock(clock.today(), state.StartTime)),
      m_lessonSha256(history::lessonSha256(files, state.LessonPath))
{
    m_recorder.runStarted(record(history::RunEnd::Unfinished, m_started));
}

QDateTime RunHistory::now() const
{
    return history::wallClock(m_clock.today(), m_clock.timeOfDay());
}

void RunHistory::questionShown()
{
    m_shownAt = now();
    m_secondsToAnswer.reset();
}

void RunHistory::answerGiven()
{
    if (!m_state.Answered && !m_secondsToAnswer)
        m_secondsToAnswer = secondsBetween(m_shownAt, now());
}

void RunHistory::questionLeft()
{
    if (m_state.Asked.size() == m_questionsLeft)
        return;
    m_questionsLeft = m_state.Asked.size();
    history::AskedQuestion asked = m_state.Asked.back();
    asked.secondsToFirstAnswer = asked.firstAnswer ? m_secondsToAnswer : std::nullopt;
    m_unwritten.push_back(std::move(asked));
}

void RunHistory::writeLeftQuestions()
{
    for (const history::AskedQuestion& asked : m_unwritten)
        m_recorder.questionAsked(asked);
    m_unwritten.clear();
}

bool RunHistory::ended(history::RunEnd end)
{
    if (m_ended)
        return m_recorder.lastRunRecorded();
    m_ended = true;
    writeLeftQuestions();
    return m_recorder.runEnded(record(end, now()));
}

history::RunRecord RunHistory::record(history::RunEnd end, const QDateTime& at) const
{
    history::RunRecord run;
    run.learner = m_state.Learner;
    run.lessonTitle = m_state.LessonTitle;
    run.lessonPath = m_state.LessonPath;
    run.lessonSha256 = m_lessonSha256;
    run.started = m_started;
    run.end = end;
    run.practice = isPractice(m_state);
    const history::Account account = history::thisAccount();
    run.login = account.login;
    run.computer = account.computer;
    if (end == history::RunEnd::Unfinished)
        return run;
    run.ended = at;
    run.seconds = secondsBetween(m_started, at);
    if (end == history::RunEnd::Finished) {
        const RunResults results = finishRun(m_state, at.time());
        run.asked = results.questions;
        run.right = results.questions > 0 ? m_state.Score : 0;
        run.percent = results.percent;
        run.grade = results.grade;
        return run;
    }
    // A run left early counts what it asked so far, and has no grade.
    run.asked = int(m_state.Asked.size());
    run.right = int(std::count_if(m_state.Asked.begin(), m_state.Asked.end(),
                                  [](const history::AskedQuestion& q) { return q.right; }));
    run.percent = run.asked > 0 ? percentOf(run.right, run.asked) : 0;
    return run;
}

} // namespace runner
