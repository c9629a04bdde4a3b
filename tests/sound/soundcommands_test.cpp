#include "runner/sound/playwav.h"
#include "runner/sound/soundcommands.h"
#include "tests/sound/fakeaudiobackend.h"
#include "tests/support/lessonbuilder.h"

#include <QDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <future>

using namespace sound;

namespace {

// A lesson folder with sound files in it, and the interface over a fake backend that looks
// names up there.
class SoundCommandsTest : public ::testing::Test {
protected:
    SoundCommandsTest()
    {
        QDir(lesson.folder()).mkpath(QStringLiteral("Sounds"));
        for (const char* name : {"dog.wav", "cat.wav", "my dog.wav", "x", "Sounds/Bird.wav"})
            lesson.addFile(QString::fromLatin1(name), "RIFF");
        auto owned = std::make_unique<FakeAudioBackend>();
        backend = owned.get();
        commands = std::make_unique<SoundCommands>(std::move(owned), lesson.folder());
    }
    unsigned send(const char* command) { return commands->send(QString::fromUtf8(command)); }

    support::TempLesson lesson{QByteArray()};
    FakeAudioBackend* backend = nullptr;
    std::unique_ptr<SoundCommands> commands;
};

constexpr unsigned kOk = 0;
constexpr unsigned number(SoundError error)
{
    return errorNumber(error);
}

} // namespace

struct CommandCase {
    bool dogOpenFirst;
    const char* command;
    unsigned expected;
    friend void PrintTo(const CommandCase& c, std::ostream* out) { *out << c.command; }
};
class SoundCommandText : public SoundCommandsTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(SoundCommandText, IsCarriedOutOrRefused)
{
    if (GetParam().dogOpenFirst) {
        ASSERT_EQ(send("Open dog.wav"), kOk);
    }
    EXPECT_EQ(send(GetParam().command), GetParam().expected) << GetParam().command;
}

INSTANTIATE_TEST_SUITE_P(
    Sound, SoundCommandText,
    ::testing::Values(CommandCase{false, "Open dog.wav", kOk}, CommandCase{false, "OPEN dog.wav", kOk},
                      CommandCase{false, "  open   dog.wav  ", kOk},
                      CommandCase{false, "Open \"dog.wav\"", kOk},
                      CommandCase{false, "Open \"my dog.wav\"", kOk}, CommandCase{false, "Open DOG.WAV", kOk},
                      CommandCase{false, "Open SOUNDS\\BIRD.WAV", kOk},
                      CommandCase{false, "", number(SoundError::UnknownCommand)},
                      CommandCase{false, "Stop dog.wav", number(SoundError::UnknownCommand)},
                      CommandCase{false, "Opendog.wav", number(SoundError::UnknownCommand)},
                      CommandCase{false, "Open", number(SoundError::MissingName)},
                      CommandCase{false, "Open ", number(SoundError::MissingName)},
                      CommandCase{false, "Open \"\"", number(SoundError::MissingName)},
                      CommandCase{false, "Open \"dog.wav", number(SoundError::BadName)},
                      CommandCase{false, "Open dog\".wav", number(SoundError::BadName)},
                      CommandCase{false, "Open \"dog\".wav", number(SoundError::BadName)},
                      CommandCase{false, "Open dog.wav wait", number(SoundError::UnexpectedWords)},
                      CommandCase{false, "Open my dog.wav", number(SoundError::UnexpectedWords)},
                      CommandCase{false, "Open cow.wav", number(SoundError::FileNotFound)},
                      CommandCase{false, "Open Sounds", number(SoundError::FileNotFound)},
                      CommandCase{false, "Play dog.wav wait", number(SoundError::NotOpen)},
                      CommandCase{false, "Close dog.wav", number(SoundError::NotOpen)},
                      CommandCase{true, "Play dog.wav wait", kOk},
                      CommandCase{true, "play DOG.wav WAIT", number(SoundError::NotOpen)},
                      CommandCase{true, "pLAY dog.wav WAIT", kOk}, CommandCase{true, "CLOSE dog.wav", kOk},
                      CommandCase{true, "Play dog.wav", number(SoundError::PlayWithoutWait)},
                      CommandCase{true, "Play dog.wav wait wait", number(SoundError::UnexpectedWords)},
                      CommandCase{true, "Play dog.wav notify", number(SoundError::UnexpectedWords)},
                      CommandCase{true, "Close dog.wav wait", number(SoundError::UnexpectedWords)},
                      CommandCase{true, "Open dog.wav", number(SoundError::AlreadyOpen)}));

TEST_F(SoundCommandsTest, DevicesStayOpenUntilClosed)
{
    EXPECT_EQ(send("Open dog.wav"), kOk);
    EXPECT_EQ(send("Open cat.wav"), kOk);
    EXPECT_EQ(send("Close dog.wav"), kOk);
    EXPECT_EQ(send("Play dog.wav wait"), number(SoundError::NotOpen));
    EXPECT_EQ(send("Close dog.wav"), number(SoundError::NotOpen));
    EXPECT_EQ(send("Play cat.wav wait"), kOk);
    EXPECT_EQ(send("Play cat.wav wait"), kOk);
    EXPECT_EQ(send("Open dog.wav"), kOk);
    EXPECT_EQ(backend->opened, (std::vector<QString>{"dog.wav", "cat.wav", "dog.wav"}));
}

TEST_F(SoundCommandsTest, NamesAreLookedUpInTheLessonFolder)
{
    support::TempLesson other{QByteArray()};
    other.addFile(QStringLiteral("cow.wav"), "RIFF");
    EXPECT_EQ(send("Open cow.wav"), number(SoundError::FileNotFound));
    commands->setLessonFolder(other.folder());
    EXPECT_EQ(send("Open cow.wav"), kOk);

    // The working directory is no lesson folder, even where it holds the file.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(lesson.folder()));
    commands->setLessonFolder(QString());
    EXPECT_EQ(send("Open cat.wav"), number(SoundError::FileNotFound));
    EXPECT_EQ(commands->send(QStringLiteral("Open ") + lesson.folder() + QStringLiteral("/cat.wav")), kOk)
        << "a full path needs no lesson folder";
    QDir::setCurrent(before);
}

TEST_F(SoundCommandsTest, BackendFailuresAreErrorNumbersAndTheDeviceCanStillBeClosed)
{
    backend->openErrors[QStringLiteral("cat.wav")] = SoundError::NotAWav;
    backend->playErrors[QStringLiteral("dog.wav")] = SoundError::NoSoundServer;
    EXPECT_EQ(PlayWav(*commands, QStringLiteral("cat.wav")), soundErrorText(number(SoundError::NotAWav)));
    EXPECT_EQ(PlayWav(*commands, QStringLiteral("dog.wav")),
              soundErrorText(number(SoundError::NoSoundServer)) + QStringLiteral(" "));
    EXPECT_EQ(send("Open dog.wav"), kOk) << "closed after the failed play";
}

// A name from the lesson may open the file of that name or nothing; it can never reach another
// file or add a word to a command.
struct HostileName {
    const char* name;
    bool opens;
    friend void PrintTo(const HostileName& n, std::ostream* out) { *out << n.name; }
};
class LessonSoundName : public SoundCommandsTest, public ::testing::WithParamInterface<HostileName> {};

TEST_P(LessonSoundName, OpensOnlyTheFileItNames)
{
    const QString name = QString::fromUtf8(GetParam().name);
    const QString result = PlayWav(*commands, name);
    if (GetParam().opens) {
        EXPECT_EQ(result, QStringLiteral("  "));
        EXPECT_EQ(backend->opened, std::vector<QString>{name});
    } else {
        EXPECT_NE(result.left(1), QStringLiteral(" "));
        EXPECT_TRUE(backend->opened.empty()) << backend->opened.front().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Sound, LessonSoundName,
                         ::testing::Values(HostileName{"my dog.wav", true},
                                           HostileName{"dog.wav wait", false},
                                           HostileName{"dog.wav\" \"cat.wav", false},
                                           HostileName{"\"x\"", false}, HostileName{"x\" wait", false},
                                           HostileName{"x\"", false}, HostileName{"\"", false},
                                           HostileName{"my dog.wav\"", false}));

TEST_F(SoundCommandsTest, CommandsSentWhileASoundPlaysAreRefused)
{
    std::promise<void> finish;
    backend->duringPlay = [done = finish.get_future().share()] { done.wait_for(std::chrono::seconds(5)); };
    std::vector<unsigned> meanwhile;
    QTimer::singleShot(0, [&] {
        meanwhile = {send("Play dog.wav wait"), send("Close dog.wav"), send("Open cat.wav")};
        finish.set_value();
    });

    ASSERT_EQ(send("Open dog.wav"), kOk);
    EXPECT_EQ(send("Play dog.wav wait"), kOk);
    EXPECT_EQ(meanwhile, std::vector<unsigned>(3, number(SoundError::Busy)));
    EXPECT_EQ(send("Close dog.wav"), kOk);
}
