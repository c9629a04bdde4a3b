/*
 * Drives SlotRecording with scripted sound and a clock that stands still until a test moves it, so
 * no microphone or waiting is needed. A test scripts the capture, calls start(), then calls step()
 * for each chunk and looks at the state, the level and the samples kept.
 */
#include "editor/slotrecording.h"

#include "tests/record/fakecapture.h"
#include "tests/support/tones.h"

#include <gtest/gtest.h>

using namespace editor;
using namespace std::chrono_literals;

namespace {

constexpr int kRate = SlotRecording::kRate;

class Recording : public ::testing::Test {
protected:
    // The recording reads the time through this fixture, so adding to now after the start moves
    // its clock as well.
    SlotRecording start()
    {
        auto capture = backend.start(kRate, QByteArray());
        return SlotRecording(std::move(*capture), [this] { return now; });
    }

    FakeCaptureBackend backend;
    std::chrono::milliseconds now{1000};
};

TEST_F(Recording, TrimsTheSilenceAroundTheVoiceAndShowsItsLevel)
{
    const sound::CapturedSamples tone = support::sineSamples(440, kRate, 0.5);
    backend.chunks = {sound::CapturedSamples(kRate / 4, 0), tone, {}, sound::CapturedSamples(kRate / 4, 3)};
    SlotRecording recording = start();
    EXPECT_EQ(recording.step(), SlotRecording::Step::Going);
    EXPECT_EQ(recording.level(), 0);
    EXPECT_EQ(recording.step(), SlotRecording::Step::Going);
    // Half of full scale is 6.02 dB down, and (60 - 6.02) / 60 is 0.8997 of the meter.
    EXPECT_NEAR(recording.level(), 0.9, 0.001);
    EXPECT_EQ(recording.step(), SlotRecording::Step::Going);
    EXPECT_NEAR(recording.level(), 0.9, 0.001) << "nothing came: the level stays";
    EXPECT_EQ(recording.step(), SlotRecording::Step::Going);
    // A sample of 3 is about 80 dB down, below the meter's 60 dB, so it shows as silence.
    EXPECT_EQ(recording.level(), 0);

    const speech::Samples trimmed = recording.trimmed();
    EXPECT_EQ(recording.samples().size(), size_t(2 * (kRate / 4)) + tone.size());
    EXPECT_NEAR(double(trimmed.size()), double(tone.size()), kRate * 0.002);
    EXPECT_NEAR(support::zeroCrossingFrequency(trimmed, kRate), 440, 440 * 0.01);
}

TEST(RecordingMeter, ShowsSixtyDecibelsFromSilenceToFullScale)
{
    EXPECT_EQ(meterLevel(0), 0);
    // 0.0005 is 66 dB down and stops at 0; 0.01 is 40 dB down, which leaves 20 of the 60.
    EXPECT_EQ(meterLevel(0.0005), 0);
    EXPECT_NEAR(meterLevel(0.01), 1 / 3.0, 1e-9);
    EXPECT_NEAR(meterLevel(0.1), 2 / 3.0, 1e-9);
    EXPECT_EQ(meterLevel(1), 1);
}

TEST_F(Recording, EndsAtFifteenSecondsOfSound)
{
    // The second chunk would make 20 seconds, so 5 of its 10 are kept.
    backend.chunks = {support::sineSamples(440, kRate, 10), support::sineSamples(440, kRate, 10)};
    SlotRecording recording = start();
    EXPECT_EQ(recording.step(), SlotRecording::Step::Going);
    EXPECT_EQ(recording.step(), SlotRecording::Step::Full);
    EXPECT_EQ(recording.samples().size(), size_t(kRate * 15));
}

TEST_F(Recording, EndsAtFifteenSecondsOnTheClockWhenTheServerSendsNothing)
{
    SlotRecording recording = start();
    now += 14999ms;
    EXPECT_EQ(recording.step(), SlotRecording::Step::Going);
    now += 1ms;
    EXPECT_EQ(recording.step(), SlotRecording::Step::Full);
}

TEST_F(Recording, AServerThatGoesAwayFailsIt)
{
    backend.chunks = {support::sineSamples(440, kRate, 0.1)};
    backend.failWhenDone = true;
    SlotRecording recording = start();
    EXPECT_EQ(recording.step(), SlotRecording::Step::Going);
    EXPECT_EQ(recording.step(), SlotRecording::Step::Failed);
}

} // namespace
