#pragma once

#include "runner/core/sessionstate.h"

#include <QTime>

namespace runner {

// A run of the whole lesson just loaded begins: the clock starts and nothing is missed yet.
void startLessonRun(SessionState& state, const QTime& now);

// A run of just the questions the run before missed begins at once, without the Open dialog or
// the count prompt: each of them is asked once, in a new random order, and scored afresh. It
// needs at least one missed question; without one it changes nothing and says so.
bool startPractice(SessionState& state, const QTime& now);

// Whether the run asks questions of several lessons, those due for review today.
inline bool isReview(const SessionState& state)
{
    return !state.ReviewSources.empty();
}

// Whether the run is a practice of missed questions rather than a run of the lesson.
inline bool isPractice(const SessionState& state)
{
    return !state.PracticeRows.empty();
}

} // namespace runner
