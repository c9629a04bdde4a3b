#include "editor/texts.h"
#include "sound/deferredbackend.h"
#include "sound/record/deferredcapture.h"
#include "sound/wavfile.h"
#include "speech/synthesiser.h"
#include "tests/editor/editorwindowtest.h"
#include "tests/record/tonesource.h"
#include "tests/support/environmentoverride.h"
#include "tests/support/services.h"
#include "tests/support/tones.h"

#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <ctime>

namespace {

// The processor time this process spent, which other programs on a loaded machine do not add to.
double processorMilliseconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The editor with the desktop's own sound and speech, the sound module taken from the build.
class RealSoundSlots : public EditorWindowTest {
protected:
    RealSoundSlots()
    {
        editor::SlotServices services = editor::systemSlotServices();
        const QStringList module{QStringLiteral(QUIZ_SOUND_MODULE)};
        services.playback = std::make_shared<sound::DeferredBackend>(module);
        services.capture = std::make_shared<sound::DeferredCapture>(module);
        window = std::make_unique<editor::EditorWindow>(
            ops, prompts, [this] { ++ends; }, std::move(services));
    }
    QPushButton* button(const QString& name) const { return window->findChild<QPushButton*>(name); }
    QString status() const { return window->findChild<QLabel*>(QStringLiteral("StatusLine"))->text(); }

    // The question is exactly 20 characters long, the most the record keeps. The file name gives
    // the folder SPELLING for its sounds.
    support::TempLesson lesson = support::LessonBuilder()
                                     .header("Spelling", "14", "", "", "1")
                                     .question("Extraordinarily wide", "wide", "wyde", "whide", "wid", "1")
                                     .write(QStringLiteral("spelling.txt"));
};

TEST_F(RealSoundSlots, SpeakAnswersInUnder300MillisecondsForATwentyCharacterWord)
{
    startWith(lesson.path());
    click("NextRecord");
    ASSERT_EQ(box(0).size(), 20);
    QElapsedTimer clock;
    clock.start();
    double used = processorMilliseconds();
    button(QStringLiteral("SpeakSound0"))->click();
    const double first = processorMilliseconds() - used;
    const qint64 firstWall = clock.elapsed();
    if (box(1).isEmpty() && !speech::Synthesiser::instance())
        GTEST_SKIP() << "no libespeak-ng: " << status().toStdString();
    ASSERT_EQ(box(1), QStringLiteral("SPELLING\\01.WAV")) << status().toStdString();
    clock.restart();
    used = processorMilliseconds();
    button(QStringLiteral("SpeakSound0"))->click();
    const double again = processorMilliseconds() - used;
    const qint64 againWall = clock.elapsed();
    // The first includes loading the synthesiser and its voice. Speak is work on the processor, so
    // its processor time is what a quiet machine's wall time would be; the wall time only has to
    // show that it waited for nothing.
    EXPECT_LT(first, 300);
    EXPECT_LT(again, 300);
    EXPECT_LT(std::max(firstWall, againWall), 10000);
    std::printf("Speak of a 20-character word: %.0f ms the first time, %.0f ms again (processor time)\n",
                first, again);
    auto spoken = sound::WavFile::open(lesson.folder() + QStringLiteral("/spelling/01.wav"));
    ASSERT_TRUE(spoken) << "the runner's sound layer opens what Speak made";
}

TEST_F(RealSoundSlots, RecordHoldsTheToneOfTheDefaultMicrophone)
{
    ToneSource tone(440);
    if (!tone.loaded()) {
        if (support::servicesRequired())
            FAIL() << "no sound server to load a tone source into";
        GTEST_SKIP() << "no sound server to load a tone source into";
    }
    // The desktop's default microphone, as libpulse takes it.
    const support::EnvironmentOverride microphone("PULSE_SOURCE", tone.name());
    startWith(lesson.path());
    click("NextRecord");
    QPushButton* record = button(QStringLiteral("RecordSound1"));
    record->click();
    ASSERT_EQ(record->text(), editor::texts::stopButton()) << status().toStdString();
    // On a loaded machine the server may take a while to send; the time counts from the tone heard.
    auto* level = window->findChild<QProgressBar*>(QStringLiteral("SoundLevel1"));
    QTRY_VERIFY_WITH_TIMEOUT(level->value() > 0, 60000);
    QTest::qWait(700);
    record->click();
    ASSERT_EQ(box(3), QStringLiteral("SPELLING\\01A.WAV")) << status().toStdString();

    auto saved = sound::WavFile::open(lesson.folder() + QStringLiteral("/spelling/01a.wav"));
    ASSERT_TRUE(saved);
    const int rate = saved->info().samplerate;
    std::vector<float> samples(size_t(saved->info().frames));
    samples.resize(size_t(std::max(0LL, saved->read(samples.data(), saved->info().frames))));
    std::vector<std::int16_t> whole;
    for (const float s : samples)
        whole.push_back(std::int16_t(std::lround(s * 32767)));
    // At least the time it ran; the server's tone source may send ahead of the clock.
    EXPECT_GT(double(whole.size()) / rate, 0.6);
    EXPECT_LE(double(whole.size()) / rate, 15);
    EXPECT_NEAR(support::zeroCrossingFrequency(whole, rate), 440, 440 * 0.02);
}

} // namespace
