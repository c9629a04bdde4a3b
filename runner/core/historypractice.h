#pragma once

#include "common/fileops.h"
#include "history/runrecord.h"
#include "runner/core/questionbank.h"
#include "runner/core/sessionstate.h"

#include <QTime>

#include <vector>

namespace runner {

enum class PracticeRefusal { None, NothingMissed, LessonGone, LessonChanged };

// A practice of the questions a run in the history missed, from its lesson file as that run had
// it: the file must still be there with the same SHA-256, or the questions would not be the
// ones missed. On None the lesson is loaded and the practice started; otherwise nothing changed. The
// file is read through ops.
PracticeRefusal startPracticeOf(const history::RunRecord& run,
                                const std::vector<history::AskedQuestion>& asked, SessionState& state,
                                QuestionBank& bank, const QTime& now, lesson::FileOps& ops);

} // namespace runner
