#include "history/duelist.h"

#include <algorithm>

namespace history {

std::optional<QuestionSchedule> scheduleAfter(std::span<const DatedReview> reviews)
{
    if (reviews.empty())
        return std::nullopt;
    MemoryState memory = memoryAfterFirstReview(reviews.front().grade);
    QDate last = reviews.front().date;
    for (const DatedReview& review : reviews.subspan(1)) {
        memory = memoryAfterReview(memory, int(last.daysTo(review.date)), review.grade);
        last = std::max(last, review.date);
    }
    return QuestionSchedule{memory, last, last.addDays(nextIntervalDays(memory.stability))};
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
