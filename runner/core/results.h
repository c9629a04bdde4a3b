#pragma once

#include "runner/core/sessionstate.h"

#include <QString>
#include <QTime>

namespace runner {

struct RunResults {
    int questions = 0;
    int percent = 0;
    QString grade;
    QString elapsed; // hh:mm:ss
};

// What the results window shows at the end of a run, from the run's counts, which stay as they
// are. A run of no questions makes 0% and "F".
RunResults finishRun(const SessionState& state, const QTime& now);

// The percentage of right answers, a half rounding up, worked out exactly from the two counts.
int percentOf(int right, int asked);
// The grade from the exact fraction; a fraction on a threshold gets the higher grade.
QString gradeFor(double fraction);
// The time from start to now as hh:mm:ss; a run that spans midnight counts the hours past it.
QString elapsedTime(const QTime& start, const QTime& now);

} // namespace runner
