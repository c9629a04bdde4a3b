#include "runner/core/results.h"

#include <cmath>

namespace runner {

RunResults finishRun(const SessionState& state, const QTime& now)
{
    const int asked = state.QuestionsToAsk;
    // A run of no questions still showed one, which may have been answered right; it makes nothing.
    // At the end of a run QuestionCounter - 1 equals QuestionsToAsk, except in a run of no
    // questions, which still showed one question.
    const int right = asked > 0 ? state.Score : 0;
    const double fraction = asked > 0 ? double(right) / asked : 0.0;
    return {asked, asked > 0 ? percentOf(right, asked) : 0, gradeFor(fraction),
            elapsedTime(state.StartTime, now)};
}

int percentOf(int right, int asked)
{
    // floor(100 * right / asked + 1/2) in whole numbers, so that no binary fraction tips a half.
    return (200 * right + asked) / (2 * asked);
}

QString gradeFor(double fraction)
{
    if (fraction >= 0.9)
        return QStringLiteral("A");
    if (fraction >= 0.8)
        return QStringLiteral("B");
    if (fraction >= 0.7)
        return QStringLiteral("C");
    if (fraction >= 0.6)
        return QStringLiteral("D");
    return QStringLiteral("F");
}

QString elapsedTime(const QTime& start, const QTime& now)
{
    constexpr int kSecondsPerDay = 24 * 60 * 60;
    int seconds = start.secsTo(now);
    if (seconds < 0)
        seconds += kSecondsPerDay;
    return QTime(0, 0).addSecs(seconds).toString(QStringLiteral("hh:mm:ss"));
}

} // namespace runner
