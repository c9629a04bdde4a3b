#pragma once

#include "common/fileops.h"
#include "history/runrecord.h"
#include "runner/core/missedquestion.h"
#include "runner/core/sessionstate.h"

#include <QDateTime>
#include <QString>

#include <deque>
#include <vector>

namespace runner {

// What a typed answer is: the right answer as written (the spaces at its ends aside), one letter
// away from it (one added, dropped or changed, or two beside each other swapped), or anything else.
enum class TypedMark { Right, Almost, Wrong };
TypedMark markTyped(const QString& typed, const QString& right);

// The missed questions of a run asked again with a text box, each until it is typed right once:
// one typed almost or wrong comes back after the others.
class TypedPractice {
public:
    // The questions the state's run missed, in the order missed.
    explicit TypedPractice(const SessionState& state);

    bool over() const { return m_waiting.empty(); }
    const MissedQuestion& current() const { return m_waiting.front(); }
    // The first answer typed to each question is the one the history keeps.
    TypedMark check(const QString& typed);
    // After a check: a question typed right leaves, any other goes to the back.
    void next();

    // The practice as the history keeps it: a practice run of the state's lesson (in a review,
    // each question of its own lesson), with each question's first typed answer.
    // The lesson's digest is read through files.
    history::RunRecord record(lesson::FileOps& files, const QDateTime& started, const QDateTime& ended,
                              history::RunEnd end) const;
    const std::vector<history::AskedQuestion>& asked() const { return m_asked; }

private:
    const SessionState& m_state;
    std::deque<MissedQuestion> m_waiting;
    std::vector<history::AskedQuestion> m_asked;
    std::vector<int> m_askedRecords;
    bool m_lastRight = false;
};

} // namespace runner
