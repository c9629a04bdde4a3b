#include "history/fsrs.h"
#include "tests/support/rownames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace history;

namespace {

constexpr double kTolerance = 1e-6;

constexpr ReviewGrade A = ReviewGrade::Again;
constexpr ReviewGrade H = ReviewGrade::Hard;
constexpr ReviewGrade G = ReviewGrade::Good;
constexpr ReviewGrade E = ReviewGrade::Easy;

struct Review {
    int elapsedDays; // ignored on the first review
    ReviewGrade grade;
};

struct SeriesCase {
    std::string name;
    std::vector<Review> reviews;
    double stability;
    double difficulty;
    int intervalDays;
};

MemoryState memoryAfter(const std::vector<Review>& reviews)
{
    MemoryState memory = memoryAfterFirstReview(reviews.front().grade);
    for (std::size_t i = 1; i < reviews.size(); ++i)
        memory = memoryAfterReview(memory, reviews[i].elapsedDays, reviews[i].grade);
    return memory;
}

// The reference's numbers: ts-fsrs 5.4.2 ("v5.4.2 using FSRS-6.0"), its default weights, desired
// retention 0.9, short-term reviews on, no fuzz; next_state over each series, then next_interval.
const std::vector<SeriesCase> kSeries = {
    {"first_again", {{0, A}}, 0.212, 6.4133, 1},
    {"first_hard", {{0, H}}, 1.2931, 5.11217071, 1},
    {"first_good", {{0, G}}, 2.3065, 2.11810397, 2},
    {"first_easy", {{0, E}}, 8.2956, 1, 8},
    {"wrong_then_right_next_day", {{0, A}, {1, G}}, 1.88678762, 6.40211507, 2},
    {"reference_series", {{0, A}, {0, G}, {1, G}, {3, G}, {8, G}, {21, G}}, 53.62690465, 6.35748708, 54},
    {"good_on_each_due_day", {{0, G}, {2, G}, {11, G}, {46, G}, {163, G}}, 497.44720499, 2.09058635, 497},
    {"lapse_after_long_gap", {{0, G}, {2, G}, {11, G}, {90, A}}, 3.19563928, 7.38997579, 3},
    {"relearned_after_lapse", {{0, G}, {2, G}, {11, G}, {90, A}, {1, G}, {2, G}}, 8.85177479, 7.36566474, 9},
    {"practice_same_day_after_wrong", {{0, A}, {0, G}}, 0.24668919, 6.40211507, 1},
    {"wrong_again_same_day", {{0, G}, {0, A}}, 0.77508398, 7.39450274, 1},
    {"hard_same_day_keeps_stability", {{0, A}, {0, H}}, 0.212, 7.60420977, 1},
    {"easy_same_day", {{0, G}, {0, E}}, 3.94605407, 1, 4},
    {"hard_then_good", {{0, H}, {1, G}, {3, H}, {5, G}}, 18.6763515, 6.72239265, 19},
    {"reviewed_early", {{0, G}, {11, G}, {3, G}}, 37.5934143, 2.1043314, 38},
    {"reviewed_late", {{0, G}, {2, G}, {60, G}}, 103.8872843, 2.1043314, 104},
    {"again_many_times",
     {{0, A}, {1, A}, {1, A}, {1, A}, {1, A}, {1, A}, {1, A}, {1, A}},
     0.00866866,
     9.97651811,
     1},
    {"easy_many_times", {{0, E}, {8, E}, {30, E}, {120, E}, {400, E}, {1500, E}}, 7019.72191156, 1, 7020},
    {"easy_to_the_cap",
     {{0, E}, {100, E}, {1000, E}, {5000, E}, {20000, E}, {36500, E}, {36500, E}},
     36500,
     1,
     36500},
    {"mixed_run",
     {{0, A}, {1, G}, {0, G}, {2, A}, {1, G}, {3, G}, {0, A}, {1, H}, {4, G}, {10, E}, {30, G}},
     21.78805313,
     9.56123434,
     22},
};

class FsrsSeries : public ::testing::TestWithParam<SeriesCase> {};

TEST_P(FsrsSeries, MatchesTheReference)
{
    const SeriesCase& series = GetParam();
    const MemoryState memory = memoryAfter(series.reviews);
    EXPECT_NEAR(memory.stability, series.stability, kTolerance);
    EXPECT_NEAR(memory.difficulty, series.difficulty, kTolerance);
    EXPECT_EQ(nextIntervalDays(memory.stability), series.intervalDays);
}

INSTANTIATE_TEST_SUITE_P(Reference, FsrsSeries, ::testing::ValuesIn(kSeries), support::RowName());

struct RecallCase {
    std::string name;
    double stability;
    int elapsedDays;
    double retrievability;
};

// From the same reference: forgetting_curve(elapsedDays, stability).
const std::vector<RecallCase> kRecall = {
    {"on_the_day", 1, 0, 1},
    {"at_the_stability", 1, 1, 0.9},
    {"before_the_stability", 2.3065, 3, 0.88094796},
    {"long_after", 2.3065, 10, 0.77436692},
    {"ten_times_the_stability", 10, 100, 0.69282664},
    {"first_again_next_day", 0.212, 1, 0.76619573},
    {"a_year_on", 53.6, 365, 0.73032026},
};

class FsrsRecall : public ::testing::TestWithParam<RecallCase> {};

TEST_P(FsrsRecall, MatchesTheReference)
{
    EXPECT_NEAR(retrievability(GetParam().stability, GetParam().elapsedDays), GetParam().retrievability,
                kTolerance);
}

INSTANTIATE_TEST_SUITE_P(Reference, FsrsRecall, ::testing::ValuesIn(kRecall), support::RowName());

TEST(Fsrs, AReviewDatedBeforeTheLastCountsAsOnTheSameDay)
{
    const MemoryState before = memoryAfterFirstReview(ReviewGrade::Good);
    const MemoryState sameDay = memoryAfterReview(before, 0, ReviewGrade::Good);
    const MemoryState setBack = memoryAfterReview(before, -3, ReviewGrade::Good);
    EXPECT_EQ(setBack.stability, sameDay.stability);
    EXPECT_EQ(setBack.difficulty, sameDay.difficulty);
    EXPECT_EQ(retrievability(before.stability, -3), 1.0);
}

} // namespace
