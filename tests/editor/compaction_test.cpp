#include "compaction.h"
#include "faultyfilesystem.h"
#include "lessonbuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

using Call = FaultyFileSystem::Call;
using lesson::LessonFile;

namespace {

// A lesson of three records and a part of a fourth, open and locked as the editor holds it.
class Compaction : public ::testing::Test {
protected:
    void SetUp() override
    {
        int error = 0;
        handle = files.open(path(), error);
        ASSERT_TRUE(handle);
        ASSERT_EQ(files.lock(*handle), 0);
    }
    virtual QString path() const { return lesson.path(); }
    QByteArray records() const { return contents.left(3 * 202); }
    QString temporary() const { return lesson.folder() + QStringLiteral("/~~Tmp~~.Tmp"); }
    bool lockedAgainstAnotherEditor() const
    {
        FaultyFileSystem other;
        int error = 0;
        std::optional<LessonFile> second = other.open(path(), error);
        return second && other.lock(*second) == EWOULDBLOCK;
    }

    QByteArray contents = LessonBuilder()
                              .header("Colours", "12", "", "", "2")
                              .question("Sky", "blue", "red", "green", "grey", "1")
                              .question("Grass", "green", "blue", "black", "white", "2")
                              .bytes() +
                          QByteArray(100, 'z');
    TempLesson lesson{contents};
    FaultyFileSystem files;
    std::optional<LessonFile> handle;
};

TEST_F(Compaction, ReplacesTheLessonByItsRecordsAndKeepsItLocked)
{
    ASSERT_EQ(::chmod(QFile::encodeName(lesson.path()).constData(), 0640), 0);
    EXPECT_EQ(editor::compactLesson(files, *handle, lesson.path(), 3), 0);
    EXPECT_EQ(lesson.contents(), records());
    EXPECT_FALSE(QFileInfo::exists(temporary()));
    EXPECT_EQ(QFileInfo(lesson.path()).permissions(),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
    EXPECT_TRUE(lockedAgainstAnotherEditor());

    lesson::LessonRecord third;
    EXPECT_EQ(files.read(*handle, 3, third), 0) << "the handle is the new file's";
    EXPECT_EQ(third.text(lesson::Question), QStringLiteral("Grass"));
}

TEST_F(Compaction, NeverWritesThroughALinkPlantedAtTheTemporaryName)
{
    const QString precious = lesson.addFile(QStringLiteral("precious.txt"), "keep me");
    ASSERT_TRUE(QFile::link(precious, temporary()));

    EXPECT_EQ(editor::compactLesson(files, *handle, lesson.path(), 3), 0);
    QFile kept(precious);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep me"));
    EXPECT_FALSE(QFileInfo(temporary()).isSymLink());
    EXPECT_EQ(lesson.contents(), records());
}

// Each step of the copy failing in turn: the lesson is cut in place instead, and goes on.
class FailingCompaction : public Compaction, public ::testing::WithParamInterface<Call> {};

TEST_P(FailingCompaction, KeepsEveryRecordAndCutsTheLessonInPlace)
{
    files.fail(GetParam(), ENOSPC);
    EXPECT_EQ(editor::compactLesson(files, *handle, lesson.path(), 3), 0);
    EXPECT_EQ(lesson.contents(), records());
    EXPECT_FALSE(QFileInfo::exists(temporary()));
    EXPECT_TRUE(lockedAgainstAnotherEditor());

    lesson::LessonRecord written;
    written.setText(lesson::Question, QStringLiteral("Sea"));
    EXPECT_EQ(files.write(*handle, 4, written), 0) << "the editor goes on with the lesson";
    lesson::LessonRecord back;
    EXPECT_EQ(files.read(*handle, 4, back), 0);
    EXPECT_EQ(back, written);
}

INSTANTIATE_TEST_SUITE_P(Editor, FailingCompaction,
                         ::testing::Values(Call::CreateReplacement, Call::CopyRecords, Call::Flush,
                                           Call::Replace));

// A lesson reached through a symbolic link in another folder.
class LinkedLesson : public Compaction {
protected:
    QString path() const override { return elsewhere.folder() + QStringLiteral("/linked.txt"); }
    void SetUp() override
    {
        ASSERT_TRUE(QFile::link(lesson.path(), path()));
        Compaction::SetUp();
    }
    TempLesson elsewhere{QByteArray()};
};

TEST_F(LinkedLesson, StaysALinkAndTheFileItLeadsToIsReplaced)
{
    EXPECT_EQ(editor::compactLesson(files, *handle, path(), 3), 0);
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(lesson.contents(), records());
    EXPECT_FALSE(QFileInfo::exists(temporary()));
    EXPECT_FALSE(QFileInfo::exists(elsewhere.folder() + QStringLiteral("/~~Tmp~~.Tmp")));
}

} // namespace
