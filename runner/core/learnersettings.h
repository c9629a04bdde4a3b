#pragma once

#include "history/recorder.h"
#include "runner/core/sessionstate.h"

#include <QString>

namespace runner {

// A learner's own way of taking a test, kept in the history's settings under the learner's name,
// so that it follows the learner from run to run and from one start to the next.

// How long the focus stays on each control while the learner scans; 0 when the learner does not
// scan, or for nobody.
int learnerScanPace(history::Recorder& history, const QString& learner);
// False when the history could not keep it.
bool keepLearnerScanPace(history::Recorder& history, const QString& learner, int milliseconds);

// The pace of the learner in `state`, unless this start of the program was given one.
void takeLearnersScanning(SessionState& state, history::Recorder& history);

} // namespace runner
