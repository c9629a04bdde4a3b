#include "editor/slotfile.h"

#include "common/lessonfile.h"
#include "common/soundfilelookup.h"
#include "common/soundfolder.h"
#include "editor/soundslots.h"
#include "editor/texts.h"
#include "tests/support/failingfileops.h"
#include "tests/support/lessonbuilder.h"
#include "tests/support/rownames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace editor;

namespace {

struct NameCase {
    const char* name;
    const char* lesson;
    int question;
    int slot;
    const char* slotText;
    std::vector<const char*> files; // beside the lesson before the choice
    const char* expectedName;
    const char* expectedFile;      // from the lesson's folder
    const char* madeFor = nullptr; // the lesson a Speak made its sound folder for before the choice
};

void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << c.name;
}

class SlotFileName : public ::testing::TestWithParam<NameCase> {};

TEST_P(SlotFileName, FitsTheSlotAndTakesNoOtherFile)
{
    const NameCase& c = GetParam();
    const support::TempLesson lesson(QByteArray(), QString::fromUtf8(c.lesson));
    if (c.madeFor) {
        const QString other = lesson.folder() + QLatin1Char('/') + QString::fromUtf8(c.madeFor);
        const QString name = lesson::soundFolderName(other);
        ASSERT_EQ(lesson::claimSoundFolder(lesson::posixFileOps(),
                                           {name, lesson.folder() + QLatin1Char('/') + name}, other),
                  0);
    }
    for (const char* file : c.files) {
        QDir(lesson.folder()).mkpath(QFileInfo(QString::fromUtf8(file)).path());
        lesson.addFile(QString::fromUtf8(file), QByteArray(100, 'w'));
    }
    const std::optional<SlotFile> chosen =
        slotFile(lesson::posixFileOps(), lesson.path(), c.question, c.slot, QString::fromUtf8(c.slotText));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->name, QString::fromUtf8(c.expectedName));
    EXPECT_LE(chosen->name.size(), 20);
    EXPECT_EQ(chosen->path, lesson.folder() + QLatin1Char('/') + QString::fromUtf8(c.expectedFile));
}

INSTANTIATE_TEST_SUITE_P(
    Editor, SlotFileName,
    ::testing::Values(
        NameCase{
            "QuestionAsSpeakNamesIt", "spelling.txt", 7, 0, "", {}, "SPELLING\\07.WAV", "spelling/07.wav"},
        NameCase{"CorrectAnswer", "spelling.txt", 7, 1, "", {}, "SPELLING\\07A.WAV", "spelling/07a.wav"},
        NameCase{"ThirdWrongAnswer", "spelling.txt", 7, 4, "", {}, "SPELLING\\07D.WAV", "spelling/07d.wav"},
        NameCase{
            "ThreeDigitQuestion", "spelling.txt", 100, 0, "", {}, "SPELLING\\100.WAV", "spelling/100.wav"},
        NameCase{"TakenNameMovesOn",
                 "spelling.txt",
                 7,
                 0,
                 "",
                 {"spelling/07.wav"},
                 "SPELLING\\A0.WAV",
                 "spelling/a0.wav",
                 "spelling.txt"},
        NameCase{"TakenInAnotherCase",
                 "spelling.txt",
                 7,
                 1,
                 "",
                 {"spelling/07A.WAV", "spelling/a0.wav"},
                 "SPELLING\\A1.WAV",
                 "spelling/a1.wav",
                 "spelling.txt"},
        // A folder of that name that is not the lesson's is left to its owner.
        NameCase{"FolderMadeByHand",
                 "spelling.txt",
                 7,
                 0,
                 "",
                 {"spelling/07.wav"},
                 "SPELLING~814C\\07.WAV",
                 "spelling~814c/07.wav"},
        NameCase{"FolderOfALessonNamedInAnotherCase",
                 "spelling.txt",
                 7,
                 0,
                 "",
                 {},
                 "SPELLING~814C\\07.WAV",
                 "spelling~814c/07.wav",
                 "Spelling.txt"},
        // "SPELLING\\07.WAV" would be found in "Spelling/", which sorts first.
        NameCase{"AFolderNamedInAnotherCase",
                 "spelling.txt",
                 7,
                 0,
                 "",
                 {"Spelling/ding.wav"},
                 "SPELLING~814C\\07.WAV",
                 "spelling~814c/07.wav"},
        NameCase{"TheLessonsOwnFolderMadeBefore",
                 "spelling.txt",
                 7,
                 0,
                 "",
                 {"spelling/a0.wav"},
                 "SPELLING\\07.WAV",
                 "spelling/07.wav",
                 "spelling.txt"},
        NameCase{"LongFolderLeavesRoomForTwoLetters",
                 "abcdefghijklm.txt",
                 7,
                 1,
                 "",
                 {},
                 "ABCDEFGHIJKLM\\A0.WAV",
                 "abcdefghijklm/a0.wav"},
        NameCase{"LessonNameWithSpaces",
                 "Spelling week 12.txt",
                 7,
                 2,
                 "",
                 {},
                 "SPELLING~5080\\A0.WAV",
                 "spelling~5080/a0.wav"},
        NameCase{"OwnFileIsReplaced",
                 "spelling.txt",
                 7,
                 3,
                 "SPELLING\\A3.WAV",
                 {"spelling/a3.wav"},
                 "SPELLING\\A3.WAV",
                 "spelling/a3.wav"},
        NameCase{"OwnNameWithoutItsFile",
                 "spelling.txt",
                 7,
                 0,
                 "spelling\\07.wav",
                 {},
                 "spelling\\07.wav",
                 "spelling/07.wav"},
        NameCase{"AnotherFoldersFileIsKept",
                 "spelling.txt",
                 7,
                 0,
                 "DING.WAV",
                 {"ding.wav"},
                 "SPELLING\\07.WAV",
                 "spelling/07.wav"},
        NameCase{"NoClimbingOutOfTheFolder",
                 "spelling.txt",
                 7,
                 0,
                 "SPELLING\\..\\DING.WAV",
                 {"ding.wav"},
                 "SPELLING\\07.WAV",
                 "spelling/07.wav"}),
    support::RowName());

// Speaks a text as its characters, one sample each, so that a sound file tells whose words it
// holds.
class TextSpeech final : public SlotSpeech {
public:
    common::Result<std::vector<speech::Voice>, QString> voices() override
    {
        return std::vector<speech::Voice>{};
    }
    common::Result<SpokenSound, QString> speak(const QString& text, const QString&) override
    {
        speech::Samples samples;
        for (const QChar c : text)
            samples.push_back(std::int16_t(c.unicode()));
        return SpokenSound{samples, 22050};
    }
};

QString wordsIn(const QString& path)
{
    const QByteArray wav = support::contentsOf(path);
    QString words;
    for (qsizetype at = 44; at + 1 < wav.size(); at += 2)
        words += QChar(char16_t(quint8(wav[at]) | quint8(wav[at + 1]) << 8));
    return words;
}

// A lesson of one question, its sound slot as the editor saves it.
void saveQuestion(const QString& path, const QString& text, const QString& sound)
{
    support::LessonBuilder builder;
    builder.header(QStringLiteral("Animals"), QStringLiteral("20"), QString(), QString(), QStringLiteral("1"))
        .question(text, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                  QStringLiteral("1"), sound);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(builder.bytes());
}

QString speakQuestion(TextSpeech& speech, const QString& lessonPath, const QString& text,
                      const QString& slotText)
{
    const SlotOutcome outcome =
        speakIntoSlot(lesson::posixFileOps(), speech, QString(), {lessonPath, 1, 0, slotText}, text);
    EXPECT_TRUE(outcome.name) << outcome.message.toStdString();
    const QString name = outcome.name.value_or(QString());
    saveQuestion(lessonPath, text, name);
    return name;
}

// animals.txt and Animals.txt, spoken one after the other: each slot plays its own lesson's word.
TEST(SlotFileSpeak, LessonsNamedInAnotherCaseKeepTheirOwnSounds)
{
    const support::TempLesson small(QByteArray(), QStringLiteral("animals.txt"));
    const QString capital = small.folder() + QStringLiteral("/Animals.txt");
    saveQuestion(small.path(), QStringLiteral("dog"), QString());
    saveQuestion(capital, QStringLiteral("elephant"), QString());
    TextSpeech speech;

    const QString dog = speakQuestion(speech, small.path(), QStringLiteral("dog"), QString());
    const QString elephant = speakQuestion(speech, capital, QStringLiteral("elephant"), QString());
    // Spoken again, each replaces its own file and no other.
    EXPECT_EQ(speakQuestion(speech, small.path(), QStringLiteral("puppy"), dog), dog);
    EXPECT_EQ(speakQuestion(speech, capital, QStringLiteral("mammoth"), elephant), elephant);

    const auto dogFile = lesson::locateSoundFile(dog, small.folder());
    const auto elephantFile = lesson::locateSoundFile(elephant, small.folder());
    ASSERT_TRUE(dogFile && elephantFile) << dog.toStdString() << ' ' << elephant.toStdString();
    EXPECT_EQ(wordsIn(*dogFile), QStringLiteral("puppy"));
    EXPECT_EQ(wordsIn(*elephantFile), QStringLiteral("mammoth"));
}

// A file in the lesson's own folder that none of its slots names is someone's: never written over.
TEST(SlotFileSpeak, AFileTheLessonDoesNotNameIsKept)
{
    const support::TempLesson lesson(QByteArray(), QStringLiteral("animals.txt"));
    saveQuestion(lesson.path(), QStringLiteral("dog"), QString());
    TextSpeech speech;
    const QString dog = speakQuestion(speech, lesson.path(), QStringLiteral("dog"), QString());
    const QString teachers = lesson.addFile(QStringLiteral("animals/01a.wav"), "the teacher's own");

    const SlotOutcome answer = speakIntoSlot(lesson::posixFileOps(), speech, QString(),
                                             {lesson.path(), 1, 1, QString()}, QStringLiteral("woof"));
    ASSERT_TRUE(answer.name) << answer.message.toStdString();
    EXPECT_EQ(support::contentsOf(teachers), QByteArray("the teacher's own"));
    EXPECT_EQ(wordsIn(*lesson::locateSoundFile(*answer.name, lesson.folder())), QStringLiteral("woof"));
    EXPECT_EQ(wordsIn(*lesson::locateSoundFile(dog, lesson.folder())), QStringLiteral("dog"));
}

TEST(SlotFileWrite, MakesTheFolderAndReplacesWhatWasThere)
{
    const support::TempLesson lesson{QByteArray()};
    const QString path = lesson.folder() + QStringLiteral("/lesson/07.wav");
    ASSERT_EQ(writeSlotFile(lesson::posixFileOps(), path, "first"), 0);
    ASSERT_EQ(writeSlotFile(lesson::posixFileOps(), path, "second"), 0);
    EXPECT_EQ(support::contentsOf(path), QByteArray("second"));
    EXPECT_EQ(QDir(lesson.folder() + QStringLiteral("/lesson")).entryList(QDir::Files),
              QStringList{"07.wav"});
}

// What another writer of the same slot (a second editor, quizlesson speak) or one that stopped
// half-way left beside the sound file, at a name such a writer uses.
struct Leftover {
    const char* name;
    const char* at;                     // in the sound folder; %1 this process's id
    void (*make)(const QByteArray& at); // with outside.wav beside the lesson holding "kept"
};

void PrintTo(const Leftover& leftover, std::ostream* out)
{
    *out << leftover.name;
}

QString leftoverName(const Leftover& leftover)
{
    const QString at = QString::fromLatin1(leftover.at);
    return at.contains(QStringLiteral("%1")) ? at.arg(::getpid()) : at;
}

class SlotFileLeftover : public ::testing::TestWithParam<Leftover> {};

TEST_P(SlotFileLeftover, NeitherStopsNorRedirectsTheWrite)
{
    const support::TempLesson lesson{QByteArray()};
    const QString folder = lesson.folder() + QStringLiteral("/lesson");
    lesson.addFile(QStringLiteral("outside.wav"), "kept");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString leftover = folder + QLatin1Char('/') + leftoverName(GetParam());
    GetParam().make(QFile::encodeName(leftover));
    const QFileInfo before(leftover);

    ASSERT_EQ(writeSlotFile(lesson::posixFileOps(), folder + QStringLiteral("/07.wav"), "sound"), 0);
    EXPECT_EQ(support::contentsOf(folder + QStringLiteral("/07.wav")), QByteArray("sound"));
    EXPECT_EQ(support::contentsOf(lesson.folder() + QStringLiteral("/outside.wav")), QByteArray("kept"));
    const QFileInfo after(leftover);
    EXPECT_EQ(after.isSymLink(), before.isSymLink());
    EXPECT_EQ(after.isDir(), before.isDir());
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("07.wav"), leftoverName(GetParam())}));
}

INSTANTIATE_TEST_SUITE_P(
    Editor, SlotFileLeftover,
    ::testing::Values(
        Leftover{"LinkOutOfTheFolder", "07.wav.part",
                 [](const QByteArray& at) { ASSERT_EQ(::symlink("../outside.wav", at.constData()), 0); }},
        Leftover{"Folder", "07.wav.part",
                 [](const QByteArray& at) { ASSERT_EQ(::mkdir(at.constData(), 0755), 0); }},
        Leftover{"ReadOnlyFile", "07.wav.part",
                 [](const QByteArray& at) {
                     QFile file(QFile::decodeName(at));
                     ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                     file.write("half");
                     file.close();
                     ASSERT_EQ(::chmod(at.constData(), 0444), 0);
                 }},
        Leftover{"LinkAtTheFirstNewName", "07.wav.new-%1-0",
                 [](const QByteArray& at) { ASSERT_EQ(::symlink("../outside.wav", at.constData()), 0); }}),
    support::RowName());

TEST(SlotFileWrite, AFailedWriteLeavesNothingBehind)
{
    const support::TempLesson lesson{QByteArray()};
    const QString folder = lesson.folder() + QStringLiteral("/lesson");
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/07.wav/inside")));
    EXPECT_NE(writeSlotFile(lesson::posixFileOps(), folder + QStringLiteral("/07.wav"), "sound"), 0);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("07.wav")});
}

TEST(SlotFileWrite, AFileWhereTheFolderGoesIsAnError)
{
    const support::TempLesson lesson{QByteArray()};
    lesson.addFile(QStringLiteral("lesson"), "not a folder");
    EXPECT_EQ(
        writeSlotFile(lesson::posixFileOps(), lesson.folder() + QStringLiteral("/lesson/07.wav"), "sound"),
        ENOTDIR);
    EXPECT_EQ(support::contentsOf(lesson.folder() + QStringLiteral("/lesson")), QByteArray("not a folder"));
}

// The Speak and Record buttons write through the editor's calls: a device that fails there is
// said with the file's name and the reason, and leaves no sound and no new file behind.
struct SlotFault {
    const char* name;
    bool recorded; // Record, else Speak
    support::FailingFileOps::Call call;
    int nth; // the sound folder's mark is written before the sound
    int error;
};

void PrintTo(const SlotFault& fault, std::ostream* out)
{
    *out << fault.name;
}

class SlotFileFault : public ::testing::TestWithParam<SlotFault> {};

TEST_P(SlotFileFault, IsSaidAndLeavesNoSound)
{
    const SlotFault& c = GetParam();
    const support::TempLesson lesson(QByteArray(), QStringLiteral("animals.txt"));
    saveQuestion(lesson.path(), QStringLiteral("dog"), QString());
    support::FailingFileOps ops;
    ops.failNth(c.call, c.nth, c.error);
    TextSpeech speech;
    const SlotPlace place{lesson.path(), 1, 0, QString()};
    const SlotOutcome outcome = c.recorded
                                    ? saveIntoSlot(ops, place, speech::Samples(100, 1000), 22050)
                                    : speakIntoSlot(ops, speech, QString(), place, QStringLiteral("dog"));

    EXPECT_GE(ops.calls(c.call), c.nth);
    EXPECT_FALSE(outcome.name);
    const QString folder = lesson.folder() + QStringLiteral("/animals");
    EXPECT_EQ(outcome.message,
              texts::soundNotSaved(folder + QStringLiteral("/01.wav"), ::lesson::errorText(c.error)));
    QStringList left =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    left.removeAll(QStringLiteral(".lesson"));
    EXPECT_EQ(left, QStringList());
}

using Call = support::FailingFileOps::Call;
INSTANTIATE_TEST_SUITE_P(Writes, SlotFileFault,
                         ::testing::Values(SlotFault{"SpeakFolderNotMade", false, Call::Mkdir, 1, EACCES},
                                           SlotFault{"SpeakDeviceFull", false, Call::Pwrite, 2, ENOSPC},
                                           SlotFault{"SpeakNotRenamed", false, Call::Rename, 2, EIO},
                                           SlotFault{"RecordFolderNotMade", true, Call::Mkdir, 1, EACCES},
                                           SlotFault{"RecordDeviceFull", true, Call::Pwrite, 2, ENOSPC},
                                           SlotFault{"RecordNotRenamed", true, Call::Rename, 2, EIO}),
                         support::RowName());

} // namespace
