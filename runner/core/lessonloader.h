#pragma once

#include "common/prompts.h"
#include "runner/core/questionbank.h"
#include "runner/core/sessionstate.h"

namespace runner {

inline const QString kRunnerTitle = QStringLiteral("QUELLORA");
inline const QString kDataFileMessage =
    QStringLiteral("There is no data file or there is a problem in data file!");
inline const QString kCountPrompt = QStringLiteral("HOW MANY QUESTIONS DO YOU WANT TO DO? UPTO ");

enum class LoadOutcome { Loaded, Failed, Cancelled };

// Reads the lesson at state.LessonPath whole, then asks how many questions to do. Failed: the
// file or the answer cannot be used (the caller shows kDataFileMessage). Cancelled: an empty
// answer. Either way bank and state hold nothing of a partial lesson.
LoadOutcome loadLesson(SessionState& state, QuestionBank& bank, Prompts& prompts);

} // namespace runner
