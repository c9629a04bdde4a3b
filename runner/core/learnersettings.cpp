#include "runner/core/learnersettings.h"

#include "runner/core/scanpace.h"

namespace runner {
namespace {

QString scanKey(const QString& learner)
{
    return QStringLiteral("scan:") + learner;
}

} // namespace

int learnerScanPace(history::Recorder& history, const QString& learner)
{
    history::HistoryStore* store = learner.isEmpty() ? nullptr : history.store();
    const std::optional<QString> kept = store ? store->setting(scanKey(learner)) : std::nullopt;
    // A value this program never wrote is taken for no scanning.
    return kept ? scanPaceMilliseconds(*kept).value_or(0) : 0;
}

bool keepLearnerScanPace(history::Recorder& history, const QString& learner, int milliseconds)
{
    history::HistoryStore* store = learner.isEmpty() ? nullptr : history.store();
    const QString seconds = milliseconds > 0 ? QString::number(milliseconds / 1000.0) : QString();
    return store && store->setSetting(scanKey(learner), seconds) == history::StoreError::None;
}

void takeLearnersScanning(SessionState& state, history::Recorder& history)
{
    state.ScanMilliseconds = state.StartScanMilliseconds > 0 ? state.StartScanMilliseconds
                                                             : learnerScanPace(history, state.Learner);
}

} // namespace runner
