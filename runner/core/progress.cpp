#include "runner/core/progress.h"

#include "runner/core/results.h"

#include <algorithm>

namespace runner {

std::vector<ProgressPoint> progressOf(const std::vector<history::StoredRun>& runs)
{
    std::vector<ProgressPoint> points;
    for (const history::StoredRun& stored : runs)
        if (stored.run.end == history::RunEnd::Finished && !stored.run.practice)
            points.push_back({stored.run.started, stored.run.percent});
    std::stable_sort(points.begin(), points.end(),
                     [](const ProgressPoint& a, const ProgressPoint& b) { return a.started < b.started; });
    return points;
}

std::vector<GradeBand> gradeBands()
{
    // From the grading itself, so that the bands drawn never disagree with the grade given.
    std::vector<GradeBand> bands;
    for (int percent = 100; percent >= 0; --percent) {
        const QString grade = gradeFor(percent / 100.0);
        if (bands.empty() || bands.back().grade != grade)
            bands.push_back({grade, percent, percent});
        else
            bands.back().from = percent;
    }
    return bands;
}

} // namespace runner
