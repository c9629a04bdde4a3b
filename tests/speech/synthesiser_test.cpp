#include "speech/synthesiser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace speech;

namespace {

double rms(const Samples& samples)
{
    double sum = 0;
    for (const auto s : samples)
        sum += double(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

// The voice data is installed with the test packages; a machine without it says why.
class Synthesis : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto opened = Synthesiser::instance();
        ASSERT_TRUE(opened) << opened.error().toStdString();
        m_speaker = *opened;
        ASSERT_TRUE(m_speaker->setVoice(QStringLiteral("en")));
        m_speaker->setRate(175);
    }
    Synthesiser* m_speaker = nullptr;
};

TEST_F(Synthesis, SpeaksAWordAsSoundTrimmedOfSilence)
{
    const Samples word = m_speaker->speak(QStringLiteral("necessary"));
    const double seconds = double(word.size()) / m_speaker->sampleRate();
    EXPECT_GT(seconds, 0.2);
    EXPECT_LT(seconds, 2.0);
    EXPECT_GT(rms(word), 500);
    EXPECT_GE(std::abs(int(word.front())), kSilenceFloor);
    EXPECT_GE(std::abs(int(word.back())), kSilenceFloor);
}

TEST_F(Synthesis, ATextWithNothingToSayGivesNoSamples)
{
    for (const char* text : {"", "   "})
        EXPECT_TRUE(m_speaker->speak(QString::fromLatin1(text)).empty()) << '"' << text << '"';
}

TEST_F(Synthesis, ASlowerRateSpeaksLonger)
{
    m_speaker->setRate(Synthesiser::kSlowest);
    const size_t slow = m_speaker->speak(QStringLiteral("tomorrow and the day after")).size();
    m_speaker->setRate(Synthesiser::kFastest);
    const size_t fast = m_speaker->speak(QStringLiteral("tomorrow and the day after")).size();
    EXPECT_GT(slow, fast * 2);
}

TEST_F(Synthesis, TakesAVoiceByIdentifierFileNameOrLanguageAndRefusesAnUnknownOne)
{
    const std::vector<Voice> voices = m_speaker->voices();
    ASSERT_GT(voices.size(), 20u);
    const auto german =
        std::find_if(voices.begin(), voices.end(), [](const Voice& v) { return v.language == "de"; });
    ASSERT_NE(german, voices.end());
    EXPECT_TRUE(m_speaker->setVoice(german->identifier));
    EXPECT_TRUE(m_speaker->setVoice(QStringLiteral("DE")));
    EXPECT_TRUE(m_speaker->setVoice(german->name));
    EXPECT_FALSE(m_speaker->setVoice(QStringLiteral("no-such-voice")));
    EXPECT_FALSE(m_speaker->setVoice(QString()));
}

} // namespace

namespace {

// What spelling orders its wrong spellings by: two spellings of one sound, and a third that differs.
TEST_F(Synthesis, GivesTheSamePhonemesForSpellingsThatSoundAlike)
{
    const QString weight = m_speaker->phonemes(QStringLiteral("weight"));
    ASSERT_FALSE(weight.isEmpty());
    EXPECT_EQ(m_speaker->phonemes(QStringLiteral("wait")), weight);
    EXPECT_NE(m_speaker->phonemes(QStringLiteral("white")), weight);
}

} // namespace
