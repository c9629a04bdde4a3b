#include "runner/sound/playwav.h"
#include "runner/sound/systemsound.h"
#include "tests/sound/tonefile.h"
#include "tests/support/environmentoverride.h"
#include "tests/support/lessonbuilder.h"
#include "tests/support/rownames.h"
#include "tests/support/services.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QVariant>

#include <gtest/gtest.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <thread>

using namespace sound;

namespace {

constexpr unsigned number(SoundError error)
{
    return errorNumber(error);
}

// Records a sink's monitor, from when it is made until stop(), as 16-bit mono samples.
constexpr int kOnePercent = 32767 / 100; // of full scale: above it a sample is sound, not noise

class SinkRecorder {
public:
    static constexpr int kRate = 22050;

    explicit SinkRecorder(const QByteArray& sink)
    {
        const pa_sample_spec format{PA_SAMPLE_S16NE, kRate, 1};
        pa_buffer_attr attr{};
        attr.maxlength = static_cast<uint32_t>(-1);
        attr.fragsize = kChunk * sizeof(int16_t);
        int error = 0;
        m_stream = pa_simple_new(nullptr, "quiz tests", PA_STREAM_RECORD, (sink + ".monitor").constData(),
                                 "capture", &format, nullptr, &attr, &error);
        if (m_stream)
            m_reader = std::thread([this] { read(); });
    }
    ~SinkRecorder()
    {
        stop();
        if (m_stream)
            pa_simple_free(m_stream);
    }
    bool recording() const { return m_stream != nullptr; }

    const std::vector<int16_t>& stop()
    {
        m_stopping = true;
        if (m_reader.joinable())
            m_reader.join();
        return m_samples;
    }
    // Stops once the monitor has handed over a sound and a quiet stretch after it: a loaded machine
    // hands them over later, never fewer. The deadline is for a sound that never comes.
    const std::vector<int16_t>& stopAfterTheSound()
    {
        const QDeadlineTimer deadline(10000);
        while (!m_soundEnded && !deadline.hasExpired())
            QThread::msleep(20);
        return stop();
    }

private:
    static constexpr size_t kChunk = kRate / 50;
    static constexpr size_t kQuietAfter = kRate * 3 / 10;

    void read()
    {
        std::vector<int16_t> chunk(kChunk);
        int error = 0;
        while (!m_stopping &&
               pa_simple_read(m_stream, chunk.data(), chunk.size() * sizeof(int16_t), &error) == 0) {
            for (const int16_t sample : chunk) {
                m_samples.push_back(sample);
                if (std::abs(sample) > kOnePercent)
                    m_loudEnd = m_samples.size();
            }
            if (m_loudEnd > 0 && m_samples.size() - m_loudEnd >= kQuietAfter)
                m_soundEnded = true;
        }
    }

    pa_simple* m_stream = nullptr;
    std::thread m_reader;
    std::atomic<bool> m_stopping = false;
    std::atomic<bool> m_soundEnded = false;
    std::vector<int16_t> m_samples;
    size_t m_loudEnd = 0; // just past the last sample above 1% of full scale
};

// Seconds from the first sample above 1% of full scale to the last.
double soundingSeconds(const std::vector<int16_t>& samples)
{
    const auto loud = [](int16_t sample) { return std::abs(sample) > kOnePercent; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud);
    if (first == samples.end())
        return 0;
    return static_cast<double>(last.base() - first) / SinkRecorder::kRate;
}

// A header that promises 16-bit PCM sound and holds none: 44 bytes.
QByteArray headerOnlyWav()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(22050) << quint32(44100) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(0);
    return bytes;
}

// The real interface over a lesson folder of its own.
class SystemSound : public ::testing::Test {
protected:
    QString path(const QString& name) const { return lesson.folder() + QLatin1Char('/') + name; }
    void addFile(const QString& name, const QByteArray& contents) const { lesson.addFile(name, contents); }
    void addTone(const QString& name, const Tone& tone) const { ASSERT_TRUE(writeTone(path(name), tone)); }

    support::TempLesson lesson{QByteArray()};
    std::unique_ptr<SoundCommands> commands =
        makeSystemSoundCommands(lesson.folder(), {QStringLiteral(QUIZ_SOUND_MODULE)});
};

// The null sink of the test server; skipped without it, unless the run requires it.
class SystemSoundIntoTestSink : public SystemSound {
protected:
    void SetUp() override
    {
        if (sink.isEmpty() || !SinkRecorder(sink).recording()) {
            if (support::servicesRequired())
                FAIL() << "no sound server with the test sink";
            GTEST_SKIP() << "no sound server with a test sink (QUIZ_TEST_SINK)";
        }
    }

    const QByteArray sink = qgetenv("QUIZ_TEST_SINK");
    support::EnvironmentOverride playInto{"PULSE_SINK", sink};
};

} // namespace

struct Refusal {
    const char* what;
    unsigned expected;
    friend void PrintTo(const Refusal& r, std::ostream* out) { *out << r.what; }
};
class SystemSoundOpen : public SystemSound, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SystemSoundOpen, RefusesWhatIsNoPlayableWav)
{
    addFile(QStringLiteral("text.wav"), "This is not a sound.\n");
    addFile(QStringLiteral("empty.wav"), headerOnlyWav());
    ASSERT_EQ(QFileInfo(path(QStringLiteral("empty.wav"))).size(), 44);
    ASSERT_TRUE(QDir().mkdir(path(QStringLiteral("folder.wav"))));
    ASSERT_EQ(mkfifo(QFile::encodeName(path(QStringLiteral("pipe.wav"))).constData(), 0600), 0);
    addTone(QStringLiteral("tone.aiff"), Tone{0.1, 22050, 1, SF_FORMAT_AIFF | SF_FORMAT_PCM_16});

    const QString what = QString::fromLatin1(GetParam().what);
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(commands->send(QStringLiteral("Open ") + what), GetParam().expected);
    // At once: a pipe opened for reading would wait for a writer for ever.
    EXPECT_LT(elapsed.elapsed(), 5000);
    EXPECT_EQ(commands->send(QStringLiteral("Close ") + what), number(SoundError::NotOpen));
}

INSTANTIATE_TEST_SUITE_P(Sound, SystemSoundOpen,
                         ::testing::Values(Refusal{"missing.wav", number(SoundError::FileNotFound)},
                                           Refusal{"text.wav", number(SoundError::NotAWav)},
                                           Refusal{"empty.wav", number(SoundError::NoSamples)},
                                           Refusal{"folder.wav", number(SoundError::FileNotFound)},
                                           Refusal{"pipe.wav", number(SoundError::FileNotFound)},
                                           Refusal{"tone.aiff", number(SoundError::NotAWav)}));

TEST_F(SystemSound, WithoutASoundServerAPlayFailsAtOnce)
{
    addTone(QStringLiteral("tone.wav"), Tone{});
    const QTemporaryDir nowhere;
    const support::EnvironmentOverride server("PULSE_SERVER",
                                              "unix:" + QFile::encodeName(nowhere.path()) + "/native");

    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(PlayWav(*commands, QStringLiteral("tone.wav")),
              soundErrorText(number(SoundError::NoSoundServer)) + QStringLiteral(" "));
    // At once, not after the sound library's own timeout of many seconds.
    EXPECT_LT(elapsed.elapsed(), 5000);
}

// The sound libraries come with a module loaded on the first play; without it sound is off, as
// on a desktop without a sound server.
TEST_F(SystemSound, WithoutTheSoundModuleAPlayFailsQuietly)
{
    addTone(QStringLiteral("tone.wav"), Tone{});
    const auto withoutModule =
        makeSystemSoundCommands(lesson.folder(), {lesson.folder() + QStringLiteral("/none.so")});
    EXPECT_EQ(withoutModule->send(QStringLiteral("Open tone.wav")), number(SoundError::NoSoundServer));
    EXPECT_NE(PlayWav(*withoutModule, QStringLiteral("tone.wav")), QStringLiteral("  "));
}

// Each encoding a WAV file may carry, played twice from the start.
class SystemSoundEncoding : public SystemSoundIntoTestSink, public ::testing::WithParamInterface<Tone> {};

TEST_P(SystemSoundEncoding, Plays)
{
    addTone(QStringLiteral("tone.wav"), GetParam());
    for (const char* command :
         {"Open tone.wav", "Play tone.wav wait", "Play tone.wav wait", "Close tone.wav"})
        EXPECT_EQ(commands->send(QString::fromLatin1(command)), 0u) << command;
}

INSTANTIATE_TEST_SUITE_P(Sound, SystemSoundEncoding,
                         ::testing::Values(Tone{0.05, 8000, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_U8},
                                           Tone{0.05, 44100, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_16},
                                           Tone{0.05, 96000, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_24},
                                           Tone{0.05, 48000, 6, SF_FORMAT_WAV | SF_FORMAT_PCM_32},
                                           Tone{0.05, 32000, 1, SF_FORMAT_WAV | SF_FORMAT_FLOAT},
                                           Tone{0.05, 11025, 1, SF_FORMAT_WAV | SF_FORMAT_DOUBLE},
                                           Tone{0.05, 8000, 1, SF_FORMAT_WAV | SF_FORMAT_ULAW},
                                           Tone{0.05, 8000, 1, SF_FORMAT_WAV | SF_FORMAT_ALAW},
                                           Tone{0.05, 22050, 1, SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM},
                                           Tone{0.05, 22050, 2, SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM},
                                           Tone{0.05, 44100, 2, SF_FORMAT_WAVEX | SF_FORMAT_PCM_16},
                                           Tone{0.05, 22050, 1,
                                                SF_FORMAT_WAV | SF_FORMAT_PCM_16 | SF_ENDIAN_BIG},
                                           Tone{0.05, 22050, 1, SF_FORMAT_RF64 | SF_FORMAT_PCM_16}));

TEST_F(SystemSoundIntoTestSink, PlaysTheWholeSoundBeforeItReturns)
{
    addTone(QStringLiteral("tone.wav"), Tone{1.0, 44100, 2});
    // A sound cut short is cut on every play; a machine starved by the rest of the suite can lose
    // a block of the sink's monitor now and then. So the sound is heard whole on one of three.
    double heard = 0;
    for (int attempt = 0; attempt < 3 && std::abs(heard - 1.0) > 0.05; ++attempt) {
        SinkRecorder recorder(sink);
        ASSERT_TRUE(recorder.recording());

        QElapsedTimer elapsed;
        elapsed.start();
        EXPECT_EQ(PlayWav(*commands, QStringLiteral("tone.wav")), QStringLiteral("  "));
        EXPECT_GE(elapsed.elapsed(), 950);
        EXPECT_LT(elapsed.elapsed(), 4000) << "a loaded machine may add some, but not a second play";
        heard = soundingSeconds(recorder.stopAfterTheSound());
    }
    EXPECT_NEAR(heard, 1.0, 0.05);
}

// A server of the test's own, with a null sink, that the test can kill or stop.
class PrivateSoundServer : public SystemSound {
protected:
    void SetUp() override
    {
        const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (pulseaudio.isEmpty()) {
            if (support::servicesRequired())
                FAIL() << "pulseaudio is not installed";
            GTEST_SKIP() << "pulseaudio is not installed";
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("HOME"), runtime.path());
        server.setProcessEnvironment(environment);
        server.start(pulseaudio,
                     {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                      QStringLiteral("--use-pid-file=no"), QStringLiteral("--exit-idle-time=-1"),
                      QStringLiteral("--log-target=stderr"), QStringLiteral("-L"),
                      QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket(),
                      QStringLiteral("-L"), QStringLiteral("module-null-sink norewinds=1")});
        ASSERT_TRUE(server.waitForStarted());
        const QDeadlineTimer started(30000);
        while (!QFileInfo::exists(socket()) && !started.hasExpired())
            QThread::msleep(20);
        ASSERT_TRUE(QFileInfo::exists(socket())) << server.readAllStandardError().toStdString();
        onThatServer.emplace("PULSE_SERVER", "unix:" + QFile::encodeName(socket()));
    }
    void TearDown() override
    {
        if (server.state() != QProcess::NotRunning) {
            ::kill(pid_t(server.processId()), SIGCONT);
            server.kill();
            server.waitForFinished();
        }
    }
    QString socket() const { return runtime.path() + QStringLiteral("/native"); }

    const QTemporaryDir runtime;
    QProcess server;
    std::optional<support::EnvironmentOverride> onThatServer;
};

TEST_F(PrivateSoundServer, AServerThatGoesAwayEndsThePlayAtOnce)
{
    addTone(QStringLiteral("long.wav"), Tone{5.0});
    QTimer::singleShot(500, &server, &QProcess::kill);
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(PlayWav(*commands, QStringLiteral("long.wav")),
              soundErrorText(number(SoundError::PlaybackFailed)) + QStringLiteral(" "));
    EXPECT_GE(elapsed.elapsed(), 450) << "it played until the server went away";
    EXPECT_LT(elapsed.elapsed(), 4000) << "it did not play the five seconds";
    server.waitForFinished();
}

// What the desktop's sound settings show of the stream, read from the server while it plays: the
// program that plays it, runner or editor, by the name and desktop entry it gave itself at start.
struct PlayingProgram {
    const char* name;
    const char* desktopEntry;
};

void PrintTo(const PlayingProgram& program, std::ostream* out)
{
    *out << program.name;
}

class StreamProperties : public PrivateSoundServer, public ::testing::WithParamInterface<PlayingProgram> {
protected:
    void TearDown() override
    {
        QCoreApplication::setApplicationName(m_name);
        qApp->setProperty("desktopFileName", m_desktopEntry);
        PrivateSoundServer::TearDown();
    }

private:
    const QString m_name = QCoreApplication::applicationName();
    const QVariant m_desktopEntry = qApp->property("desktopFileName");
};

TEST_P(StreamProperties, NameTheProgramItsIconAndTheRole)
{
    const QString pactl = QStandardPaths::findExecutable(QStringLiteral("pactl"));
    if (pactl.isEmpty()) {
        if (support::servicesRequired())
            FAIL() << "pactl is not installed";
        GTEST_SKIP() << "pactl is not installed";
    }
    // As the program's start sets them; the sound module, of Qt Core alone, reads them from the
    // application object.
    const QString name = QString::fromLatin1(GetParam().name);
    const QString desktopEntry = QString::fromLatin1(GetParam().desktopEntry);
    QCoreApplication::setApplicationName(name);
    qApp->setProperty("desktopFileName", desktopEntry);
    addTone(QStringLiteral("tone.wav"), Tone{1.0});
    QString listed;
    QTimer::singleShot(400, [&] {
        QProcess list;
        list.start(pactl, {QStringLiteral("list"), QStringLiteral("sink-inputs")});
        list.waitForFinished(60000);
        listed = QString::fromUtf8(list.readAllStandardOutput());
    });
    EXPECT_EQ(PlayWav(*commands, QStringLiteral("tone.wav")), QStringLiteral("  "));
    for (const QString& property : {QStringLiteral("application.name = \"%1\"").arg(name),
                                    QStringLiteral("application.icon_name = \"%1\"").arg(desktopEntry),
                                    QStringLiteral("media.role = \"game\"")})
        EXPECT_TRUE(listed.contains(property)) << qPrintable(property) << " in\n" << qPrintable(listed);
}

INSTANTIATE_TEST_SUITE_P(Sound, StreamProperties,
                         ::testing::Values(PlayingProgram{"quizrunner", "org.quizmaker.quizrunner"},
                                           PlayingProgram{"quizbuilder", "org.quizmaker.quizbuilder"}),
                         support::RowName());

// Stopped before the play, or halfway through it: the play is given up at the sound's length and
// two seconds, and the window takes keys again.
class StoppedSoundServer : public PrivateSoundServer, public ::testing::WithParamInterface<int> {};

TEST_P(StoppedSoundServer, CostsAtMostTheSoundsLengthAndTwoSeconds)
{
    addTone(QStringLiteral("tone.wav"), Tone{1.0});
    const pid_t pid = pid_t(server.processId());
    if (GetParam() == 0)
        ::kill(pid, SIGSTOP);
    else
        QTimer::singleShot(GetParam(), [pid] { ::kill(pid, SIGSTOP); });
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(PlayWav(*commands, QStringLiteral("tone.wav")),
              soundErrorText(number(SoundError::PlaybackFailed)) + QStringLiteral(" "));
    EXPECT_GE(elapsed.elapsed(), 2900);
    EXPECT_LT(elapsed.elapsed(), 10000) << "a loaded machine may add some, but not the server's own timeout";
    ::kill(pid, SIGCONT);
}

INSTANTIATE_TEST_SUITE_P(Sound, StoppedSoundServer, ::testing::Values(0, 400));
