#include "editor/fileerrors.h"
#include "editor/opendatafile.h"
#include "tests/editor/faultyfilesystem.h"
#include "tests/support/lessonbuilder.h"
#include "tests/support/scriptedprompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>

using editor::MissingFile;
using editor::OpenDataFile;
using Call = FaultyFileSystem::Call;

namespace {

class OpenDataFileTest : public ::testing::Test {
protected:
    std::optional<lesson::LessonFile> open(const QString& path, MissingFile missing = MissingFile::AskFirst)
    {
        return OpenDataFile(files, prompts, path, missing);
    }
    QString missing() const { return lesson.folder() + QStringLiteral("/new.txt"); }

    support::TempLesson lesson{QByteArray(404, ' ')};
    support::ScriptedPrompts prompts;
    FaultyFileSystem files;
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
        return lesson.path();
    }
};

TEST_P(FileErrorBoxes, ShowTheirMessageAndGiveUp)
{
    const ErrorCase& c = GetParam();
    if (c.injected != 0)
        files.fail(Call::Open, c.injected);
    prompts.answers = {c.buttons == common::Buttons::RetryCancel ? common::Answer::Cancel
                                                                 : common::Answer::Ok};

    EXPECT_FALSE(open(pathFor(c.condition)));
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].text, QString::fromLatin1(c.text));
    EXPECT_EQ(prompts.asked[0].title, QStringLiteral("File Error"));
    EXPECT_EQ(prompts.asked[0].buttons, c.buttons);
    EXPECT_EQ(prompts.asked[0].icon, common::Icon::Warning);
}

INSTANTIATE_TEST_SUITE_P(
    Editor, FileErrorBoxes,
    ::testing::Values(
        ErrorCase{"missing folder", 0, "That path doesn't exist.", common::Buttons::Ok},
        ErrorCase{"folder", 0, "Can't open your file for that type of access.", common::Buttons::Ok},
        ErrorCase{"too long", 0, "That filename is illegal.", common::Buttons::Ok},
        ErrorCase{"empty", 0, "That filename is illegal.", common::Buttons::Ok},
        ErrorCase{"lesson", EIO, "The disk is full.", common::Buttons::Ok},
        ErrorCase{"lesson", ENOSPC, "The disk is full.", common::Buttons::Ok},
        ErrorCase{"lesson", ENXIO, "That device appears to be unavailable.", common::Buttons::RetryCancel},
        ErrorCase{"lesson", ENODEV, "That device appears to be unavailable.", common::Buttons::RetryCancel},
        ErrorCase{"lesson", ENOMEDIUM, "That device appears to be unavailable.",
                  common::Buttons::RetryCancel},
        ErrorCase{"lesson", EBUSY, "The disk is not ready.", common::Buttons::Ok}));

TEST_F(OpenDataFileTest, RetryRepeatsTheFailedActionAsOftenAsTheAuthorAsks)
{
    // The look-up fails first: after Retry it is done again and the missing file is offered.
    files.fail(Call::LookUp, ENOMEDIUM);
    files.fail(Call::Open, ENXIO, 2);
    prompts.answers = {common::Answer::Retry, common::Answer::Ok, common::Answer::Retry,
                       common::Answer::Retry};

    EXPECT_TRUE(open(missing()));
    EXPECT_EQ(files.calls(Call::LookUp), 2);
    EXPECT_EQ(files.calls(Call::Open), 3);
    ASSERT_EQ(prompts.asked.size(), 4u);
    EXPECT_EQ(prompts.asked[1].title, QStringLiteral("Create File?"));
    EXPECT_TRUE(QFile::exists(missing()));
}

TEST_F(OpenDataFileTest, ErrorsWithoutANumberGiveUpInSilence)
{
    for (int error : {EACCES, EROFS, EPERM}) {
        files.fail(Call::Open, error);
        EXPECT_FALSE(open(lesson.path())) << error;
    }
    const QString loop = lesson.folder() + QStringLiteral("/loop.txt");
    ASSERT_TRUE(QFile::link(loop, loop));
    EXPECT_FALSE(open(loop));
    EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(OpenDataFileTest, ASecondEditorOnTheSameLessonIsToldItIsOpen)
{
    FaultyFileSystem otherEditorsFiles;
    std::optional<lesson::LessonFile> first = open(lesson.path());
    ASSERT_TRUE(first);

    support::ScriptedPrompts otherPrompts;
    EXPECT_FALSE(OpenDataFile(otherEditorsFiles, otherPrompts, lesson.path(), MissingFile::AskFirst));
    ASSERT_EQ(otherPrompts.messageTexts(),
              std::vector<QString>{QStringLiteral("That file is already open.")});

    first.reset();
    EXPECT_TRUE(OpenDataFile(otherEditorsFiles, otherPrompts, lesson.path(), MissingFile::AskFirst));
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
