#include "sound/record/deferredcapture.h"
#include "tests/record/tonesource.h"
#include "tests/support/environmentoverride.h"
#include "tests/support/services.h"
#include "tests/support/tones.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

using namespace sound;

namespace {

constexpr int kRate = 22050;

TEST(Capture, RecordsWhatThePrivateServersToneSourceSends)
{
    ToneSource tone(440);
    if (!tone.loaded()) {
        if (support::servicesRequired())
            FAIL() << "no sound server to load a tone source into";
        GTEST_SKIP() << "no sound server to load a tone source into";
    }
    DeferredCapture backend({QStringLiteral(QUIZ_SOUND_MODULE)});
    auto capture = backend.start(kRate, tone.name());
    ASSERT_TRUE(capture) << soundErrorText(errorNumber(capture.error())).toStdString();

    CapturedSamples samples;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 700) {
        QThread::msleep(50);
        auto taken = (*capture)->take();
        ASSERT_TRUE(taken);
        samples.insert(samples.end(), taken->begin(), taken->end());
    }
    // At least the time it ran; the server's tone source may send ahead of the clock.
    EXPECT_GT(samples.size(), size_t(kRate * 0.6));
    EXPECT_NEAR(support::zeroCrossingFrequency(samples, kRate), 440, 440 * 0.02);
}

struct NoRecording {
    const char* name;
    const char* server; // PULSE_SERVER
    const char* module;
};

void PrintTo(const NoRecording& c, std::ostream* out)
{
    *out << c.name;
}

class CaptureRefused : public ::testing::TestWithParam<NoRecording> {};

TEST_P(CaptureRefused, SaysThereIsNoServerAtOnce)
{
    support::EnvironmentOverride server("PULSE_SERVER", GetParam().server);
    DeferredCapture backend({QString::fromLatin1(GetParam().module)});
    QElapsedTimer clock;
    clock.start();
    const auto capture = backend.start(kRate, QByteArray());
    ASSERT_FALSE(capture);
    EXPECT_EQ(capture.error(), SoundError::NoSoundServer);
    EXPECT_LT(clock.elapsed(), 1000);
}

INSTANTIATE_TEST_SUITE_P(Capture, CaptureRefused,
                         ::testing::Values(NoRecording{"NoServer", "unix:/nonexistent/quiz-no-server",
                                                       QUIZ_SOUND_MODULE},
                                           NoRecording{"NoModule", "", "/nonexistent/quizrunner-sound.so"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
