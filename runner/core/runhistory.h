#pragma once

#include "common/clock.h"
#include "common/fileops.h"
#include "history/recorder.h"
#include "runner/core/sessionstate.h"

#include <QDateTime>

#include <optional>
#include <vector>

namespace runner {

// Keeps one run in the learners' history as it goes: its start when it is made, each question as
// it is left with the seconds to its first answer, and its end. Nothing it does can stop the run.
// A question left is written by writeLeftQuestions(), which the window calls once the next
// question is on screen; the run's end writes whatever is still waiting.
class RunHistory {
public:
    RunHistory(const SessionState& state, history::Recorder& recorder, const common::Clock& clock,
               lesson::FileOps& files);

    void questionShown();
    // Before the run judges an answer: the time of the first one is the question's.
    void answerGiven();
    // After QuestionRun::next(): the question just left, if it counted, kept to be written.
    void questionLeft();
    void writeLeftQuestions();
    // The run's end, once; false when it could not be recorded.
    bool ended(history::RunEnd end);

private:
    QDateTime now() const;
    history::RunRecord record(history::RunEnd end, const QDateTime& at) const;

    const SessionState& m_state;
    history::Recorder& m_recorder;
    const common::Clock& m_clock;
    QDateTime m_started;
    QString m_lessonSha256;
    QDateTime m_shownAt;
    std::optional<int> m_secondsToAnswer;
    size_t m_questionsLeft = 0;
    std::vector<history::AskedQuestion> m_unwritten;
    bool m_ended = false;
};

} // namespace runner
