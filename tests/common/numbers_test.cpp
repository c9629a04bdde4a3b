#include "common/numbers.h"

#include <QString>

#include <gtest/gtest.h>

#include <ostream>

using namespace lesson;

struct StrictCase {
    const char* text;
    std::optional<double> value;
};

void PrintTo(const StrictCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

class StrictNumber : public ::testing::TestWithParam<StrictCase> {};

TEST_P(StrictNumber, WholeTextMustBeANumber)
{
    EXPECT_EQ(strictNumber(QString::fromLatin1(GetParam().text)), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Lesson, StrictNumber,
                         ::testing::Values(StrictCase{" 12 ", 12.0}, StrictCase{"+3", 3.0},
                                           StrictCase{"-1.5", -1.5}, StrictCase{"1e1", 10.0},
                                           StrictCase{".5", 0.5}, StrictCase{"5.", 5.0},
                                           StrictCase{"12pt", std::nullopt}, StrictCase{"", std::nullopt},
                                           StrictCase{".", std::nullopt}, StrictCase{"1e", std::nullopt},
                                           StrictCase{"1 2", std::nullopt}, StrictCase{"two", std::nullopt},
                                           StrictCase{"1e999", std::nullopt}, StrictCase{"+", std::nullopt}));

struct LeadingCase {
    const char* text;
    double value;
};

void PrintTo(const LeadingCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

class LeadingNumber : public ::testing::TestWithParam<LeadingCase> {};

TEST_P(LeadingNumber, ReadsTheNumberAtTheStart)
{
    EXPECT_EQ(leadingNumber(QString::fromLatin1(GetParam().text)), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Lesson, LeadingNumber,
                         ::testing::Values(LeadingCase{"12pt", 12}, LeadingCase{"  50", 50},
                                           LeadingCase{"1.5", 1.5}, LeadingCase{"", 0}, LeadingCase{"big", 0},
                                           LeadingCase{"-3x", -3}, LeadingCase{"2e1", 20},
                                           LeadingCase{"2e", 2}));

TEST(Rounding, HalvesGoToTheEvenNeighbourAndWholePartRoundsDown)
{
    EXPECT_EQ(roundHalfToEven(2.5), 2);
    EXPECT_EQ(roundHalfToEven(3.5), 4);
    EXPECT_EQ(roundHalfToEven(12.5), 12);
    EXPECT_EQ(roundHalfToEven(-2.5), -2);
    EXPECT_EQ(roundHalfToEven(2.6), 3);
    EXPECT_EQ(wholePart(2.9), 2);
    EXPECT_EQ(wholePart(-1.5), -2);
}
