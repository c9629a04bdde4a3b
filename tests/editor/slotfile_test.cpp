#include "editor/slotfile.h"

#include "tests/support/lessonbuilder.h"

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
    const char* expectedFile; // from the lesson's folder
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
    for (const char* file : c.files) {
        QDir(lesson.folder()).mkpath(QFileInfo(QString::fromUtf8(file)).path());
        lesson.addFile(QString::fromUtf8(file), QByteArray(100, 'w'));
    }
    const std::optional<SlotFile> chosen =
        slotFile(lesson.path(), c.question, c.slot, QString::fromUtf8(c.slotText));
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
                 "spelling/a0.wav"},
        NameCase{"TakenInAnotherCase",
                 "spelling.txt",
                 7,
                 1,
                 "",
                 {"spelling/07A.WAV", "spelling/a0.wav"},
                 "SPELLING\\A1.WAV",
                 "spelling/a1.wav"},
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
    [](const auto& info) { return std::string(info.param.name); });

TEST(SlotFileWrite, MakesTheFolderAndReplacesWhatWasThere)
{
    const support::TempLesson lesson{QByteArray()};
    const QString path = lesson.folder() + QStringLiteral("/lesson/07.wav");
    ASSERT_EQ(writeSlotFile(path, "first"), 0);
    ASSERT_EQ(writeSlotFile(path, "second"), 0);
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

    ASSERT_EQ(writeSlotFile(folder + QStringLiteral("/07.wav"), "sound"), 0);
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
    [](const auto& info) { return std::string(info.param.name); });

TEST(SlotFileWrite, AFailedWriteLeavesNothingBehind)
{
    const support::TempLesson lesson{QByteArray()};
    const QString folder = lesson.folder() + QStringLiteral("/lesson");
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/07.wav/inside")));
    EXPECT_NE(writeSlotFile(folder + QStringLiteral("/07.wav"), "sound"), 0);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("07.wav")});
}

TEST(SlotFileWrite, AFileWhereTheFolderGoesIsAnError)
{
    const support::TempLesson lesson{QByteArray()};
    lesson.addFile(QStringLiteral("lesson"), "not a folder");
    EXPECT_EQ(writeSlotFile(lesson.folder() + QStringLiteral("/lesson/07.wav"), "sound"), ENOTDIR);
    EXPECT_EQ(support::contentsOf(lesson.folder() + QStringLiteral("/lesson")), QByteArray("not a folder"));
}

} // namespace
