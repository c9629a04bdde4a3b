#include "common/codepage.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace lesson;

TEST(CodePage, EveryByteSurvivesARoundTrip)
{
    for (int b = 0; b < 256; ++b) {
        const QByteArray byte(1, char(b));
        const QString text = fromCodePage(byte);
        ASSERT_EQ(text.size(), 1) << b;
        ASSERT_EQ(toCodePage(text), byte) << b;
    }
}

struct CharCase {
    char32_t code;
    unsigned char byte;
};

void PrintTo(const CharCase& c, std::ostream* out)
{
    *out << "U+" << std::hex << std::uppercase << unsigned(c.code);
}

class CodePageCharacters : public ::testing::TestWithParam<CharCase> {};

TEST_P(CodePageCharacters, EncodeAsWindows1252)
{
    const QString text = QString::fromUcs4(&GetParam().code, 1);
    EXPECT_EQ(toCodePage(text), QByteArray(1, char(GetParam().byte)));
    EXPECT_EQ(inCodePage(GetParam().code), GetParam().byte != '?');
}

INSTANTIATE_TEST_SUITE_P(Lesson, CodePageCharacters,
                         ::testing::Values(CharCase{U'A', 'A'}, CharCase{U'\u20AC', 0x80}, // euro sign
                                           CharCase{U'\u2019', 0x92}, CharCase{U'\u0178', 0x9F},
                                           CharCase{U'\u00E9', 0xE9}, CharCase{U'\u00FF', 0xFF},
                                           CharCase{U'\u0416', '?'}, // Cyrillic Zhe: not in the code page
                                           CharCase{U'\U0001F600', '?'})); // one character outside the BMP

TEST(CodePage, LineBreaksAreStoredAsCrLfAndShownAsLf)
{
    EXPECT_EQ(storedLineBreaks(QStringLiteral("a\nb\r\nc")), QStringLiteral("a\r\nb\r\nc"));
    EXPECT_EQ(shownLineBreaks(QStringLiteral("a\r\nb")), QStringLiteral("a\nb"));
}
