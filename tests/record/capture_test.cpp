#include "sound/record/deferredcapture.h"
#include "tests/record/tonesource.h"
#include "tests/support/environmentoverride.h"
#include "tests/support/rownames.h"
#include "tests/support/services.h"
#include "tests/support/tones.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QVariant>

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

    // Waits for a count of samples, as a recording stops at its length: a loaded machine may take
    // longer to deliver them, and the deadline is only there so that a server sending nothing fails.
    constexpr size_t kWanted = size_t(kRate * 0.6);
    CapturedSamples samples;
    const QDeadlineTimer deadline(60'000);
    while (samples.size() < kWanted && !deadline.hasExpired()) {
        QThread::msleep(20);
        auto taken = (*capture)->take();
        ASSERT_TRUE(taken);
        samples.insert(samples.end(), taken->begin(), taken->end());
    }
    ASSERT_GE(samples.size(), kWanted) << "the tone source sent too little within a minute";
    EXPECT_NEAR(support::zeroCrossingFrequency(samples, kRate), 440, 440 * 0.02);
}

// What the desktop's sound settings show of the recording: the program that records, by the name
// and desktop entry its start gave it (read by the module from the application object).
TEST(Capture, TheRecordingNamesTheProgramAndItsIcon)
{
    ToneSource tone(440);
    if (!tone.loaded()) {
        if (support::servicesRequired())
            FAIL() << "no sound server to load a tone source into";
        GTEST_SKIP() << "no sound server to load a tone source into";
    }
    const QString name = QCoreApplication::applicationName();
    const QVariant desktopEntry = qApp->property("desktopFileName");
    QCoreApplication::setApplicationName(QStringLiteral("quizbuilder"));
    qApp->setProperty("desktopFileName", QStringLiteral("org.quizmaker.quizbuilder"));
    DeferredCapture backend({QStringLiteral(QUIZ_SOUND_MODULE)});
    const auto capture = backend.start(kRate, tone.name());
    QCoreApplication::setApplicationName(name);
    qApp->setProperty("desktopFileName", desktopEntry);
    ASSERT_TRUE(capture) << soundErrorText(errorNumber(capture.error())).toStdString();

    QProcess list;
    list.start(QStandardPaths::findExecutable(QStringLiteral("pactl")),
               {QStringLiteral("list"), QStringLiteral("source-outputs")});
    ASSERT_TRUE(list.waitForFinished(60000));
    const QString listed = QString::fromUtf8(list.readAllStandardOutput());
    for (const QString& property : {QStringLiteral("application.name = \"quizbuilder\""),
                                    QStringLiteral("application.icon_name = \"org.quizmaker.quizbuilder\"")})
        EXPECT_TRUE(listed.contains(property)) << qPrintable(property) << " in\n" << qPrintable(listed);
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
    // At once, not after the sound library's own timeout of many seconds.
    EXPECT_LT(clock.elapsed(), 5000);
}

INSTANTIATE_TEST_SUITE_P(Capture, CaptureRefused,
                         ::testing::Values(NoRecording{"NoServer", "unix:/nonexistent/quiz-no-server",
                                                       QUIZ_SOUND_MODULE},
                                           NoRecording{"NoModule", "", "/nonexistent/quizrunner-sound.so"}),
                         support::RowName());

} // namespace
