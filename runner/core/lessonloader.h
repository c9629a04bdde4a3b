#pragma once

#include "common/fileops.h"
#include "common/prompts.h"
#include "runner/core/questionbank.h"
#include "runner/core/sessionstate.h"
#include "runner/core/texts.h"

namespace runner {

enum class LoadOutcome { Loaded, Failed, Cancelled };

// Reads the lesson at state.LessonPath whole into bank and state, asking nothing; false when the
// runner does not run it (the reasons go to the terminal).
bool readLesson(SessionState& state, QuestionBank& bank, lesson::FileOps& ops);

// Reads the lesson at state.LessonPath whole, then asks how many questions to do. Failed: the
// file or the answer cannot be used (the caller shows texts::dataFileMessage()). Cancelled: an empty
// answer. Either way bank and state hold nothing of a partial lesson. The file is read through ops.
LoadOutcome loadLesson(SessionState& state, QuestionBank& bank, common::Prompts& prompts,
                       lesson::FileOps& ops);

} // namespace runner
