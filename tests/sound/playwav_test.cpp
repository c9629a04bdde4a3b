#include "runner/sound/playwav.h"
#include "sound/sounderror.h"
#include "tests/sound/recordingsink.h"

#include <gtest/gtest.h>

#include <vector>

using namespace sound;

namespace {

constexpr unsigned kFailed = errorNumber(SoundError::PlaybackFailed);
constexpr unsigned kNotFound = errorNumber(SoundError::FileNotFound);
constexpr unsigned kUnknownNumber = 4000000000u;

std::vector<QString> commandsFor(const QString& name)
{
    return {QStringLiteral("Open ") + name, QStringLiteral("Play ") + name + QStringLiteral(" wait"),
            QStringLiteral("Close ") + name};
}

} // namespace

TEST(PlayWav, APlayableFileIsOpenedPlayedAndClosed)
{
    RecordingSink sink;
    EXPECT_EQ(PlayWav(sink, QStringLiteral("C:\\SOUNDS\\DOG.WAV")), QStringLiteral("  "));
    EXPECT_EQ(sink.sent, commandsFor(QStringLiteral("C:\\SOUNDS\\DOG.WAV")));
}

TEST(PlayWav, AnEmptyNameSendsTheOpenVerbAlone)
{
    RecordingSink sink;
    sink.results[QStringLiteral("Open ")] = errorNumber(SoundError::MissingName);
    EXPECT_EQ(PlayWav(sink, QString()), soundErrorText(errorNumber(SoundError::MissingName)));
    EXPECT_EQ(sink.sent, std::vector<QString>{QStringLiteral("Open ")});
}

// Which commands go out, and what comes back, for each outcome of open, play and close.
struct Outcome {
    unsigned open, play, close;
    size_t commandsSent;
    QString result;
    friend void PrintTo(const Outcome& o, std::ostream* out)
    {
        *out << o.open << '/' << o.play << '/' << o.close;
    }
};
class PlayWavOutcome : public ::testing::TestWithParam<Outcome> {};

TEST_P(PlayWavOutcome, SendsAndReports)
{
    const Outcome& outcome = GetParam();
    const std::vector<QString> commands = commandsFor(QStringLiteral("dog.wav"));
    RecordingSink sink;
    sink.results = {{commands[0], outcome.open}, {commands[1], outcome.play}, {commands[2], outcome.close}};
    EXPECT_EQ(PlayWav(sink, QStringLiteral("dog.wav")), outcome.result);
    EXPECT_EQ(sink.sent, std::vector<QString>(commands.begin(), commands.begin() + outcome.commandsSent));
}

INSTANTIATE_TEST_SUITE_P(
    Sound, PlayWavOutcome,
    ::testing::Values(Outcome{0, 0, 0, 3, QStringLiteral("  ")},
                      Outcome{kNotFound, 0, 0, 1, soundErrorText(kNotFound)},
                      Outcome{kUnknownNumber, 0, 0, 1, QStringLiteral("Unknown error")},
                      Outcome{0, kFailed, 0, 3, soundErrorText(kFailed) + QStringLiteral(" ")},
                      Outcome{0, 0, kFailed, 3, QStringLiteral(" ") + soundErrorText(kFailed)},
                      Outcome{0, kUnknownNumber, kFailed, 3,
                              QStringLiteral("Unknown error") + soundErrorText(kFailed)}));

TEST(PlayWav, NoFailureReadsAsSuccess)
{
    for (unsigned number = 1; number <= errorNumber(SoundError::PlaybackFailed) + 1; ++number) {
        RecordingSink sink;
        sink.results[QStringLiteral("x")] = number;
        const QString text = sendmmstring(sink, QStringLiteral("x"));
        EXPECT_NE(text, QStringLiteral(" ")) << number;
        EXPECT_FALSE(text.trimmed().isEmpty()) << number;
    }
}

// A blank or a double quote in a name puts it in quotes, so that it stays one word.
struct QuotedName {
    const char* name;
    const char* sentAs;
    friend void PrintTo(const QuotedName& n, std::ostream* out) { *out << n.name; }
};
class PlayWavQuoting : public ::testing::TestWithParam<QuotedName> {};

TEST_P(PlayWavQuoting, SendsTheNameAsOneWord)
{
    RecordingSink sink;
    PlayWav(sink, QString::fromUtf8(GetParam().name));
    EXPECT_EQ(sink.sent, commandsFor(QString::fromUtf8(GetParam().sentAs)));
}

INSTANTIATE_TEST_SUITE_P(Sound, PlayWavQuoting,
                         ::testing::Values(QuotedName{"DOG.WAV", "DOG.WAV"},
                                           QuotedName{"SOUNDS\\DOG.WAV", "SOUNDS\\DOG.WAV"},
                                           QuotedName{"MY DOG.WAV", "\"MY DOG.WAV\""},
                                           QuotedName{"dog.wav wait", "\"dog.wav wait\""},
                                           QuotedName{"\"dog.wav\"", "\"\"dog.wav\"\""},
                                           QuotedName{"dog\"", "\"dog\"\""}));
