#include "history/duelist.h"

#include <algorithm>

namespace history {

QuestionSchedule scheduleAfterReview(const std::optional<QuestionSchedule>& before, const DatedReview& review)
{
    const MemoryState memory =
        before ? memoryAfterReview(before->memory, int(before->lastReview.daysTo(review.date)), review.grade)
               : memoryAfterFirstReview(review.grade);
    const QDate last = before ? std::max(before->lastReview, review.date) : review.date;
    return QuestionSchedule{memory, last, last.addDays(nextIntervalDays(memory.stability))};
}

std::optional<QuestionSchedule> scheduleAfter(std::span<const DatedReview> reviews)
{
    std::optional<QuestionSchedule> schedule;
    for (const DatedReview& review : reviews)
        schedule = scheduleAfterReview(schedule, review);
    return schedule;
}

std::vector<DueQuestion> dueQuestions(std::span<const std::vector<DatedReview>> histories, const QDate& today,
                                      std::size_t limit)
{
    std::vector<DueQuestion> due;
    for (std::size_t question = 0; question < histories.size(); ++question) {
        const std::optional<QuestionSchedule> schedule = scheduleAfter(histories[question]);
        if (schedule && schedule->due <= today)
            due.push_back({question, schedule->due, int(schedule->due.daysTo(today))});
    }
    const auto moreOverdue = [](const DueQuestion& a, const DueQuestion& b) {
        return a.daysOverdue != b.daysOverdue ? a.daysOverdue > b.daysOverdue : a.question < b.question;
    };
    const std::size_t kept = std::min(limit, due.size());
    std::partial_sort(due.begin(), due.begin() + std::ptrdiff_t(kept), due.end(), moreOverdue);
    due.resize(kept);
    return due;
}

} // namespace history
