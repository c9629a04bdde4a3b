#include "common/lessonrules.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace lesson;

struct FontCase {
    const char* slot;
    std::optional<qint16> points;
};

void PrintTo(const FontCase& c, std::ostream* out)
{
    *out << '"' << c.slot << '"';
}

class FontSizeRule : public ::testing::TestWithParam<FontCase> {};

TEST_P(FontSizeRule, BoundsAndRounding)
{
    EXPECT_EQ(lessonFontSize(QString::fromLatin1(GetParam().slot)), GetParam().points) << GetParam().slot;
}

INSTANTIATE_TEST_SUITE_P(Lesson, FontSizeRule,
                         ::testing::Values(FontCase{"9", 20}, FontCase{"8", 20}, FontCase{"10", 10},
                                           FontCase{"60", 60}, FontCase{"61", 20}, FontCase{"12.5", 12},
                                           FontCase{"13.5", 14}, FontCase{"9.5", 10}, FontCase{"-5", 20},
                                           FontCase{"32767", 20}, FontCase{"32768", std::nullopt},
                                           FontCase{"-32769", std::nullopt}, FontCase{"", std::nullopt},
                                           FontCase{"big", std::nullopt}, FontCase{"12pt", std::nullopt}));
