#include "history/fsrs.h"

#include <algorithm>
#include <cmath>

namespace history {

namespace {

// w[0] to w[20]: the weights under the names the published formulas give them.
const std::array<double, 21>& w = kFsrsWeights;

constexpr double kMinimumStability = 0.001;
constexpr double kMinimumDifficulty = 1;
constexpr double kMaximumDifficulty = 10;

// Halves go up, also below zero, so that a difficulty that falls and one that rises round alike.
double roundHalfUp(double value)
{
    const double whole = std::floor(value);
    return value - whole >= 0.5 ? whole + 1 : whole;
}

// Each step keeps its result to 8 decimals, as the reference scheduler does: without it a long
// series of reviews drifts from the reference's numbers by float noise that the exponents amplify,
// up to a thousandth of a day on stabilities of years.
double rounded(double value)
{
    constexpr double kScale = 1e8;
    return roundHalfUp(value * kScale) / kScale;
}

double clampedStability(double stability)
{
    return std::clamp(stability, kMinimumStability, double(kMaximumIntervalDays));
}

double decay()
{
    return -w[20];
}

// The curve's factor makes retrievability exactly 0.9 after `stability` days.
double curveFactor()
{
    static const double factor = rounded(std::exp(1.0 / decay() * std::log(0.9)) - 1);
    return factor;
}

double intervalModifier()
{
    static const double modifier = rounded((std::pow(kDesiredRetention, 1.0 / decay()) - 1) / curveFactor());
    return modifier;
}

int gradeValue(ReviewGrade grade)
{
    return static_cast<int>(grade);
}

double initialDifficulty(ReviewGrade grade)
{
    return rounded(w[4] - std::exp((gradeValue(grade) - 1) * w[5]) + 1);
}

// Difficulty moves less the nearer it is to 10, and reverts a little towards the difficulty of a
// first Easy, so that a run of Agains cannot pin it at the top for good.
double nextDifficulty(double difficulty, ReviewGrade grade)
{
    const double change = -w[6] * (gradeValue(grade) - 3);
    const double damped = difficulty + rounded(change * (10 - difficulty) / 9);
    const double reverted = rounded(w[7] * initialDifficulty(ReviewGrade::Easy) + (1 - w[7]) * damped);
    return std::clamp(reverted, kMinimumDifficulty, kMaximumDifficulty);
}

double stabilityAfterRecall(const MemoryState& before, double recall, ReviewGrade grade)
{
    const double hardPenalty = grade == ReviewGrade::Hard ? w[15] : 1;
    const double easyBonus = grade == ReviewGrade::Easy ? w[16] : 1;
    const double s = before.stability;
    const double growth = std::exp(w[8]) * (11 - before.difficulty) * std::pow(s, -w[9]) *
                          (std::exp((1 - recall) * w[10]) - 1) * hardPenalty * easyBonus;
    return rounded(clampedStability(s * (1 + growth)));
}

// A lapse never leaves the question more stable than a same-day Again would.
double stabilityAfterLapse(const MemoryState& before, double recall)
{
    const double s = before.stability;
    const double lapsed =
        rounded(clampedStability(w[11] * std::pow(before.difficulty, -w[12]) * (std::pow(s + 1, w[13]) - 1) *
                                 std::exp((1 - recall) * w[14])));
    const double sameDayFloor = rounded(s / std::exp(w[17] * w[18]));
    return std::min(std::max(sameDayFloor, kMinimumStability), lapsed);
}

// On the same day only the grade counts, and less so the more stable the question already is; a
// pass (Hard or better) never lowers the stability.
double stabilityAfterSameDayReview(double stability, ReviewGrade grade)
{
    double increase = std::pow(stability, -w[19]) * std::exp(w[17] * (gradeValue(grade) - 3 + w[18]));
    if (grade != ReviewGrade::Again)
        increase = std::max(increase, 1.0);
    return rounded(clampedStability(stability * increase));
}

} // namespace

MemoryState memoryAfterFirstReview(ReviewGrade grade)
{
    return {std::max(w[gradeValue(grade) - 1], 0.1),
            std::clamp(initialDifficulty(grade), kMinimumDifficulty, kMaximumDifficulty)};
}

MemoryState memoryAfterReview(const MemoryState& before, int elapsedDays, ReviewGrade grade)
{
    // A review dated before the one before it (a clock set back) counts as one on the same day.
    const int days = std::max(elapsedDays, 0);
    double stability = 0;
    if (days == 0)
        stability = stabilityAfterSameDayReview(before.stability, grade);
    else if (grade == ReviewGrade::Again)
        stability = stabilityAfterLapse(before, retrievability(before.stability, days));
    else
        stability = stabilityAfterRecall(before, retrievability(before.stability, days), grade);
    return {stability, nextDifficulty(before.difficulty, grade)};
}

double retrievability(double stability, int elapsedDays)
{
    const int days = std::max(elapsedDays, 0);
    return rounded(std::pow(1 + curveFactor() * days / stability, decay()));
}

// Intervals are whole days, halves rounded up as the reference scheduler rounds them.
int nextIntervalDays(double stability)
{
    const double days = roundHalfUp(stability * intervalModifier());
    return static_cast<int>(std::clamp(days, 1.0, double(kMaximumIntervalDays)));
}

} // namespace history
