#pragma once

#include "history/fsrs.h"

#include <QDate>

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

// Which of a learner's questions are due on a day, from each question's reviews alone.
namespace history {

struct DatedReview {
    QDate date;
    ReviewGrade grade = ReviewGrade::Again;
};

struct QuestionSchedule {
    MemoryState memory;
    QDate lastReview;
    QDate due;
};

// The schedule once one more review is made; `before` is none for a question's first review.
QuestionSchedule scheduleAfterReview(const std::optional<QuestionSchedule>& before,
                                     const DatedReview& review);

// reviews are in the order they were made, several on one day included; nullopt when there are none.
std::optional<QuestionSchedule> scheduleAfter(std::span<const DatedReview> reviews);

struct DueQuestion {
    std::size_t question = 0; // its place in the histories given
    QDate due;
    int daysOverdue = 0; // 0 when due today
};

// The questions due on `today` or before, most overdue first (in the order given where equally
// overdue), at most `limit`. A question without reviews is not scheduled yet, so never due.
std::vector<DueQuestion> dueQuestions(std::span<const std::vector<DatedReview>> histories, const QDate& today,
                                      std::size_t limit);

} // namespace history
