#include "editorwindowtest.h"

#include <QFile>

#include <cerrno>

using Call = FaultyFileSystem::Call;
using namespace lesson;

namespace {

class Faults : public EditorWindowTest {
protected:
    std::vector<QString> questions() const
    {
        std::vector<QString> texts;
        const QByteArray file = lesson.contents();
        for (int r = 2; r * 202 <= file.size(); ++r)
            texts.push_back(recordOf(file, r).text(Question));
        return texts;
    }

    TempLesson lesson = colourLesson("", "").write();
    const QByteArray before = lesson.contents();
};

struct WriteFault {
    int error;
    const char* message;
};

class FailedRecordWrite : public Faults, public ::testing::WithParamInterface<WriteFault> {};

TEST_P(FailedRecordWrite, KeepsTheAuthorOnTheRecordWithAllThatWasTyped)
{
    startWith(lesson.path());
    click("NextRecord");
    type(0, QStringLiteral("Ocean"));
    files.fail(Call::Write, GetParam().error);
    click("NextRecord");

    ASSERT_EQ(prompts.messageTexts(), std::vector<QString>{QString::fromLatin1(GetParam().message)});
    EXPECT_EQ(prompts.asked.back().title, QStringLiteral("File Error"));
    EXPECT_EQ(state().RecordNumber, 2);
    EXPECT_EQ(box(0), QStringLiteral("Ocean"));
    EXPECT_EQ(lesson.contents(), before);

    click("NextRecord");
    EXPECT_EQ(questions()[0], QStringLiteral("Ocean"));
    EXPECT_EQ(state().RecordNumber, 3);
}

INSTANTIATE_TEST_SUITE_P(Editor, FailedRecordWrite,
                         ::testing::Values(WriteFault{ENOSPC, "The disk is full."},
                                           WriteFault{EIO, "The disk is full."},
                                           WriteFault{EROFS, "Read-only file system"}));

TEST_F(Faults, AnAddThatCannotAppendStaysOnTheRecordShown)
{
    startWith(lesson.path());
    type(0, QStringLiteral("Shapes"));
    files.fail(Call::Write, ENOSPC, 1, 1);
    click("AddRecord");

    EXPECT_EQ(recordOf(lesson.contents(), 1).text(Title), QStringLiteral("Shapes"));
    EXPECT_EQ(lesson.contents().size(), before.size());
    EXPECT_EQ(state().RecordsInFile, 5);
    EXPECT_EQ(state().RecordNumber, 1);
    EXPECT_EQ(box(0), QStringLiteral("Shapes"));
}

TEST_F(Faults, AnExitThatCannotSaveKeepsTheWindowOpen)
{
    startWith(lesson.path());
    type(0, QStringLiteral("Shapes"));
    files.fail(Call::Write, ENOSPC);
    click("ExitButton");
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(box(0), QStringLiteral("Shapes"));

    click("ExitButton");
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(recordOf(lesson.contents(), 1).text(Title), QStringLiteral("Shapes"));
}

// The lesson cannot be copied, so the records move down in place, and the device fails after two
// of them.
TEST_F(Faults, ADeleteThatFailsHalfwayLosesNoOtherRecord)
{
    startWith(lesson.path());
    click("NextRecord");
    files.fail(Call::CreateReplacement, ENOSPC);
    files.fail(Call::CopyRecords, ENOSPC, 1, 2);
    click("DeleteRecord");

    EXPECT_EQ(prompts.messageTexts(), std::vector<QString>{QStringLiteral("The disk is full.")});
    EXPECT_EQ(questions(), (std::vector<QString>{"Grass", "Snow", "Snow", "Coal"}));
    EXPECT_EQ(state().RecordsInFile, 5);
    EXPECT_EQ(box(0), QStringLiteral("Grass"));
}

TEST_F(Faults, ARetriedDeleteGoesOnWhereItStopped)
{
    startWith(lesson.path());
    click("NextRecord");
    files.fail(Call::CreateReplacement, ENOSPC);
    files.fail(Call::CopyRecords, ENXIO, 1, 2);
    prompts.answers = {Answer::Retry};
    click("DeleteRecord");

    EXPECT_EQ(questions(), (std::vector<QString>{"Grass", "Snow", "Coal"}));
    EXPECT_EQ(state().RecordsInFile, 4);
    EXPECT_EQ(box(0), QStringLiteral("Grass"));
    EXPECT_FALSE(QFile::exists(lesson.folder() + QStringLiteral("/~~Tmp~~.Tmp")));
}

} // namespace
