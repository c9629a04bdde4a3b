#include "speech/wavencoding.h"
#include "tests/support/rownames.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <string>

using namespace speech;

namespace {

struct TrimCase {
    const char* name;
    Samples given;
    Samples kept;
};

void PrintTo(const TrimCase& c, std::ostream* out)
{
    *out << c.name;
}

class TrimSilence : public ::testing::TestWithParam<TrimCase> {};

TEST_P(TrimSilence, KeepsFromTheFirstToTheLastLoudSample)
{
    EXPECT_EQ(trimSilence(GetParam().given, 100), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Speech, TrimSilence,
    ::testing::Values(TrimCase{"Empty", {}, {}}, TrimCase{"AllQuiet", {0, 99, -99, 5}, {}},
                      TrimCase{"QuietAtBothEnds", {0, 3, 100, 0, -250, 7, 0}, {100, 0, -250}},
                      TrimCase{"NegativeCountsAsLoud", {1, -100, 1}, {-100}},
                      TrimCase{"LoudThroughout", {300, -300}, {300, -300}},
                      TrimCase{"FullScale", {0, -32768, 32767, 0}, {-32768, 32767}}),
    support::RowName());

quint32 u32(const QByteArray& wav, int at)
{
    return qFromLittleEndian<quint32>(wav.constData() + at);
}
quint16 u16(const QByteArray& wav, int at)
{
    return qFromLittleEndian<quint16>(wav.constData() + at);
}

TEST(EncodeWav, WritesAMonoPcmRiffWaveHeaderAndTheSamplesLittleEndian)
{
    const QByteArray wav = encodeWav({1, -2, 0x1234}, 22050);
    ASSERT_EQ(wav.size(), 44 + 6);
    EXPECT_EQ(wav.left(4), "RIFF");
    EXPECT_EQ(u32(wav, 4), 36u + 6u);
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(wav, 16), 16u);
    EXPECT_EQ(u16(wav, 20), 1u); // PCM
    EXPECT_EQ(u16(wav, 22), 1u); // mono
    EXPECT_EQ(u32(wav, 24), 22050u);
    EXPECT_EQ(u32(wav, 28), 44100u);
    EXPECT_EQ(u16(wav, 32), 2u);
    EXPECT_EQ(u16(wav, 34), 16u);
    EXPECT_EQ(wav.mid(36, 4), "data");
    EXPECT_EQ(u32(wav, 40), 6u);
    EXPECT_EQ(qint16(u16(wav, 44)), 1);
    EXPECT_EQ(qint16(u16(wav, 46)), -2);
    EXPECT_EQ(u16(wav, 48), 0x1234u);
}

} // namespace
