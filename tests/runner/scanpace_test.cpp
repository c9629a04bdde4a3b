#include "runner/core/scanpace.h"

#include <gtest/gtest.h>

using runner::scanPaceMilliseconds;

struct PaceCase {
    const char* name;
    const char* given;
    std::optional<int> milliseconds;
};

class ScanPace : public ::testing::TestWithParam<PaceCase> {};

TEST_P(ScanPace, TakesHalfSecondsFromHalfToFive)
{
    EXPECT_EQ(scanPaceMilliseconds(QString::fromLatin1(GetParam().given)), GetParam().milliseconds);
}

INSTANTIATE_TEST_SUITE_P(
    Runner, ScanPace,
    ::testing::Values(PaceCase{"Shortest", "0.5", 500}, PaceCase{"Longest", "5", 5000},
                      PaceCase{"HalfStep", "1.5", 1500}, PaceCase{"WholeWithPoint", "2.0", 2000},
                      PaceCase{"TooShort", "0", std::nullopt}, PaceCase{"TooLong", "5.5", std::nullopt},
                      PaceCase{"BetweenSteps", "1.25", std::nullopt},
                      PaceCase{"Negative", "-1", std::nullopt}, PaceCase{"Comma", "1,5", std::nullopt},
                      PaceCase{"Word", "fast", std::nullopt}, PaceCase{"Empty", "", std::nullopt}),
    [](const ::testing::TestParamInfo<PaceCase>& info) { return std::string(info.param.name); });
