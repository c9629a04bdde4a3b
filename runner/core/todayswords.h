#pragma once

#include "common/fileops.h"
#include "history/historystore.h"
#include "runner/core/questionbank.h"
#include "runner/core/sessionstate.h"

#include <QDate>
#include <QTime>

#include <cstddef>

namespace runner {

// A review asks at most this many, the most overdue first.
inline constexpr std::size_t kTodaysWordsLimit = 50;

// How many of the learner's questions are due today that their lessons still ask; 0 without a
// learner or a history.
int todaysWordsCount(history::HistoryStore* store, const QString& learner, const QDate& today,
                     lesson::FileOps& ops);

// A review of the learner's questions due today begins: the bank holds them, each from its own
// lesson with that lesson's font size and its sound files found in that lesson's folder, and each
// is asked once. False, with nothing changed, when none is due.
bool startTodaysWords(history::HistoryStore* store, SessionState& state, QuestionBank& bank,
                      const QDate& today, const QTime& now, lesson::FileOps& ops);

} // namespace runner
