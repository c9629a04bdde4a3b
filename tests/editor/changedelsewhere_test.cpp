#include "common/filename.h"
#include "editor/keptversion.h"
#include "editor/lessoneditor.h"
#include "editor/texts.h"
#include "tests/support/failingfileops.h"
#include "tests/support/lessonbuilder.h"
#include "tests/support/rownames.h"
#include "tests/support/scriptedprompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using editor::LessonEditor;

namespace {

// Another program puts a new lesson at the name while the editor has the old one open: it writes a
// new file and renames it over the name, or the lesson's folder is renamed and a new one made in
// its place; or it writes the open file itself: a copy over it (`cp`), one that then sets the old
// times again, a rewrite (`cat other >`), a cut and then a write, a shorter write and then a cut.
// What the author does next must lose neither the other program's lesson nor their own version of
// theirs.
enum class Replaced {
    FileRenamedOver,
    FolderRenamedAndRemade,
    CopiedOver,
    CopiedOverKeepingTheTimes,
    RewrittenInPlace,
    CutAndWritten,
    WrittenShorterAndCut
};

struct Command {
    const char* name;
    std::function<void(LessonEditor&)> run; // on record 2
    bool leaves;                            // the lesson is closed afterwards
    // Before the other program writes: what the command then goes on from.
    std::function<void(LessonEditor&)> prepare = [](LessonEditor&) {};
    bool changeKept = true; // the author's version kept holds the command's change
};

const Command kDelete{"Delete", [](LessonEditor& e) { e.deleteRecord(); }, false};
const Command kNextAfterEdit{"NextAfterEdit",
                             [](LessonEditor& e) {
                                 e.changeBox(0, QStringLiteral("Edited"));
                                 e.nextRecord();
                             },
                             false};
const Command kAdd{"Add", [](LessonEditor& e) { e.addRecord(); }, false};
const Command kAddAfterEdit{"AddAfterEdit",
                            [](LessonEditor& e) {
                                e.changeBox(0, QStringLiteral("Edited"));
                                e.addRecord();
                            },
                            false};
const Command kExitAfterEdit{"ExitAfterEdit",
                             [](LessonEditor& e) {
                                 e.changeBox(0, QStringLiteral("Edited"));
                                 EXPECT_TRUE(e.exitEditor());
                             },
                             true};
const Command kExit{"Exit", [](LessonEditor& e) { EXPECT_TRUE(e.exitEditor()); }, true};
// The edit saved before; the Undo is kept undone, and can still be made in the kept version.
const Command kUndo{"Undo", [](LessonEditor& e) { e.undo(); }, false,
                    [](LessonEditor& e) {
                        e.changeBox(0, QStringLiteral("Edited"));
                        e.nextRecord();
                        e.previousRecord();
                    },
                    false};

struct ChangedCase {
    Replaced replaced;
    Command command;
    common::Answer answer; // Yes keeps the author's version beside the other program's lesson
};

std::string nameOf(Replaced replaced)
{
    switch (replaced) {
    case Replaced::FileRenamedOver:
        return "FileRenamedOver";
    case Replaced::FolderRenamedAndRemade:
        return "FolderRenamedAndRemade";
    case Replaced::CopiedOver:
        return "CopiedOver";
    case Replaced::CopiedOverKeepingTheTimes:
        return "CopiedOverKeepingTheTimes";
    case Replaced::RewrittenInPlace:
        return "RewrittenInPlace";
    case Replaced::CutAndWritten:
        return "CutAndWritten";
    case Replaced::WrittenShorterAndCut:
        return "WrittenShorterAndCut";
    }
    return {};
}

std::string nameOf(const ChangedCase& c)
{
    return nameOf(c.replaced) + "_" + c.command.name +
           (c.answer == common::Answer::Yes ? "_KeepMine" : "_TakeTheirs");
}

void PrintTo(const ChangedCase& c, std::ostream* out)
{
    *out << nameOf(c);
}

const QByteArray kMine = support::LessonBuilder()
                             .header("Colours", "14", "", "", "3")
                             .question("Sky", "blue", "red", "green", "grey", "1")
                             .question("Grass", "green", "blue", "black", "white", "2")
                             .question("Snow", "white", "green", "red", "blue", "3")
                             .bytes();
const QByteArray kTheirs = support::LessonBuilder()
                               .header("Shapes", "12", "", "", "1")
                               .question("Square", "four", "three", "five", "six", "1")
                               .bytes();
// As long as the author's: only the times tell it from theirs.
const QByteArray kTheirsAsLong = support::LessonBuilder()
                                     .header("Shapes", "12", "", "", "3")
                                     .question("Square", "four", "three", "five", "six", "1")
                                     .question("Triangle", "three", "four", "two", "six", "2")
                                     .question("Circle", "none", "one", "two", "four", "3")
                                     .bytes();

QByteArray theirs(Replaced replaced)
{
    const bool asLong = replaced == Replaced::CopiedOver || replaced == Replaced::CopiedOverKeepingTheTimes;
    return asLong ? kTheirsAsLong : kTheirs;
}

// A failed ASSERT leaves only this function, and the caller goes on. The file is closed on return,
// so the contents can be read or renamed at once.
void writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(contents), contents.size());
}

class ChangedElsewhere : public ::testing::Test {
protected:
    QString folder() const { return root.filePath(QStringLiteral("lessons")); }
    QString path() const { return folder() + QStringLiteral("/words.txt"); }
    QString kept(const QString& name = QStringLiteral("words (edited).txt")) const
    {
        return folder() + QLatin1Char('/') + name;
    }
    void SetUp() override
    {
        ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("lessons")));
        writeFile(path(), kMine);
    }
    // The editor on record 2 of the author's lesson.
    void open(LessonEditor& editor, support::ScriptedPrompts& prompts, const QString& lesson)
    {
        prompts.files = {lesson};
        ASSERT_EQ(editor.openFile(), editor::Outcome::Stay);
        editor.nextRecord();
        ASSERT_EQ(editor.state().RecordNumber, 2);
    }
    // The lesson as the command leaves it when nothing else touches it: the author's version; or,
    // with `run` false, as the command finds it.
    QByteArray authorsVersion(const Command& command, bool run = true)
    {
        const QTemporaryDir elsewhere;
        const QString lesson = elsewhere.filePath(QStringLiteral("words.txt"));
        writeFile(lesson, kMine);
        support::ScriptedPrompts prompts;
        LessonEditor editor(lesson::posixFileOps(), prompts);
        open(editor, prompts, lesson);
        command.prepare(editor);
        if (run)
            command.run(editor);
        return support::contentsOf(lesson);
    }
    void replaceBehindTheEditor(Replaced replaced)
    {
        if (replaced == Replaced::FolderRenamedAndRemade) {
            ASSERT_TRUE(QDir(root.path()).rename(QStringLiteral("lessons"), QStringLiteral("moved")));
            ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("lessons")));
        }
        if (replaced == Replaced::FileRenamedOver || replaced == Replaced::FolderRenamedAndRemade) {
            const QString fresh = folder() + QStringLiteral("/.words.txt.part");
            writeFile(fresh, kTheirs);
            ASSERT_EQ(
                std::rename(lesson::pathBytes(fresh).constData(), lesson::pathBytes(path()).constData()), 0);
            return;
        }
        writeInPlace(replaced, theirs(replaced));
    }
    void writeInPlace(Replaced replaced, const QByteArray& bytes)
    {
        struct stat before {};
        ASSERT_EQ(::stat(lesson::pathBytes(path()).constData(), &before), 0);
        const bool truncating = replaced == Replaced::CopiedOver ||
                                replaced == Replaced::CopiedOverKeepingTheTimes ||
                                replaced == Replaced::RewrittenInPlace;
        const int fd = ::open(lesson::pathBytes(path()).constData(), O_WRONLY | (truncating ? O_TRUNC : 0));
        ASSERT_GE(fd, 0);
        if (replaced == Replaced::CutAndWritten) {
            ASSERT_EQ(::ftruncate(fd, 0), 0);
        }
        ASSERT_EQ(::pwrite(fd, bytes.constData(), size_t(bytes.size()), 0), bytes.size());
        if (replaced == Replaced::WrittenShorterAndCut) {
            ASSERT_EQ(::ftruncate(fd, bytes.size()), 0);
        }
        if (replaced == Replaced::CopiedOverKeepingTheTimes) {
            const timespec times[2] = {before.st_atim, before.st_mtim};
            ASSERT_EQ(::futimens(fd, times), 0);
        }
        ::close(fd);
    }
    QString moved() const { return root.filePath(QStringLiteral("moved/words.txt")); }

    QTemporaryDir root;
    // Must come before the editor, which is built with it and goes on using it: members are made
    // in this order and destroyed in reverse.
    support::ScriptedPrompts prompts;
    LessonEditor editor{lesson::posixFileOps(), prompts};
};

class ChangedElsewhereTable : public ChangedElsewhere, public ::testing::WithParamInterface<ChangedCase> {};

TEST_P(ChangedElsewhereTable, LosesNeitherLesson)
{
    const ChangedCase& c = GetParam();
    const QByteArray found = authorsVersion(c.command, false);
    const QByteArray mine = c.command.changeKept ? authorsVersion(c.command) : found;
    open(editor, prompts, path());
    c.command.prepare(editor);
    replaceBehindTheEditor(c.replaced);
    prompts.asked.clear();
    prompts.answers = {c.answer};
    c.command.run(editor);

    EXPECT_EQ(support::contentsOf(path()), theirs(c.replaced)) << "the other program's lesson, byte for byte";
    if (c.replaced == Replaced::FolderRenamedAndRemade) {
        EXPECT_EQ(support::contentsOf(moved()), found) << "nothing is written to the moved lesson";
    }
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].title, QStringLiteral("Lesson Changed Elsewhere"));
    EXPECT_EQ(prompts.asked[0].buttons, common::Buttons::YesNo);
    EXPECT_TRUE(prompts.asked[0].text.contains(kept())) << prompts.asked[0].text.toStdString();

    const bool keptMine = c.answer == common::Answer::Yes;
    EXPECT_EQ(QFile::exists(kept()), keptMine);
    if (keptMine) {
        EXPECT_EQ(support::contentsOf(kept()), mine) << "every record of the author's version";
    }
    if (c.command.leaves) {
        EXPECT_FALSE(editor.state().LessonHandle);
        return;
    }
    ASSERT_TRUE(editor.state().LessonHandle) << "the lesson chosen is open";
    EXPECT_EQ(editor.state().LessonPath, keptMine ? kept() : path());
    EXPECT_EQ(editor.state().RecordNumber, 2) << "the record the author was on; both lessons have one";
    lesson::LessonRecord shown;
    ASSERT_EQ(editor.state().LessonHandle->read(2, shown), 0);
    EXPECT_EQ(editor.boxText(0), shown.text(lesson::Question));
    EXPECT_FALSE(editor.state().Dirty);
    // The kept version goes on with the author's history, down to the lesson they opened; the other
    // program's starts one of its own.
    EXPECT_EQ(editor.canUndo(), keptMine);
    if (keptMine) {
        while (editor.canUndo())
            editor.undo();
        EXPECT_EQ(support::contentsOf(kept()), kMine) << "every step undone";
    }
    // And it goes on as any lesson does.
    editor.changeBox(2, QStringLiteral("changed again"));
    EXPECT_TRUE(editor.exitEditor());
    EXPECT_EQ(support::contentsOf(path()) == theirs(c.replaced), keptMine);
}

std::vector<ChangedCase> changedCases()
{
    std::vector<ChangedCase> cases;
    for (const Replaced replaced :
         {Replaced::FileRenamedOver, Replaced::FolderRenamedAndRemade, Replaced::CopiedOver,
          Replaced::CopiedOverKeepingTheTimes, Replaced::RewrittenInPlace, Replaced::CutAndWritten,
          Replaced::WrittenShorterAndCut}) {
        for (const Command& command :
             {kDelete, kNextAfterEdit, kAdd, kAddAfterEdit, kExitAfterEdit, kExit, kUndo}) {
            for (const common::Answer answer : {common::Answer::Yes, common::Answer::No})
                cases.push_back({replaced, command, answer});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Editor, ChangedElsewhereTable, ::testing::ValuesIn(changedCases()),
                         [](const auto& info) { return nameOf(info.param); });

// The other program renames its file over the name while Delete copies the records: the copy is
// not renamed over it.
TEST_F(ChangedElsewhere, ALessonReplacedDuringTheCopyIsNotRenamedOver)
{
    support::FailingFileOps ops;
    LessonEditor watched(ops, prompts);
    open(watched, prompts, path());
    // This flush comes between filling the copy and renaming it, so the replacement happens after
    // the copying has begun. A check made only at the start of the Delete would miss it.
    ops.beforeNext(support::FailingFileOps::Call::Fdatasync,
                   [this] { replaceBehindTheEditor(Replaced::FileRenamedOver); });
    prompts.answers = {common::Answer::Yes};
    watched.deleteRecord();

    EXPECT_EQ(support::contentsOf(path()), kTheirs);
    EXPECT_EQ(support::contentsOf(kept()), authorsVersion(kDelete));
    EXPECT_EQ(watched.state().LessonPath, kept());
    // Hidden files are listed too, so a leftover whose name starts with a dot would show up.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("words (edited).txt"), QStringLiteral("words.txt")}))
        << "no replacement left behind";
}

// A lesson with a second name is changed in place, never through a copy: the moved lesson is not
// the one at the name, so nothing of it moves.
TEST_F(ChangedElsewhere, AMovedHardLinkedLessonIsNotChangedInPlace)
{
    const QString second = folder() + QStringLiteral("/second.txt");
    // Both names lead to one file and move away together with the folder.
    ASSERT_EQ(::link(lesson::pathBytes(path()).constData(), lesson::pathBytes(second).constData()), 0);
    open(editor, prompts, path());
    replaceBehindTheEditor(Replaced::FolderRenamedAndRemade);
    prompts.answers = {common::Answer::No};
    editor.deleteRecord();

    EXPECT_EQ(support::contentsOf(moved()), kMine);
    EXPECT_EQ(support::contentsOf(path()), kTheirs);
    // After No, the editor goes over to the lesson now at the name.
    EXPECT_EQ(editor.state().LessonPath, path());
}

TEST_F(ChangedElsewhere, AKeptNameThatIsTakenIsPassedOver)
{
    writeFile(kept(), "someone else's");
    open(editor, prompts, path());
    replaceBehindTheEditor(Replaced::FileRenamedOver);
    prompts.answers = {common::Answer::Yes};
    editor.deleteRecord();

    EXPECT_EQ(support::contentsOf(kept()), QByteArray("someone else's"));
    // The first free name is taken: "words (edited).txt" exists, so the number 2 goes in.
    EXPECT_EQ(editor.state().LessonPath, kept(QStringLiteral("words (edited 2).txt")));
    EXPECT_EQ(support::contentsOf(editor.state().LessonPath), authorsVersion(kDelete));
}

// The folder was moved and an empty one made in its place: nothing is at the name, so the author's
// version goes back under it.
TEST_F(ChangedElsewhere, ALessonMovedAwayIsSavedAgainUnderItsName)
{
    open(editor, prompts, path());
    ASSERT_TRUE(QDir(root.path()).rename(QStringLiteral("lessons"), QStringLiteral("moved")));
    ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("lessons")));
    kNextAfterEdit.run(editor);

    // Only a message, with no choice to make, so no answer is queued.
    EXPECT_EQ(prompts.messageTexts(), std::vector<QString>{editor::texts::movedAway(path())});
    EXPECT_EQ(support::contentsOf(path()), authorsVersion(kNextAfterEdit));
    EXPECT_EQ(support::contentsOf(moved()), kMine);
    EXPECT_EQ(editor.state().LessonPath, path());
    // Next has saved the edit but does not move on to record 3.
    EXPECT_EQ(editor.state().RecordNumber, 2);
}

// With no folder left to keep it in, the author stays where they were, the edit still in the box.
TEST_F(ChangedElsewhere, WithTheFolderGoneTheAuthorKeepsTheirEdit)
{
    open(editor, prompts, path());
    ASSERT_TRUE(QDir(root.path()).rename(QStringLiteral("lessons"), QStringLiteral("moved")));
    kNextAfterEdit.run(editor);

    // First the news that the lesson is gone, then the failure to save it under its old name.
    EXPECT_EQ(prompts.messageTexts(), (std::vector<QString>{editor::texts::movedAway(path()),
                                                            QStringLiteral("That path doesn't exist.")}));
    EXPECT_EQ(editor.boxText(0), QStringLiteral("Edited"));
    EXPECT_EQ(editor.state().RecordNumber, 2);
    EXPECT_EQ(support::contentsOf(moved()), kMine) << "nothing is written to the moved lesson";
    // The edit is still unsaved, so the editor must refuse to close.
    EXPECT_FALSE(editor.exitEditor()) << "leaving would lose the author's version";
}

// Deleting the last record deletes the lesson; the other program's lesson at the name stays.
TEST_F(ChangedElsewhere, DeletingTheLastRecordLeavesTheOtherProgramsLesson)
{
    // Replaces the lesson from SetUp with one that has only its header, so the Delete takes the
    // last record.
    writeFile(path(), support::LessonBuilder().header("Colours", "14", "", "", "0").bytes());
    // The open() helper cannot be used here, as it insists on reaching record 2.
    prompts.files = {path()};
    ASSERT_EQ(editor.openFile(), editor::Outcome::Stay);
    replaceBehindTheEditor(Replaced::FileRenamedOver);
    prompts.answers = {common::Answer::Ok};
    // With its last record gone there is no lesson to go on with, so the outcome is the end of the
    // program.
    EXPECT_EQ(editor.deleteRecord(), editor::Outcome::EndProgram);
    EXPECT_EQ(support::contentsOf(path()), kTheirs);
}

// What other programs do to a file without changing a byte of it.
enum class Untouched { TimesSet, ModeChanged, SameBytesWritten };

struct UntouchedCase {
    Untouched done;
    Command command;
};

std::string nameOf(const UntouchedCase& c)
{
    const char* done = c.done == Untouched::TimesSet      ? "TimesSet"
                       : c.done == Untouched::ModeChanged ? "ModeChanged"
                                                          : "SameBytesWritten";
    return std::string(done) + "_" + c.command.name;
}

void PrintTo(const UntouchedCase& c, std::ostream* out)
{
    *out << nameOf(c);
}

class UnchangedElsewhere : public ChangedElsewhere, public ::testing::WithParamInterface<UntouchedCase> {};

// The lesson's times changed, its bytes did not: no box, and the command is made.
TEST_P(UnchangedElsewhere, AsksNothing)
{
    const UntouchedCase& c = GetParam();
    const QByteArray mine = authorsVersion(c.command);
    open(editor, prompts, path());
    const QByteArray name = lesson::pathBytes(path());
    switch (c.done) {
    case Untouched::TimesSet:
        ASSERT_EQ(::utimensat(AT_FDCWD, name.constData(), nullptr, 0), 0);
        break;
    case Untouched::ModeChanged:
        ASSERT_EQ(::chmod(name.constData(), 0640), 0);
        break;
    case Untouched::SameBytesWritten:
        writeInPlace(Replaced::RewrittenInPlace, kMine);
        break;
    }
    prompts.asked.clear();
    c.command.run(editor);

    EXPECT_EQ(prompts.messageTexts(), std::vector<QString>{});
    EXPECT_EQ(support::contentsOf(path()), mine);
    EXPECT_FALSE(QFile::exists(kept()));
}

INSTANTIATE_TEST_SUITE_P(Editor, UnchangedElsewhere,
                         ::testing::Values(UntouchedCase{Untouched::TimesSet, kNextAfterEdit},
                                           UntouchedCase{Untouched::ModeChanged, kDelete},
                                           UntouchedCase{Untouched::SameBytesWritten, kAddAfterEdit}),
                         [](const auto& info) { return nameOf(info.param); });

struct KeptNameCase {
    const char* name;
    QString lesson;
    QString kept;       // the name the author's version is kept under
    QString taken = {}; // a kept name that is someone else's file
};

void PrintTo(const KeptNameCase& c, std::ostream* out)
{
    *out << c.name;
}

class KeptName : public ::testing::TestWithParam<KeptNameCase> {};

// The author's version is kept under a name the file system can hold, and Exit is not kept waiting.
TEST_P(KeptName, FitsTheFileSystemAndIsFree)
{
    const KeptNameCase& c = GetParam();
    const QTemporaryDir folder;
    const QString path = folder.filePath(c.lesson);
    ASSERT_LE(lesson::pathBytes(QFileInfo(path).fileName()).size(), NAME_MAX)
        << "a lesson the system can name";
    writeFile(path, kMine);
    if (!c.taken.isEmpty()) {
        writeFile(folder.filePath(c.taken), "someone else's");
    }
    support::ScriptedPrompts prompts;
    LessonEditor editor(lesson::posixFileOps(), prompts);
    prompts.files = {path};
    ASSERT_EQ(editor.openFile(), editor::Outcome::Stay);
    writeFile(folder.filePath(QStringLiteral("fresh")), kTheirs);
    ASSERT_EQ(std::rename(lesson::pathBytes(folder.filePath(QStringLiteral("fresh"))).constData(),
                          lesson::pathBytes(path).constData()),
              0);
    EXPECT_EQ(QFileInfo(editor::freeKeptName(lesson::posixFileOps(), path)).fileName(), c.kept);

    prompts.answers = {common::Answer::Yes};
    editor.changeBox(0, QStringLiteral("Edited"));
    EXPECT_TRUE(editor.exitEditor());
    EXPECT_EQ(prompts.messageTexts().size(), 1u) << "only the question of which to keep";
    EXPECT_EQ(support::contentsOf(folder.filePath(c.kept)).size(), kMine.size());
    EXPECT_EQ(support::contentsOf(path), kTheirs);
}

// Names of 254 bytes, in characters of one to three bytes; the last one a letter with a combining
// accent, which goes whole.
INSTANTIATE_TEST_SUITE_P(
    Editor, KeptName,
    ::testing::Values(
        KeptNameCase{"Short", "words.txt", "words (edited).txt"},
        KeptNameCase{"ShortTaken", "words.txt", "words (edited 2).txt", "words (edited).txt"},
        KeptNameCase{"LongLatin", QString(250, u'a') + ".txt", QString(242, u'a') + " (edited).txt"},
        KeptNameCase{"LongTwoBytes", QString(125, u'\u00e9') + ".txt",
                     QString(121, u'\u00e9') + " (edited).txt"},
        KeptNameCase{"LongThreeBytesTaken", QString(83, u'\u20ac') + ".txt",
                     QString(80, u'\u20ac') + " (edited 2).txt", QString(80, u'\u20ac') + " (edited).txt"},
        KeptNameCase{"LongAccented", QStringLiteral("e\u0301").repeated(81) + ".txt",
                     QStringLiteral("e\u0301").repeated(80) + " (edited).txt"}),
    support::RowName());

} // namespace
