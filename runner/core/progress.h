#pragma once

#include "history/runrecord.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace runner {

// One finished run of a learner's progress: when it started and the percentage it made.
struct ProgressPoint {
    QDateTime started;
    int percent = 0;

    bool operator==(const ProgressPoint&) const = default;
};

// The finished runs of the whole lesson among `runs`, oldest first: a run left early has no result
// to show, and a practice of a few missed questions is no measure of the lesson.
std::vector<ProgressPoint> progressOf(const std::vector<history::StoredRun>& runs);

// A grade and the whole percentages that get it, [from, to].
struct GradeBand {
    QString grade;
    int from = 0;
    int to = 0;

    bool operator==(const GradeBand&) const = default;
};

// The grades' bands from 100% down, as the results window grades a run.
std::vector<GradeBand> gradeBands();

} // namespace runner
