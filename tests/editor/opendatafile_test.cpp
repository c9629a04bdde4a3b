#include "common/filename.h"
#include "editor/fileerrors.h"
#include "editor/opendatafile.h"
#include "editor/texts.h"
#include "tests/support/failingfileops.h"
#include "tests/support/lessonbuilder.h"
#include "tests/support/rownames.h"
#include "tests/support/scriptedprompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

using editor::MissingFile;
using editor::OpenDataFile;
using Op = support::FailingFileOps::Call;

namespace {

class OpenDataFileTest : public ::testing::Test {
protected:
    std::optional<lesson::LessonFile> open(const QString& path, MissingFile missing = MissingFile::AskFirst)
    {
        return OpenDataFile(ops, prompts, path, missing);
    }
    QString missing() const { return lesson.folder() + QStringLiteral("/new.txt"); }

    support::TempLesson lesson{QByteArray(404, ' ')};
    support::ScriptedPrompts prompts;
    support::FailingFileOps ops;
};

TEST_F(OpenDataFileTest, AnExistingFileOpensWithoutAQuestion)
{
    EXPECT_TRUE(open(lesson.path()));
    EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(OpenDataFileTest, AMissingFileIsCreatedEmptyOnlyAfterOk)
{
    prompts.answers = {common::Answer::Cancel};
    EXPECT_FALSE(open(missing()));
    EXPECT_FALSE(QFile::exists(missing()));
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].text, QStringLiteral("The file ") + missing() +
                                         QStringLiteral(" does not exist. Do you want to create it?"));
    EXPECT_EQ(prompts.asked[0].title, QStringLiteral("Create File?"));
    EXPECT_EQ(prompts.asked[0].buttons, common::Buttons::OkCancel);
    EXPECT_EQ(prompts.asked[0].icon, common::Icon::None);

    prompts.answers = {common::Answer::Ok};
    EXPECT_TRUE(open(missing()));
    EXPECT_EQ(QFileInfo(missing()).size(), 0);
}

TEST_F(OpenDataFileTest, WithoutConfirmAMissingFileIsCreatedWithoutAQuestion)
{
    EXPECT_TRUE(open(missing(), MissingFile::Create));
    EXPECT_TRUE(QFile::exists(missing()));
    EXPECT_TRUE(prompts.asked.empty());
}

// What leads to each file-error box: a real condition where a test can make one, otherwise the
// error a device would give.
struct ErrorCase {
    const char* condition;
    int injected; // at the open; 0 for the real condition named
    const char* text;
    common::Buttons buttons;
};

void PrintTo(const ErrorCase& c, std::ostream* out)
{
    *out << c.condition;
    if (c.injected != 0)
        *out << " " << strerrorname_np(c.injected);
}

class FileErrorBoxes : public OpenDataFileTest, public ::testing::WithParamInterface<ErrorCase> {
protected:
    QString pathFor(const char* condition) const
    {
        const QString name = QString::fromLatin1(condition);
        if (name == QLatin1String("missing folder"))
            return lesson.folder() + QStringLiteral("/no/such/lesson.txt");
        if (name == QLatin1String("folder"))
            return lesson.folder();
        if (name == QLatin1String("too long"))
            return lesson.folder() + QLatin1Char('/') + QString(300, QLatin1Char('x'));
        if (name == QLatin1String("empty"))
            return QString();
        if (name == QLatin1String("fifo")) {
            const QString fifo = lesson.folder() + QStringLiteral("/pipe.txt");
            EXPECT_EQ(::mkfifo(lesson::pathBytes(fifo).constData(), 0600), 0);
            return fifo;
        }
        if (name == QLatin1String("device"))
            return QStringLiteral("/dev/zero");
        return lesson.path();
    }
};

TEST_P(FileErrorBoxes, ShowTheirMessageAndGiveUp)
{
    const ErrorCase& c = GetParam();
    if (c.injected != 0)
        ops.failNext(Op::Open, c.injected);
    prompts.answers = {c.buttons == common::Buttons::RetryCancel ? common::Answer::Cancel
                                                                 : common::Answer::Ok};

    EXPECT_FALSE(open(pathFor(c.condition)));
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].text, QString::fromLatin1(c.text));
    EXPECT_EQ(prompts.asked[0].title, QStringLiteral("File Error"));
    EXPECT_EQ(prompts.asked[0].buttons, c.buttons);
    EXPECT_EQ(prompts.asked[0].icon, common::Icon::Warning);
    EXPECT_EQ(ops.calls(Op::Pread), 0) << "refused without reading it";
}

INSTANTIATE_TEST_SUITE_P(
    Editor, FileErrorBoxes,
    ::testing::Values(
        ErrorCase{"missing folder", 0, "That path doesn't exist.", common::Buttons::Ok},
        ErrorCase{"folder", 0, "Can't open your file for that type of access.", common::Buttons::Ok},
        ErrorCase{"too long", 0, "That filename is illegal.", common::Buttons::Ok},
        ErrorCase{"empty", 0, "That filename is illegal.", common::Buttons::Ok},
        // Something that is not a file: never read, nor waited on.
        ErrorCase{"fifo", 0, "That filename is illegal.", common::Buttons::Ok},
        ErrorCase{"device", 0, "That filename is illegal.", common::Buttons::Ok},
        ErrorCase{"lesson", EIO, "The disk could not be read or written.", common::Buttons::Ok},
        ErrorCase{"lesson", ENOSPC, "The disk is full.", common::Buttons::Ok},
        ErrorCase{"lesson", EDQUOT, "The disk is full.", common::Buttons::Ok},
        ErrorCase{"lesson", ENXIO, "That device appears to be unavailable.", common::Buttons::RetryCancel},
        ErrorCase{"lesson", ENODEV, "That device appears to be unavailable.", common::Buttons::RetryCancel},
        ErrorCase{"lesson", ENOMEDIUM, "That device appears to be unavailable.",
                  common::Buttons::RetryCancel},
        ErrorCase{"lesson", EBUSY, "The disk is not ready.", common::Buttons::Ok}),
    [](const auto& info) {
        std::string name = info.param.condition;
        std::replace(name.begin(), name.end(), ' ', '_');
        return info.param.injected == 0 ? name : name + "_" + strerrorname_np(info.param.injected);
    });

TEST_F(OpenDataFileTest, RetryRepeatsTheFailedActionAsOftenAsTheAuthorAsks)
{
    // The look-up fails first: after Retry it is done again and the missing file is offered.
    ops.failNext(Op::Stat, ENOMEDIUM);
    ops.failNext(Op::Open, ENXIO, 2);
    prompts.answers = {common::Answer::Retry, common::Answer::Ok, common::Answer::Retry,
                       common::Answer::Retry};

    EXPECT_TRUE(open(missing()));
    EXPECT_EQ(ops.calls(Op::Stat), 3) << "the name twice, then its folder";
    EXPECT_EQ(ops.calls(Op::Open), 3);
    ASSERT_EQ(prompts.asked.size(), 4u);
    EXPECT_EQ(prompts.asked[1].title, QStringLiteral("Create File?"));
    EXPECT_TRUE(QFile::exists(missing()));
}

// A place where the lesson cannot be written says why, in a box of its own, then gives up.
struct UnwritablePlace {
    const char* name;
    int injected;
    bool exists;
    QString reason;
};

class UnwritableLesson : public OpenDataFileTest, public ::testing::WithParamInterface<UnwritablePlace> {};

TEST_P(UnwritableLesson, SaysWhyAndGivesUp)
{
    const UnwritablePlace& c = GetParam();
    ops.failNext(Op::Open, c.injected);
    prompts.answers = {common::Answer::Ok, common::Answer::Ok};
    EXPECT_FALSE(open(c.exists ? lesson.path() : missing()));

    ASSERT_FALSE(prompts.asked.empty());
    EXPECT_EQ(prompts.asked.back().text, c.reason);
    EXPECT_EQ(prompts.asked.back().title, QStringLiteral("Lesson Cannot Be Written"));
    EXPECT_EQ(prompts.asked.back().buttons, common::Buttons::Ok);
    EXPECT_EQ(prompts.asked.size(), c.exists ? 1u : 2u) << "after Create File? for a new lesson";
    EXPECT_EQ(lesson.contents(), QByteArray(404, ' '));
}

INSTANTIATE_TEST_SUITE_P(
    Editor, UnwritableLesson,
    ::testing::Values(
        UnwritablePlace{"ReadOnlyDisk", EROFS, true, editor::texts::readOnlyFileSystem()},
        UnwritablePlace{"ReadOnlyDiskNewLesson", EROFS, false, editor::texts::readOnlyFileSystem()},
        UnwritablePlace{"ReadOnlyFile", EACCES, true, editor::texts::noPermissionToWrite()},
        UnwritablePlace{"ImmutableFile", EPERM, true, editor::texts::noPermissionToWrite()},
        UnwritablePlace{"ReadOnlyFolder", EACCES, false, editor::texts::noPermissionToCreate()}),
    support::RowName());

// Permission bits do not stop root, so this one only runs as another user.
TEST_F(OpenDataFileTest, AReadOnlyFolderSaysSoForANewLesson)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes whatever the permission bits say";
    ASSERT_EQ(::chmod(lesson::pathBytes(lesson.folder()).constData(), 0500), 0);
    prompts.answers = {common::Answer::Ok, common::Answer::Ok};
    EXPECT_FALSE(open(missing()));
    ::chmod(lesson::pathBytes(lesson.folder()).constData(), 0700);
    EXPECT_EQ(prompts.messageTexts().back(), editor::texts::noPermissionToCreate());
    EXPECT_FALSE(QFile::exists(missing()));
}

TEST_F(OpenDataFileTest, OtherErrorsWithoutANumberGiveUpInSilence)
{
    const QString loop = lesson.folder() + QStringLiteral("/loop.txt");
    ASSERT_TRUE(QFile::link(loop, loop));
    EXPECT_FALSE(open(loop));
    EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(OpenDataFileTest, ASecondEditorOnTheSameLessonIsToldItIsOpen)
{
    support::FailingFileOps otherEditorsOps;
    std::optional<lesson::LessonFile> first = open(lesson.path());
    ASSERT_TRUE(first);

    support::ScriptedPrompts otherPrompts;
    EXPECT_FALSE(OpenDataFile(otherEditorsOps, otherPrompts, lesson.path(), MissingFile::AskFirst));
    ASSERT_EQ(otherPrompts.messageTexts(),
              std::vector<QString>{QStringLiteral("That file is already open.")});

    first.reset();
    EXPECT_TRUE(OpenDataFile(otherEditorsOps, otherPrompts, lesson.path(), MissingFile::AskFirst));
}

TEST(ReportFileError, TurnsTheAnswerIntoWhatTheCallerDoesNext)
{
    using editor::FileErrorChoice;
    const std::pair<common::Answer, FileErrorChoice> answers[] = {
        {common::Answer::Retry, FileErrorChoice::Retry},
        {common::Answer::Ignore, FileErrorChoice::Ignore},
        {common::Answer::Ok, FileErrorChoice::GiveUp},
        {common::Answer::Cancel, FileErrorChoice::GiveUp},
        {common::Answer::Abort, FileErrorChoice::GiveUp},
        {common::Answer::Yes, FileErrorChoice::NotRecognised},
    };
    for (const auto& [answer, choice] : answers) {
        SCOPED_TRACE(::testing::Message() << "answer " << int(answer));
        support::ScriptedPrompts prompts;
        prompts.answers = {answer};
        EXPECT_EQ(editor::ReportFileError(prompts, 68), choice);
    }

    support::ScriptedPrompts prompts;
    EXPECT_EQ(editor::ReportFileError(prompts, 53), FileErrorChoice::NotRecognised);
    EXPECT_TRUE(prompts.asked.empty());
    editor::ReportFileError(prompts, 62);
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].text,
              QStringLiteral("This file has a nonstandard end-of-file marker,or an attempt was "
                             "made to read beyond the end-of-file marker."));
}

} // namespace
