#include "runner/core/runstart.h"

#include "runner/core/questionbank.h"

namespace runner {

void startLessonRun(SessionState& state, const QTime& now)
{
    state.Missed.clear();
    state.Asked.clear();
    state.PracticeRows.clear();
    state.ReviewSources.clear();
    state.StartTime = now;
}

bool startPractice(SessionState& state, const QTime& now)
{
    if (state.Missed.empty())
        return false;
    state.PracticeRows.clear();
    for (const MissedQuestion& missed : state.Missed)
        state.PracticeRows.push_back(rowOfRecord(missed.record));
    state.Missed.clear();
    state.Asked.clear();
    state.QuestionsToAsk = int(state.PracticeRows.size());
    state.QuestionCounter = 1;
    state.Score = 0;
    state.StartTime = now;
    return true;
}

} // namespace runner
