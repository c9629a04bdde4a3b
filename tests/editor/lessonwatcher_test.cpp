#include "tests/editor/editorwindowtest.h"
#include "tests/support/rownames.h"

#include "common/filename.h"
#include "editor/texts.h"

#include <QFile>
#include <QFileSystemWatcher>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>
#include <ostream>
#include <utility>

namespace {

// Long enough for a loaded machine: the watcher's notice comes through the event loop.
constexpr int kNoticeDeadline = 60000;

// How another program changes the open lesson behind the editor: it writes the file itself
// (`cat other > lesson.txt`), or a new file that it renames over the name.
enum class Way { RewrittenInPlace, RenamedOver };

struct WatchCase {
    const char* name;
    Way way;
    common::Answer answer; // Yes keeps the author's version beside the other program's lesson
};

void PrintTo(const WatchCase& c, std::ostream* out)
{
    *out << c.name;
}

class LessonWatcher : public EditorWindowTest {
protected:
    void SetUp() override
    {
        startWith(lesson.path());
        click("NextRecord");
        watcher = window->findChild<QFileSystemWatcher*>(QStringLiteral("LessonWatcher"));
        ASSERT_NE(watcher, nullptr);
        prompts.asked.clear();
    }
    // Runs the event loop until the watcher has seen the lesson or its folder change; the window
    // has then told the editor, and the editor has asked what it asks.
    bool noticed()
    {
        QSignalSpy file(watcher, &QFileSystemWatcher::fileChanged);
        QSignalSpy folder(watcher, &QFileSystemWatcher::directoryChanged);
        return QTest::qWaitFor([&] { return file.count() + folder.count() > 0; }, kNoticeDeadline);
    }
    void writeBehindTheEditor(Way way, const QString& path, const QByteArray& bytes)
    {
        const QString written = way == Way::RenamedOver ? path + QStringLiteral(".part") : path;
        QFile file(written);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
        file.close();
        if (way == Way::RenamedOver) {
            ASSERT_EQ(
                std::rename(lesson::pathBytes(written).constData(), lesson::pathBytes(path).constData()), 0);
        }
    }
    std::vector<QString> titles() const
    {
        std::vector<QString> asked;
        for (const auto& question : prompts.asked)
            asked.push_back(question.title);
        return asked;
    }

    const QByteArray before = colourLesson("Pick one", "Click").bytes();
    const QByteArray theirs = support::LessonBuilder()
                                  .header("Shapes", "12", "", "", "1")
                                  .question("Square", "four", "three", "five", "six", "1")
                                  .bytes();
    support::TempLesson lesson{before};
    QFileSystemWatcher* watcher = nullptr;
};

class LessonWatcherTable : public LessonWatcher, public ::testing::WithParamInterface<WatchCase> {};

// The box comes while the author does nothing, and again for a change to the lesson it opened then.
TEST_P(LessonWatcherTable, ToldAtOnceOfAnotherProgramsChange)
{
    const WatchCase& c = GetParam();
    type(0, QStringLiteral("Typed, not yet saved"));
    prompts.answers = {c.answer};
    writeBehindTheEditor(c.way, lesson.path(), theirs);
    ASSERT_TRUE(noticed());

    EXPECT_EQ(titles(), std::vector<QString>{editor::texts::changedElsewhereTitle()});
    EXPECT_EQ(lesson.contents(), theirs) << "the other program's lesson, byte for byte";
    const bool keptMine = c.answer == common::Answer::Yes;
    const QString kept = lesson.folder() + QStringLiteral("/lesson (edited).txt");
    EXPECT_EQ(state().LessonPath, keptMine ? kept : lesson.path());
    if (keptMine) {
        EXPECT_EQ(recordOf(support::contentsOf(kept), 2).text(lesson::Question),
                  QStringLiteral("Typed, not yet saved"));
        EXPECT_EQ(support::contentsOf(kept).mid(2 * lesson::kRecordLength),
                  before.mid(2 * lesson::kRecordLength));
    }
    EXPECT_EQ(box(0), recordOf(support::contentsOf(state().LessonPath), 2).text(lesson::Question));

    // The watch follows the lesson now open, whatever file is at its name.
    prompts.answers = {common::Answer::No};
    writeBehindTheEditor(Way::RewrittenInPlace, state().LessonPath, before);
    ASSERT_TRUE(noticed());
    EXPECT_EQ(titles().size(), 2u);
    EXPECT_EQ(support::contentsOf(state().LessonPath), before);
}

INSTANTIATE_TEST_SUITE_P(
    Editor, LessonWatcherTable,
    ::testing::Values(WatchCase{"RewrittenInPlace_KeepMine", Way::RewrittenInPlace, common::Answer::Yes},
                      WatchCase{"RewrittenInPlace_TakeTheirs", Way::RewrittenInPlace, common::Answer::No},
                      WatchCase{"RenamedOver_KeepMine", Way::RenamedOver, common::Answer::Yes},
                      WatchCase{"RenamedOver_TakeTheirs", Way::RenamedOver, common::Answer::No}),
    support::RowName());

// The watcher sees the editor's own saves too: a record written in place, a record added, and a
// Delete's new file renamed over the lesson. None of them is another program's.
TEST_F(LessonWatcher, TheEditorsOwnSavesTellNothing)
{
    type(0, QStringLiteral("Edited"));
    click("NextRecord");
    ASSERT_TRUE(noticed());
    click("AddRecord");
    ASSERT_TRUE(noticed());
    click("DeleteRecord");
    ASSERT_TRUE(noticed());

    EXPECT_EQ(prompts.messageTexts(), std::vector<QString>{});
    EXPECT_EQ(state().LessonPath, lesson.path());
    EXPECT_EQ(recordOf(lesson.contents(), 2).text(lesson::Question), QStringLiteral("Edited"));
    EXPECT_EQ(lesson.contents().size(), before.size());
}

// A box waits in the middle of a command, with the event loop running: a change seen then is told
// once the box is answered, not inside it.
TEST_F(LessonWatcher, AChangeSeenWhileABoxIsOpenIsToldOnceItIsAnswered)
{
    while (state().RecordNumber < state().RecordsInFile)
        click("NextRecord");
    size_t askedMeanwhile = 0;
    bool written = false;
    prompts.whileAsking = [&](const support::ScriptedPrompts::Asked&) {
        if (std::exchange(written, true))
            return;
        writeBehindTheEditor(Way::RewrittenInPlace, lesson.path(), theirs);
        ASSERT_TRUE(noticed());
        askedMeanwhile = prompts.asked.size();
    };
    prompts.answers = {common::Answer::Ok, common::Answer::No};
    click("NextRecord"); // there is no record after the last

    EXPECT_EQ(askedMeanwhile, 1u) << "only the box that was open";
    ASSERT_TRUE(QTest::qWaitFor([&] { return prompts.asked.size() == 2; }, kNoticeDeadline));
    EXPECT_EQ(titles().back(), editor::texts::changedElsewhereTitle());
    EXPECT_EQ(lesson.contents(), theirs);
    EXPECT_EQ(box(0), QStringLiteral("Square")) << "their lesson, taken";
}

} // namespace
