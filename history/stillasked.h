#pragma once

#include "common/fileops.h"
#include "common/result.h"
#include "history/historystore.h"
#include "history/scheduledquestion.h"

#include <QDate>

#include <optional>
#include <vector>

namespace history {

// The questions due on `day` or before, of one learner or of all, most overdue first, that their
// lessons still ask: a question whose lesson is gone, moved or no longer has it with that right
// answer leaves the schedule, and nothing else changes.
common::Result<std::vector<ScheduledQuestion>, StoreError>
questionsStillDue(HistoryStore& store, const std::optional<QString>& learner, const QDate& day,
                  lesson::FileOps& ops);

} // namespace history
