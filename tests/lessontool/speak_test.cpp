#include "common/filename.h"
#include "common/soundfilelookup.h"
#include "common/soundfolder.h"
#include "lessontool/quizlesson.h"
#include "lessontool/speaklesson.h"
#include "sound/wavfile.h"
#include "tests/lessontool/runquizlesson.h"
#include "tests/support/failingfileops.h"
#include "tests/support/lessonbuilder.h"
#include "tests/support/rownames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <functional>
#include <string>
#include <unistd.h>

using namespace lessontool;
using lesson::LessonRecord;

namespace {

support::LessonBuilder spellingLesson()
{
    support::LessonBuilder builder;
    builder.header(QStringLiteral("Spelling"), QStringLiteral("20"), QString(), QString(),
                   QStringLiteral("3"));
    builder.question(QStringLiteral("Needed"), QStringLiteral("necessary"), QStringLiteral("neccessary"),
                     QStringLiteral("necesary"), QStringLiteral("neccesary"), QStringLiteral("1"));
    builder.question(QStringLiteral("To get"), QStringLiteral("receive"), QStringLiteral("recieve"),
                     QStringLiteral("receeve"), QStringLiteral("resieve"), QStringLiteral("2"));
    builder.question(QStringLiteral("Not today"), QStringLiteral("tomorrow"), QStringLiteral("tommorow"),
                     QStringLiteral("tomorow"), QStringLiteral("tommorrow"), QStringLiteral("3"));
    return builder;
}

LessonRecord recordOf(const QByteArray& bytes, int n)
{
    LessonRecord::Bytes raw;
    std::copy_n(bytes.constData() + qsizetype(n - 1) * lesson::kRecordLength, lesson::kRecordLength,
                raw.begin());
    return LessonRecord::fromBytes(raw);
}

// What a kept sound must be: a PCM WAV file the runner's sound layer opens, not silence.
void expectSpokenWord(const QString& path)
{
    const QByteArray wav = support::contentsOf(path);
    ASSERT_GT(wav.size(), 44) << path.toStdString();
    EXPECT_EQ(wav.left(4), "RIFF");
    EXPECT_EQ(wav.mid(8, 4), "WAVE");
    EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 20), 1u) << "PCM";
    double sum = 0;
    const qsizetype samples = (wav.size() - 44) / 2;
    for (qsizetype k = 0; k < samples; ++k) {
        const double s = qFromLittleEndian<qint16>(wav.constData() + 44 + 2 * k);
        sum += s * s;
    }
    EXPECT_GT(std::sqrt(sum / double(samples)), 500) << path.toStdString() << " is silence";
    const auto opened = sound::WavFile::open(path);
    ASSERT_TRUE(opened) << path.toStdString();
    EXPECT_EQ(opened->info().channels, 1);
}

TEST(Speak, NamesAFileInEveryQuestionsSoundSlotThatTheRunnerFinds)
{
    const support::TempLesson lesson = spellingLesson().write(QStringLiteral("Spelling week 12.txt"));
    const Outcome run = quizlesson(
        {QStringLiteral("speak"), lesson.path(), QStringLiteral("--say"), QStringLiteral("answer")});
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    const QByteArray bytes = lesson.contents();
    for (int k = 2; k <= 4; ++k) {
        const QString slot = recordOf(bytes, k).text(lesson::QuestionSound);
        EXPECT_LE(slot.size(), lesson::kTextSlotWidth) << slot.toStdString();
        const auto found = lesson::locateSoundFile(slot, lesson.folder());
        ASSERT_TRUE(found) << slot.toStdString() << " is not found by the runner";
        expectSpokenWord(*found);
    }
    const Outcome check = quizlesson({QStringLiteral("check"), QStringLiteral("--strict"), lesson.path()});
    EXPECT_EQ(check.status, kExitOk) << check.out.toStdString();
}

TEST(Speak, KeepsASlotThatNamesAFileUnlessForced)
{
    support::LessonBuilder builder;
    builder.header(QStringLiteral("Words"), QStringLiteral("20"), QString(), QString(), QStringLiteral("2"));
    builder.question(QStringLiteral("dog"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                     QStringLiteral("d"), QStringLiteral("1"), QStringLiteral("MINE.WAV"));
    builder.question(QStringLiteral("cat"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                     QStringLiteral("d"), QStringLiteral("2"), QStringLiteral("GONE.WAV"));
    const support::TempLesson lesson = builder.write();
    const QString mine = lesson.addFile(QStringLiteral("mine.wav"), QByteArray("my own recording"));

    ASSERT_EQ(quizlesson({QStringLiteral("speak"), lesson.path()}).status, kExitOk);
    EXPECT_EQ(recordOf(lesson.contents(), 2).text(lesson::QuestionSound), QStringLiteral("MINE.WAV"));
    EXPECT_EQ(recordOf(lesson.contents(), 3).text(lesson::QuestionSound), QStringLiteral("LESSON\\02.WAV"))
        << "a slot naming no file is spoken";
    EXPECT_EQ(support::contentsOf(mine), "my own recording");

    ASSERT_EQ(quizlesson({QStringLiteral("speak"), lesson.path(), QStringLiteral("--force")}).status,
              kExitOk);
    EXPECT_EQ(recordOf(lesson.contents(), 2).text(lesson::QuestionSound), QStringLiteral("LESSON\\01.WAV"));
    expectSpokenWord(lesson.folder() + QStringLiteral("/lesson/01.wav"));
}

// The editor keeps a record past the header's count until it is saved again; speak rewrites the
// file, and must keep it and the lesson's permissions.
TEST(Speak, KeepsWhatLiesPastTheQuestionsAndThePermissions)
{
    support::LessonBuilder builder = spellingLesson();
    builder.question(QStringLiteral("Left over"), QStringLiteral("a"), QStringLiteral("b"),
                     QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("4"));
    const support::TempLesson lesson = builder.write();
    ASSERT_TRUE(
        QFile::setPermissions(lesson.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QByteArray before = lesson.contents();
    ASSERT_EQ(quizlesson({QStringLiteral("speak"), lesson.path()}).status, kExitOk);
    const QByteArray after = lesson.contents();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.right(lesson::kRecordLength), before.right(lesson::kRecordLength));
    EXPECT_EQ(after.left(lesson::kRecordLength), before.left(lesson::kRecordLength));
    EXPECT_EQ(QFile::permissions(lesson.path()),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadUser | QFile::WriteUser);
}

// The lesson written is the one the link leads to; the link stays a link.
TEST(Speak, KeepsALinkToTheLessonALink)
{
    const support::TempLesson lesson = spellingLesson().write();
    const QString link = lesson.folder() + QStringLiteral("/link.txt");
    ASSERT_TRUE(QFile::link(QStringLiteral("lesson.txt"), link));
    ASSERT_EQ(quizlesson({QStringLiteral("speak"), link}).status, kExitOk);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_FALSE(recordOf(lesson.contents(), 2).text(lesson::QuestionSound).isEmpty());
}

// A sound file in place whose folder could not be flushed: the lesson names it, and the teacher is
// told that a power cut may yet lose it.
TEST(Speak, SaysASoundFolderThatWasNotFlushed)
{
    const support::TempLesson lesson = spellingLesson().write();
    support::FailingFileOps ops;
    // The first sound file's folder: the sound folder's mark and the file itself are flushed first.
    ops.failNth(support::FailingFileOps::Call::Fsync, 4, EIO);
    const Outcome run = quizlesson(ops, {QStringLiteral("speak"), lesson.path()});
    EXPECT_EQ(run.status, kExitNotDurable);
    EXPECT_TRUE(run.err.contains(QStringLiteral("01.wav was written, but may not survive a power cut")))
        << run.err.toStdString();
    EXPECT_FALSE(recordOf(lesson.contents(), 2).text(lesson::QuestionSound).isEmpty());
}

TEST(Speak, TwoLessonsInOneFolderKeepTheirOwnSounds)
{
    const support::TempLesson week12 = spellingLesson().write(QStringLiteral("Spelling week 12.txt"));
    const QString week13 = week12.addFile(QStringLiteral("Spelling week 13.txt"), spellingLesson().bytes());
    ASSERT_EQ(quizlesson({QStringLiteral("speak"), week12.path()}).status, kExitOk);
    ASSERT_EQ(quizlesson({QStringLiteral("speak"), week13, QStringLiteral("--say"), QStringLiteral("answer")})
                  .status,
              kExitOk);
    const QString first = recordOf(week12.contents(), 2).text(lesson::QuestionSound);
    const QString second = recordOf(support::contentsOf(week13), 2).text(lesson::QuestionSound);
    EXPECT_NE(*lesson::locateSoundFile(first, week12.folder()),
              *lesson::locateSoundFile(second, week12.folder()));
}

// animals.txt and Animals.txt, spoken one after the other: the second leaves the first's sounds as
// they were, and a file of the first's folder that it no longer names is never written over.
TEST(Speak, LessonsNamedInAnotherCaseAndFilesNamedByNoSlotKeepTheirSounds)
{
    const support::TempLesson small = spellingLesson().write(QStringLiteral("animals.txt"));
    const QString capital = small.addFile(QStringLiteral("Animals.txt"), spellingLesson().bytes());
    ASSERT_EQ(quizlesson({QStringLiteral("speak"), small.path()}).status, kExitOk);
    const QString smallSound =
        *lesson::locateSoundFile(recordOf(small.contents(), 2).text(lesson::QuestionSound), small.folder());
    const QByteArray spoken = support::contentsOf(smallSound);
    ASSERT_EQ(
        quizlesson({QStringLiteral("speak"), capital, QStringLiteral("--say"), QStringLiteral("answer")})
            .status,
        kExitOk);
    const QString capitalSound = *lesson::locateSoundFile(
        recordOf(support::contentsOf(capital), 2).text(lesson::QuestionSound), small.folder());
    EXPECT_NE(QFileInfo(capitalSound).path(), QFileInfo(smallSound).path());
    EXPECT_EQ(support::contentsOf(smallSound), spoken);
    EXPECT_NE(support::contentsOf(capitalSound), spoken);

    // The second question's slot emptied: its old file is no longer the lesson's to replace.
    QByteArray bytes = small.contents();
    LessonRecord second = recordOf(bytes, 3);
    const QString oldSound = *lesson::locateSoundFile(second.text(lesson::QuestionSound), small.folder());
    second.setText(lesson::QuestionSound, QString());
    bytes.replace(2 * lesson::kRecordLength, lesson::kRecordLength,
                  QByteArray(second.bytes().data(), lesson::kRecordLength));
    small.addFile(QStringLiteral("animals.txt"), bytes);
    small.addFile(QStringLiteral("animals/02.wav"), "the teacher's own");
    ASSERT_EQ(quizlesson({QStringLiteral("speak"), small.path()}).status, kExitOk);
    EXPECT_EQ(support::contentsOf(oldSound), QByteArray("the teacher's own"));
    const QString newName = recordOf(small.contents(), 3).text(lesson::QuestionSound);
    EXPECT_EQ(newName, QStringLiteral("ANIMALS\\A0.WAV"));
    expectSpokenWord(*lesson::locateSoundFile(newName, small.folder()));
}

struct NameCase {
    const char* name;
    const char* lesson;
    const char* slot; // for question 7
};

void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << c.name;
}

class SoundSlotName : public ::testing::TestWithParam<NameCase> {};

TEST_P(SoundSlotName, FitsTheSlot)
{
    const QString slot = lesson::soundSlotName(lesson::soundFolderName(QString::fromUtf8(GetParam().lesson)),
                                               lesson::soundFileStem(7, 0));
    EXPECT_EQ(slot, QString::fromUtf8(GetParam().slot));
    EXPECT_LE(slot.size(), lesson::kTextSlotWidth);
}

INSTANTIATE_TEST_SUITE_P(
    Speak, SoundSlotName,
    ::testing::Values(NameCase{"Plain", "lessons/spelling.txt", "SPELLING\\07.WAV"},
                      NameCase{"ThirteenLetters", "abcdefghijklm.txt", "ABCDEFGHIJKLM\\07.WAV"},
                      NameCase{"FourteenLetters", "abcdefghijklmn.txt", "ABCDEFGH~34F2\\07.WAV"},
                      NameCase{"Spaces", "Spelling week 12.txt", "SPELLING~5080\\07.WAV"},
                      NameCase{"OnlyAccents", "\u00E9t\u00E9", "T~8817\\07.WAV"}),
    support::RowName());

// What is wrong, and what it does to the lesson's folder before speak runs.
struct FailureCase {
    const char* name;
    QStringList options;
    std::function<void(const support::TempLesson&)> prepare;
    const char* message;
};

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.name;
}

class SpeakFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(SpeakFailure, SaysWhyAndLeavesTheLessonAsItWas)
{
    const support::TempLesson lesson = spellingLesson().write();
    GetParam().prepare(lesson);
    const QByteArray before = lesson.contents();
    const Outcome run = quizlesson(QStringList{QStringLiteral("speak"), lesson.path()} + GetParam().options);
    EXPECT_EQ(run.status, kExitRefused);
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(GetParam().message))) << run.err.toStdString();
    EXPECT_EQ(lesson.contents(), before);
    EXPECT_TRUE(QDir(lesson.folder() + QStringLiteral("/lesson")).entryList(QDir::Files).isEmpty())
        << "no sound file that the lesson does not name";
}

void nothing(const support::TempLesson&) {}

void overwrite(const support::TempLesson& lesson, int record, int slot, const QString& text)
{
    QByteArray bytes = lesson.contents();
    LessonRecord changed = recordOf(bytes, record);
    changed.setText(slot, text);
    bytes.replace(qsizetype(record - 1) * lesson::kRecordLength, lesson::kRecordLength,
                  QByteArray(changed.bytes().data(), lesson::kRecordLength));
    lesson.addFile(QStringLiteral("lesson.txt"), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Speak, SpeakFailure,
    ::testing::Values(
        FailureCase{"UnknownVoice",
                    {QStringLiteral("--voice"), QStringLiteral("no-such-voice")},
                    nothing,
                    "there is no voice no-such-voice"},
        FailureCase{"AnAnswerWithNothingToSay",
                    {QStringLiteral("--say"), QStringLiteral("answer")},
                    [](const support::TempLesson& l) { overwrite(l, 3, lesson::CorrectAnswer, QString()); },
                    "lesson.txt:3:Correct Ans.: has nothing to speak"},
        FailureCase{"FolderCannotBeMade",
                    {},
                    [](const support::TempLesson& l) { l.addFile(QStringLiteral("lesson"), "a file"); },
                    "cannot be made: "},
        // Replaced, it would be parted from its other name.
        FailureCase{"AHardLinkedLesson",
                    {},
                    [](const support::TempLesson& l) {
                        ASSERT_EQ(
                            ::link(lesson::pathBytes(l.path()).constData(),
                                   lesson::pathBytes(l.folder() + QStringLiteral("/other.txt")).constData()),
                            0);
                    },
                    "lesson.txt: cannot be written: The file has other names (hard links)"},
        FailureCase{"ALessonTheRunnerRefuses",
                    {},
                    [](const support::TempLesson& l) {
                        overwrite(l, 1, lesson::TotalQuestions, QStringLiteral("9"));
                    },
                    "the file holds only 3 question records"}),
    support::RowName());

struct UsageCase {
    const char* name;
    QStringList arguments;
};

void PrintTo(const UsageCase& c, std::ostream* out)
{
    *out << c.name;
}

class SpeakUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(SpeakUsage, IsAUsageError)
{
    EXPECT_EQ(quizlesson(GetParam().arguments).status, kExitUsage);
}

INSTANTIATE_TEST_SUITE_P(Speak, SpeakUsage,
                         ::testing::Values(UsageCase{"NoLesson", {QStringLiteral("speak")}},
                                           UsageCase{"SayWhat",
                                                     {QStringLiteral("speak"), QStringLiteral("l.txt"),
                                                      QStringLiteral("--say"), QStringLiteral("wrong")}},
                                           UsageCase{"RateTooFast",
                                                     {QStringLiteral("speak"), QStringLiteral("l.txt"),
                                                      QStringLiteral("--rate"), QStringLiteral("451")}},
                                           UsageCase{"RateNotANumber",
                                                     {QStringLiteral("speak"), QStringLiteral("l.txt"),
                                                      QStringLiteral("--rate"), QStringLiteral("fast")}},
                                           UsageCase{"VoicesTakesNoArgument",
                                                     {QStringLiteral("voices"), QStringLiteral("en")}}),
                         support::RowName());

TEST(Voices, ListsIdentifierLanguageAndName)
{
    const Outcome run = quizlesson({QStringLiteral("voices")});
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("gmw/en\ten-gb\t"))) << run.out.toStdString();
}

} // namespace
