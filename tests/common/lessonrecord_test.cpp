#include "common/lessonrecord.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace lesson;

TEST(LessonRecord, SlotsSitAtTheirOffsetsAndWidths)
{
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        LessonRecord record;
        record.setText(slot, QStringLiteral("XXXXXXXXXXXXXXXXXXXXXXXX"));
        const auto& bytes = record.bytes();
        const int begin = (slot - 1) * 20;
        const int end = slot == 11 ? 202 : begin + 20;
        for (int i = 0; i < kRecordLength; ++i)
            ASSERT_EQ(bytes[i], (i >= begin && i < end) ? 'X' : ' ') << "slot " << slot << " byte " << i;
    }
}

struct SlotCase {
    int slot;
    const char* stored;
    QByteArray raw;
    const char* readBack;
};

void PrintTo(const SlotCase& c, std::ostream* out)
{
    *out << "slot " << c.slot << " \"" << c.stored << '"';
}

class SlotStoreAndRead : public ::testing::TestWithParam<SlotCase> {};

TEST_P(SlotStoreAndRead, FixedWidthAssignmentAndBlankTrim)
{
    const SlotCase& c = GetParam();
    LessonRecord record;
    record.setText(c.slot, QString::fromLatin1(c.stored));
    EXPECT_EQ(record.raw(c.slot), c.raw);
    EXPECT_EQ(record.text(c.slot), QString::fromLatin1(c.readBack));
}

INSTANTIATE_TEST_SUITE_P(Lesson, SlotStoreAndRead,
                         ::testing::Values(SlotCase{1, "Colours", "Colours             ", "Colours"},
                                           SlotCase{1, "", "                    ", ""},
                                           SlotCase{1, "  two leading", "  two leading       ",
                                                    "two leading"},
                                           SlotCase{3, "abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrst",
                                                    "abcdefghijklmnopqrst"},
                                           SlotCase{11, "5", "5 ", "5"}, SlotCase{11, "100", "10", "10"},
                                           SlotCase{11, " 5", " 5", "5"},
                                           SlotCase{5, "a\r\nb", "a\r\nb                ", "a\r\nb"},
                                           SlotCase{7, "\tx\t", "\tx\t                 ", "\tx\t"}));

TEST(LessonRecord, OnlyBlanksAreTrimmedOnReading)
{
    LessonRecord::Bytes bytes;
    bytes.fill(' ');
    const char slot[] = {'\0', ' ', 'a', '\r', '\n', ' '};
    std::copy(std::begin(slot), std::end(slot), bytes.begin());
    const LessonRecord record = LessonRecord::fromBytes(bytes);
    EXPECT_EQ(record.text(1), QString(QChar(0)) + QStringLiteral(" a\r\n"));
}

TEST(LessonRecord, NewRecordIsAllBlanksAndComparesBySlot)
{
    LessonRecord a;
    for (char byte : a.bytes())
        ASSERT_EQ(byte, ' ');
    LessonRecord b;
    b.setText(2, QStringLiteral("x"));
    EXPECT_TRUE(a.slotEquals(b, 1));
    EXPECT_FALSE(a.slotEquals(b, 2));
    EXPECT_NE(a, b);
}
