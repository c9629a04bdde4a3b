#pragma once

#include "history/duelist.h"

#include <QString>

namespace history {

// A question on a learner's schedule, known by its lesson's path and the texts of its question and
// right answer, so that it stays the same question when the lesson's records move.
struct ScheduledQuestion {
    QString learner;
    QString lessonPath;
    QString question;
    QString correctAnswer;
    QuestionSchedule schedule;
};

} // namespace history
