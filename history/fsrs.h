#pragma once

#include <array>

// The FSRS-6 scheduler: what a learner's memory of one question is after each review, and when to
// ask it again. Numbers in, numbers out: the caller keeps the reviews and the dates.
namespace history {

// How a review went, on the scheduler's four-point scale. A run gives Good for a right first answer
// and Again for a wrong one or none; Hard and Easy complete the scale the weights were fitted on.
enum class ReviewGrade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

// Stability: the days after which recall falls to 90%. Difficulty: how hard the question is for
// this learner, from 1 to 10.
struct MemoryState {
    double stability = 0;
    double difficulty = 0;
};

// FSRS-6's published default weights, used as they are: nothing is fitted to a learner's reviews.
inline constexpr std::array<double, 21> kFsrsWeights = {
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};
inline constexpr double kDesiredRetention = 0.9;
inline constexpr int kMaximumIntervalDays = 36500;

MemoryState memoryAfterFirstReview(ReviewGrade grade);

// elapsedDays is counted in whole days since the review before; 0 is a review on the same day,
// which the weights treat as a short-term review of its own.
MemoryState memoryAfterReview(const MemoryState& before, int elapsedDays, ReviewGrade grade);

// The probability of recalling a question of this stability elapsedDays after its last review.
double retrievability(double stability, int elapsedDays);

// The days from a review to the next one, for the desired retention: at least 1, at most
// kMaximumIntervalDays.
int nextIntervalDays(double stability);

} // namespace history
