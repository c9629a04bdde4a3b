#include "history/duelist.h"
#include "tests/support/rownames.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace history;

namespace {

const QDate kRunDay(2027, 1, 4);

DatedReview on(int day, ReviewGrade grade)
{
    return {kRunDay.addDays(day), grade};
}

using Histories = std::vector<std::vector<DatedReview>>;

// A run of four questions: the first two answered wrong, the other two right.
Histories run()
{
    return {{on(0, ReviewGrade::Again)},
            {on(0, ReviewGrade::Again)},
            {on(0, ReviewGrade::Good)},
            {on(0, ReviewGrade::Good)}};
}

Histories runThen(std::vector<std::pair<std::size_t, DatedReview>> reviews)
{
    Histories histories = run();
    for (const auto& [question, review] : reviews)
        histories[question].push_back(review);
    return histories;
}

struct DueCase {
    std::string name;
    Histories histories;
    int today; // days after the run
    std::size_t limit;
    std::vector<std::pair<std::size_t, int>> due; // question, days overdue
};

const std::vector<DueCase> kCases = {
    {"nothing_on_the_day_of_the_run", run(), 0, 50, {}},
    {"the_two_missed_the_next_day", run(), 1, 50, {{0, 0}, {1, 0}}},
    {"the_right_ones_too_a_few_days_later", run(), 3, 50, {{0, 2}, {1, 2}, {2, 1}, {3, 1}}},
    {"at_most_the_limit", run(), 3, 3, {{0, 2}, {1, 2}, {2, 1}}},
    {"a_right_review_moves_them_on",
     runThen({{0, on(1, ReviewGrade::Good)}, {1, on(1, ReviewGrade::Good)}}),
     2,
     50,
     {{2, 0}, {3, 0}}},
    {"moved_on_ones_come_after_the_more_overdue",
     runThen({{0, on(1, ReviewGrade::Good)}, {1, on(1, ReviewGrade::Good)}}),
     3,
     50,
     {{2, 1}, {3, 1}, {0, 0}, {1, 0}}},
    {"a_wrong_review_brings_it_back_the_next_day",
     runThen({{0, on(1, ReviewGrade::Again)}}),
     2,
     50,
     {{1, 1}, {0, 0}, {2, 0}, {3, 0}}},
    {"a_practice_on_the_day_of_the_run_is_a_review_too",
     {{on(0, ReviewGrade::Again), on(0, ReviewGrade::Good)}, {on(0, ReviewGrade::Good)}},
     1,
     50,
     {{0, 0}}},
    {"never_reviewed_is_never_due", {{}, {on(0, ReviewGrade::Again)}}, 5, 50, {{1, 4}}},
    {"most_overdue_first_whatever_the_order",
     {{on(0, ReviewGrade::Good)}, {on(0, ReviewGrade::Again)}, {on(-5, ReviewGrade::Again)}},
     2,
     50,
     {{2, 6}, {1, 1}, {0, 0}}},
};

class DueList : public ::testing::TestWithParam<DueCase> {};

TEST_P(DueList, DueOnTheDay)
{
    const DueCase& row = GetParam();
    const QDate today = kRunDay.addDays(row.today);
    std::vector<std::pair<std::size_t, int>> due;
    for (const DueQuestion& question : dueQuestions(row.histories, today, row.limit)) {
        due.emplace_back(question.question, question.daysOverdue);
        EXPECT_EQ(question.due, today.addDays(-question.daysOverdue));
    }
    EXPECT_EQ(due, row.due);
}

INSTANTIATE_TEST_SUITE_P(Schedule, DueList, ::testing::ValuesIn(kCases), support::RowName());

} // namespace
