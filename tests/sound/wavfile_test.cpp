#include "sound/wavbackend.h"
#include "sound/wavfile.h"
#include "tests/sound/tonefile.h"
#include "tests/support/endlessfifo.h"
#include "tests/support/lessonbuilder.h"
#include "tests/support/rownames.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace sound;
using namespace std::chrono_literals;

namespace {

// A 16-bit mono PCM header whose data chunk claims `bytes`, followed by `stored` bytes of silence.
QByteArray pcmWav(quint32 rate, quint32 bytes, qsizetype stored)
{
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(std::min<quint64>(36ULL + bytes, 0xFFFFFFFF));
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << rate << rate * 2 << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << bytes;
    return wav + QByteArray(stored, '\0');
}

struct LimitCase {
    const char* name;
    std::function<QString(const support::TempLesson&)> file;
    std::chrono::milliseconds limit;
    friend void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.name; }
};

class PlayLimit : public ::testing::TestWithParam<LimitCase> {
protected:
    support::TempLesson folder{QByteArray()};
};

// However long a header says the sound is, the window gets its keys back within 30 seconds.
TEST_P(PlayLimit, IsTheLengthAndTwoSecondsAtMostThirty)
{
    const auto wav = WavFile::open(GetParam().file(folder));
    ASSERT_TRUE(wav);
    EXPECT_EQ(playLimit(wav->info().frames, wav->info().samplerate), GetParam().limit);
}

INSTANTIATE_TEST_SUITE_P(
    Sound, PlayLimit,
    ::testing::Values(LimitCase{"OneSecond",
                                [](const support::TempLesson& f) {
                                    const QString path = f.folder() + QStringLiteral("/tone.wav");
                                    return writeTone(path, Tone{1.0}) ? path : QString();
                                },
                                3000ms},
                      // 600 frames at 1 Hz: 1.2 kB that claim ten minutes.
                      LimitCase{"TenMinutesAtOneHertz",
                                [](const support::TempLesson& f) {
                                    return f.addFile(QStringLiteral("slow.wav"), pcmWav(1, 1200, 1200));
                                },
                                30000ms},
                      LimitCase{"TwentyNineSeconds",
                                [](const support::TempLesson& f) {
                                    return f.addFile(QStringLiteral("29s.wav"), pcmWav(8, 29 * 16, 29 * 16));
                                },
                                30000ms},
                      // The largest data chunk at 8 kHz, in a sparse file: 74 hours.
                      LimitCase{"SeventyFourHours",
                                [](const support::TempLesson& f) {
                                    const QString path =
                                        f.addFile(QStringLiteral("long.wav"), pcmWav(8000, 0xFFFFFFF0, 0));
                                    return QFile::resize(path, 44 + 0xFFFFFFF0LL) ? path : QString();
                                },
                                30000ms}),
    support::RowName());

// A pipe fed forever or a device in a sound file's place is refused as no file, without being read.
TEST(WavFile, RefusesWhatIsNoRegularFileWithoutReadingIt)
{
    const support::TempLesson folder{QByteArray()};
    const QString fifo = folder.folder() + QStringLiteral("/endless.wav");
    const support::EndlessFifo endless(QFile::encodeName(fifo), pcmWav(22050, 0xFFFFFFF0, 0));
    ASSERT_TRUE(endless.made());
    for (const QString& path : {fifo, QStringLiteral("/dev/zero"), QStringLiteral("/dev/urandom")}) {
        QElapsedTimer elapsed;
        elapsed.start();
        const auto wav = WavFile::open(path);
        EXPECT_LT(elapsed.elapsed(), 10000) << qPrintable(path); // read, it would never end
        ASSERT_FALSE(wav) << qPrintable(path);
        EXPECT_EQ(wav.error(), SoundError::FileNotFound) << qPrintable(path);
    }
}

} // namespace
