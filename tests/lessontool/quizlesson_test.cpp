#include "common/filename.h"
#include "common/lessonfile.h"
#include "common/nameondisk.h"
#include "lessontool/csv.h"
#include "lessontool/quizlesson.h"
#include "tests/lessontool/runquizlesson.h"
#include "tests/support/endlessfifo.h"
#include "tests/support/failingfileops.h"
#include "tests/support/lessonbuilder.h"
#include "tests/support/rownames.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace lessontool;
using lesson::LessonRecord;

namespace {

QByteArray csvField(const char* text)
{
    QByteArray field = writeCsv({{QString::fromUtf8(text)}});
    field.chop(2); // the line end
    return field;
}

std::vector<LessonRecord> records(const QString& path)
{
    const QByteArray bytes = support::contentsOf(path);
    std::vector<LessonRecord> read;
    for (qsizetype at = 0; at + lesson::kRecordLength <= bytes.size(); at += lesson::kRecordLength) {
        LessonRecord::Bytes raw;
        std::copy_n(bytes.constData() + at, lesson::kRecordLength, raw.begin());
        read.push_back(LessonRecord::fromBytes(raw));
    }
    return read;
}

// A folder for the CSV file and the lesson made from it.
class Import : public ::testing::Test {
protected:
    QString csv(const QByteArray& text)
    {
        const QString path = m_dir.filePath(QStringLiteral("words.csv"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text);
        return path;
    }
    QString lessonPath() const { return m_dir.filePath(QStringLiteral("words.txt")); }
    Outcome import(const QByteArray& text, const QStringList& options = {})
    {
        return quizlesson(
            QStringList{QStringLiteral("import"), csv(text), QStringLiteral("-o"), lessonPath()} + options);
    }

    QTemporaryDir m_dir;
};

struct FieldCase {
    const char* name;
    const char* field;  // UTF-8, as the question of a one-row CSV
    const char* stored; // the question as the runner reads it; nullptr: the row is refused
};

void PrintTo(const FieldCase& c, std::ostream* out)
{
    *out << c.name;
}

class AwkwardField : public Import, public ::testing::WithParamInterface<FieldCase> {};

// Each field is imported, exported and imported again: the second lesson has the first one's bytes.
TEST_P(AwkwardField, SurvivesARoundTripOrIsRefusedWithItsPlace)
{
    const FieldCase& c = GetParam();
    QByteArray row = QByteArray("a,") + csvField(c.field) + ",b,c,d\r\n";
    const QStringList header = {QStringLiteral("--title"), QStringLiteral("Words"),
                                QStringLiteral("--font-size"), QStringLiteral("24")};
    const Outcome first = import("x,y,z,w,v\r\n" + row, header);
    if (!c.stored) {
        EXPECT_EQ(first.status, kExitRefused);
        EXPECT_TRUE(first.err.contains(QStringLiteral("words.csv:2:3: "))) << qPrintable(first.err);
        EXPECT_FALSE(QFile::exists(lessonPath())) << "a refused row leaves no file behind";
        return;
    }
    ASSERT_EQ(first.status, kExitOk) << qPrintable(first.err);
    const auto lesson = records(lessonPath());
    ASSERT_EQ(lesson.size(), 3u);
    EXPECT_EQ(lesson[2].text(lesson::CorrectAnswer), QString::fromUtf8(c.stored));

    const QByteArray bytes = support::contentsOf(lessonPath());
    const Outcome exported = quizlesson({QStringLiteral("export"), lessonPath()});
    ASSERT_EQ(exported.status, kExitOk) << qPrintable(exported.err);
    const Outcome again = import(exported.out.toUtf8(), header + QStringList{QStringLiteral("--force")});
    ASSERT_EQ(again.status, kExitOk) << qPrintable(again.err);
    EXPECT_EQ(support::contentsOf(lessonPath()), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    QuizLesson, AwkwardField,
    ::testing::Values(FieldCase{"Quotes", "say \"yes\"", "say \"yes\""},
                      FieldCase{"Commas", "1,000", "1,000"},
                      FieldCase{"LineBreak", "two\nlines", "two\r\nlines"},
                      FieldCase{"NoBreakSpace", "10\u00A0km", "10\u00A0km"},
                      FieldCase{"LatinAndEuro", "caf\u00E9 5\u20AC", "caf\u00E9 5\u20AC"},
                      FieldCase{"TwentyCharacters", "abcdefghijklmnopqrst", "abcdefghijklmnopqrst"},
                      FieldCase{"TwentyOneCharacters", "abcdefghijklmnopqrstu", nullptr},
                      FieldCase{"ALineBreakCountsTwo", "abcdefghij\nklmnopqrs", nullptr},
                      FieldCase{"Greek", "\u03B1lpha", nullptr}),
    support::RowName());

TEST_F(Import, FillsTheHeaderTheNumbersAndTheSoundSlots)
{
    const Outcome run =
        import("Needed,necessary,neccessary,necesary,neccesary,Q.WAV,A.WAV,B.WAV,C.WAV,D.WAV\n"
               "To get,receive,recieve,receeve,resieve\n",
               {QStringLiteral("--title=Spelling"), QStringLiteral("--introduction"),
                QStringLiteral("Find it."), QStringLiteral("--help-text"), QStringLiteral("Press Q.")});
    ASSERT_EQ(run.status, kExitOk) << qPrintable(run.err);
    const auto lesson = records(lessonPath());
    ASSERT_EQ(lesson.size(), 3u);
    using namespace lesson;
    EXPECT_EQ(lesson[0].text(Title), QStringLiteral("Spelling"));
    EXPECT_EQ(lesson[0].text(FontSize), QStringLiteral("20"));
    EXPECT_EQ(lesson[0].text(Introduction1), QStringLiteral("Find it."));
    EXPECT_EQ(lesson[0].text(Help1), QStringLiteral("Press Q."));
    EXPECT_EQ(lesson[0].text(TotalQuestions), QStringLiteral("2"));
    const int sounds[] = {QuestionSound, CorrectSound, WrongSound1, WrongSound2, WrongSound3};
    const char* names[] = {"Q.WAV", "A.WAV", "B.WAV", "C.WAV", "D.WAV"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(lesson[1].text(sounds[i]), QString::fromLatin1(names[i]));
    EXPECT_EQ(lesson[1].text(QuestionNumber), QStringLiteral("1"));
    EXPECT_EQ(lesson[2].text(QuestionNumber), QStringLiteral("2"));
    EXPECT_EQ(lesson[2].text(QuestionSound), QString());
    EXPECT_EQ(quizlesson({QStringLiteral("check"), lessonPath()}).status, kExitOk);
}

TEST_F(Import, TruncateKeepsTheFirstTwentyCharacters)
{
    const Outcome run = import("abcdefghijklmnopqrstuvwxyz,b,c,d,e\n", {QStringLiteral("--truncate")});
    ASSERT_EQ(run.status, kExitOk) << qPrintable(run.err);
    EXPECT_EQ(records(lessonPath())[1].text(lesson::Question), QStringLiteral("abcdefghijklmnopqrst"));
}

// A cut that would end a text in the CR of a line break ends it before the CR: the lesson
// exports and imports again as it is.
TEST_F(Import, TruncateNeverKeepsHalfALineBreak)
{
    const Outcome run = import("\"abcdefghijklmnopqrs\nt\",b,c,d,e\n", {QStringLiteral("--truncate")});
    ASSERT_EQ(run.status, kExitOk) << qPrintable(run.err);
    EXPECT_EQ(records(lessonPath())[1].text(lesson::Question), QStringLiteral("abcdefghijklmnopqrs"));

    const QByteArray bytes = support::contentsOf(lessonPath());
    const Outcome exported = quizlesson({QStringLiteral("export"), lessonPath()});
    ASSERT_EQ(exported.status, kExitOk) << qPrintable(exported.err);
    ASSERT_EQ(import(exported.out.toUtf8(), {QStringLiteral("--force")}).status, kExitOk);
    EXPECT_EQ(support::contentsOf(lessonPath()), bytes);
}

// A row whose only text the cut leaves blank (no-break spaces past a slot's width) makes no
// question: its export would make none on the next import.
TEST_F(Import, TruncateLeavesOutARowItCutsToBlanks)
{
    const QByteArray blanks = QString(21, QChar(0x00A0)).toUtf8();
    const Outcome run = import("a,b,c,d,e\n,,,," + blanks + "x\n", {QStringLiteral("--truncate")});
    ASSERT_EQ(run.status, kExitOk) << qPrintable(run.err);
    const QByteArray bytes = support::contentsOf(lessonPath());
    EXPECT_EQ(records(lessonPath()).size(), 2u);

    const Outcome exported = quizlesson({QStringLiteral("export"), lessonPath()});
    ASSERT_EQ(exported.status, kExitOk) << qPrintable(exported.err);
    ASSERT_EQ(import(exported.out.toUtf8(), {QStringLiteral("--force")}).status, kExitOk);
    EXPECT_EQ(support::contentsOf(lessonPath()), bytes);
}

// A pipe fed forever and a device without an end: what is read stops one byte past the limit,
// whatever the size says (0 for both).
TEST_F(Import, InputWithoutAnEndIsRefusedAtItsLimit)
{
    const QString fifo = m_dir.filePath(QStringLiteral("endless.csv"));
    const support::EndlessFifo endless(QFile::encodeName(fifo), "q,a,b,c,d\n");
    ASSERT_TRUE(endless.made());
    for (const QString& input : {fifo, QStringLiteral("/dev/zero")}) {
        QElapsedTimer elapsed;
        elapsed.start();
        const Outcome run = quizlesson({QStringLiteral("import"), input, QStringLiteral("-o"), lessonPath()});
        EXPECT_LT(elapsed.elapsed(), 20000) << qPrintable(input); // read, it would never end
        EXPECT_EQ(run.status, kExitRefused);
        EXPECT_EQ(run.err, QStringLiteral("quizlesson: ") + input +
                               QStringLiteral(": is larger than 1048576 bytes, too large for a lesson\n"));
        EXPECT_FALSE(QFile::exists(lessonPath()));
    }
    EXPECT_LT(endless.written(), 4 << 20) << "the pipe was read past the limit";
}

TEST_F(Import, RefusesWhatCannotBecomeALessonAndWritesNothing)
{
    QByteArray hundred;
    for (int k = 1; k <= 100; ++k)
        hundred += "q" + QByteArray::number(k) + ",a,b,c,d\n";
    const std::pair<QByteArray, const char*> cases[] = {
        {"a,b,c,d,e\nf,g,h,i\n", "words.csv:2:1: this row has 4 fields"},
        {"a,b,c,d,e,1,2,3,4,5,6\n", "words.csv:1:1: this row has 11 fields"},
        {hundred, "words.csv:100:1: a lesson holds at most 99 questions"},
        {"\n\n", "words.csv: holds no questions"},
        {"a,\"b\n", "words.csv:1:3: the quoted field"},
    };
    for (const auto& [text, message] : cases) {
        const Outcome run = import(text);
        EXPECT_EQ(run.status, kExitRefused);
        EXPECT_TRUE(run.err.contains(QStringLiteral("/") + QString::fromUtf8(message)))
            << qPrintable(run.err);
        EXPECT_FALSE(QFile::exists(lessonPath())) << message;
    }
    hundred.truncate(hundred.lastIndexOf("q100"));
    EXPECT_EQ(import(hundred).status, kExitOk) << "99 questions fit";
    EXPECT_EQ(records(lessonPath()).back().text(lesson::QuestionNumber), QStringLiteral("99"));
}

TEST_F(Import, AHeaderTheRunnerWouldRefuseIsRefused)
{
    const Outcome blank = import("a,b,c,d,e\n", {QStringLiteral("--font-size"), QStringLiteral("12pt")});
    EXPECT_EQ(blank.status, kExitRefused);
    EXPECT_TRUE(blank.err.contains(QStringLiteral("words.txt:1:Font Size: \"12pt\" is not a number")))
        << qPrintable(blank.err);
    const Outcome longTitle =
        import("a,b,c,d,e\n", {QStringLiteral("--title"), QStringLiteral("A title of 21 letters")});
    EXPECT_EQ(longTitle.status, kExitRefused);
    EXPECT_TRUE(longTitle.err.startsWith(QStringLiteral("quizlesson: --title: ")))
        << qPrintable(longTitle.err);
    EXPECT_FALSE(QFile::exists(lessonPath()));
}

TEST_F(Import, ReplacesAnExistingLessonOnlyWhenForced)
{
    ASSERT_EQ(import("old,b,c,d,e\n").status, kExitOk);
    const QByteArray old = support::contentsOf(lessonPath());
    const Outcome refused = import("new,b,c,d,e\n");
    EXPECT_EQ(refused.status, kExitRefused);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("--force"))) << qPrintable(refused.err);
    EXPECT_EQ(support::contentsOf(lessonPath()), old);

    ASSERT_EQ(import("new,b,c,d,e\n", {QStringLiteral("--force")}).status, kExitOk);
    EXPECT_EQ(records(lessonPath())[1].text(lesson::Question), QStringLiteral("new"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 2) << "no temporary file left behind";
}

// A lesson reached through a symbolic link is written where the link leads; one with other names
// (hard links) is not replaced, which would part it from them.
TEST_F(Import, KeepsTheLinksToALesson)
{
    const QString target = m_dir.filePath(QStringLiteral("real.txt"));
    ASSERT_EQ(
        quizlesson({QStringLiteral("import"), csv("old,b,c,d,e\n"), QStringLiteral("-o"), target}).status,
        kExitOk);
    ASSERT_EQ(::symlink("real.txt", lesson::pathBytes(lessonPath()).constData()), 0);
    ASSERT_EQ(import("new,b,c,d,e\n", {QStringLiteral("--force")}).status, kExitOk);
    EXPECT_TRUE(QFileInfo(lessonPath()).isSymLink());
    EXPECT_EQ(records(target)[1].text(lesson::Question), QStringLiteral("new"));

    const QString other = m_dir.filePath(QStringLiteral("other.txt"));
    ASSERT_EQ(::link(lesson::pathBytes(target).constData(), lesson::pathBytes(other).constData()), 0);
    const QByteArray before = support::contentsOf(target);
    const Outcome refused = quizlesson({QStringLiteral("import"), csv("third,b,c,d,e\n"),
                                        QStringLiteral("-o"), other, QStringLiteral("--force")});
    EXPECT_EQ(refused.status, kExitRefused);
    EXPECT_EQ(refused.err, QStringLiteral("quizlesson: %1: cannot be written: The file has other names (hard "
                                          "links), from which a new file in its place would part it\n")
                               .arg(other));
    EXPECT_EQ(support::contentsOf(other), before);
    EXPECT_EQ(QFileInfo(target).size(), before.size());
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::System).size(), 4) << "no temporary file left";
}

// The new lesson has taken the name, but the folder's flush failed: a power cut may yet bring the
// old one back, which is said, with a status of its own.
TEST_F(Import, AFolderNotFlushedIsSaidAsSuch)
{
    support::FailingFileOps ops;
    ops.failNth(support::FailingFileOps::Call::Fsync, 2, EIO);
    const Outcome run =
        quizlesson(ops, {QStringLiteral("import"), csv("q,b,c,d,e\n"), QStringLiteral("-o"), lessonPath()});
    EXPECT_EQ(run.status, kExitNotDurable);
    EXPECT_EQ(run.err,
              QStringLiteral("quizlesson: %1 was written, but may not survive a power cut: its folder "
                             "could not be flushed to the disk\n")
                  .arg(lessonPath()));
    EXPECT_EQ(records(lessonPath())[1].text(lesson::Question), QStringLiteral("q"));
}

TEST(QuizLesson, CheckReportsEveryLessonAndExitsByTheWorst)
{
    const support::TempLesson good =
        support::LessonBuilder()
            .header(QStringLiteral("T"), QStringLiteral("12"), {}, {}, QStringLiteral("1"))
            .question(QStringLiteral("Q"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                      QStringLiteral("d"), QStringLiteral("1"))
            .write();
    const support::TempLesson bad =
        support::LessonBuilder().header(QStringLiteral("T"), {}, {}, {}, QStringLiteral("1")).write();

    const Outcome fine = quizlesson({QStringLiteral("check"), good.path()});
    EXPECT_EQ(fine.status, kExitOk);
    EXPECT_EQ(fine.out, good.path() + QStringLiteral(": ready for the runner: 1 question\n"));

    const Outcome refused = quizlesson({QStringLiteral("check"), good.path(), bad.path()});
    EXPECT_EQ(refused.status, kExitRefused);
    EXPECT_TRUE(
        refused.out.contains(bad.path() + QStringLiteral(":1:Font Size: is blank, but must be a number\n")));
    EXPECT_TRUE(
        refused.out.contains(bad.path() + QStringLiteral(":1:Total Number of Questions: is 1, but the file "
                                                         "holds only 0 question records\n")));
}

// check and export read the lesson through the calls they are given: a device that fails there
// is said, and no lesson is taken for ready.
TEST(QuizLesson, CheckAndExportSayAFailedRead)
{
    const support::TempLesson lesson =
        support::LessonBuilder()
            .header(QStringLiteral("T"), QStringLiteral("12"), {}, {}, QStringLiteral("1"))
            .question(QStringLiteral("Q"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                      QStringLiteral("d"), QStringLiteral("1"))
            .write();
    for (const QString& command : {QStringLiteral("check"), QStringLiteral("export")}) {
        support::FailingFileOps ops;
        ops.failNth(support::FailingFileOps::Call::Pread, 1, EIO, support::FailingFileOps::kEveryTime);
        const Outcome run = quizlesson(ops, {command, lesson.path()});
        EXPECT_EQ(run.status, kExitRefused) << command.toStdString();
        EXPECT_TRUE((run.out + run.err).contains(QStringLiteral("cannot be read")))
            << command.toStdString() << ": " << (run.out + run.err).toStdString();
    }
}

// "5 €" and "5 $" a spreadsheet turned into 5: the runner runs it, but check says so, and --strict fails.
TEST(QuizLesson, CheckWarnsOfLikeAnswersAndStrictFailsThem)
{
    const support::TempLesson lesson =
        support::LessonBuilder()
            .header(QStringLiteral("T"), QStringLiteral("12"), {}, {}, QStringLiteral("1"))
            .question(QStringLiteral("Price"), QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("6"),
                      QStringLiteral("7"), QStringLiteral("1"))
            .write();
    const QString warning =
        lesson.path() +
        QStringLiteral(":2:Wrong Ans1.: warning: \"5\" is an answer already; a learner sees two "
                       "answers alike\n");
    const Outcome lenient = quizlesson({QStringLiteral("check"), lesson.path()});
    EXPECT_EQ(lenient.status, kExitOk);
    EXPECT_EQ(lenient.out,
              warning + lesson.path() + QStringLiteral(": ready for the runner: 1 question (1 warning)\n"));
    const Outcome strict = quizlesson({QStringLiteral("check"), QStringLiteral("--strict"), lesson.path()});
    EXPECT_EQ(strict.status, kExitRefused);
    EXPECT_EQ(strict.out, warning);
}

// A lesson's text that a terminal would obey (here: set the window's title, clear the screen) is
// shown escaped.
TEST(QuizLesson, CheckShowsALessonsControlCharactersEscaped)
{
    const QString hostile = QStringLiteral("\x1b]0;x\x07\x1b[2J");
    const support::TempLesson lesson =
        support::LessonBuilder()
            .header(QStringLiteral("T"), QStringLiteral("12"), {}, {}, QStringLiteral("1"))
            .question(QStringLiteral("Q"), hostile, hostile, QStringLiteral("c"), QStringLiteral("d"),
                      QStringLiteral("1"))
            .write();
    const Outcome run = quizlesson({QStringLiteral("check"), lesson.path()});
    // The runner would run it; the editor refuses it, so it is not ready to hand on.
    EXPECT_EQ(run.status, kExitRefused);
    const QString expected =
        lesson.path() +
        QStringLiteral(":2: slot 3 holds the control character U+001B, which the editor "
                       "refuses in a lesson\n") +
        lesson.path() +
        QStringLiteral(":2: slot 5 holds the control character U+001B, which the editor "
                       "refuses in a lesson\n") +
        lesson.path() +
        QStringLiteral(":2:Wrong Ans1.: warning: \"\\x1b]0;x\\x07\\x1b[2J\" is an answer "
                       "already; a learner sees two answers alike\n");
    EXPECT_EQ(run.out.toStdString(), expected.toStdString());
}

TEST(QuizLesson, UsageErrorsExitWithTwo)
{
    const QStringList wrong[] = {
        {},
        {QStringLiteral("check")},
        {QStringLiteral("frobnicate")},
        {QStringLiteral("due"), QStringLiteral("--date=2026-13-01")},
        {QStringLiteral("due"), QStringLiteral("Ann")},
        {QStringLiteral("import"), QStringLiteral("a.csv")},
        {QStringLiteral("import"), QStringLiteral("a.csv"), QStringLiteral("-o")},
        {QStringLiteral("export"), QStringLiteral("a.txt"), QStringLiteral("--title=x")},
        {QStringLiteral("check"), QStringLiteral("--seed=1"), QStringLiteral("a.txt")},
        {QStringLiteral("import"), QStringLiteral("a.csv"), QStringLiteral("-o"), QStringLiteral("a.txt"),
         QStringLiteral("--from=xml")},
        {QStringLiteral("import"), QStringLiteral("a.csv"), QStringLiteral("-o"), QStringLiteral("a.txt"),
         QStringLiteral("--separator=;;")},
        {QStringLiteral("import"), QStringLiteral("a.csv"), QStringLiteral("-o"), QStringLiteral("a.txt"),
         QStringLiteral("--columns=1,x")},
        {QStringLiteral("import"), QStringLiteral("a.csv"), QStringLiteral("-o"), QStringLiteral("a.txt"),
         QStringLiteral("--seed=-1")}};
    for (const QStringList& arguments : wrong) {
        const Outcome run = quizlesson(arguments);
        EXPECT_EQ(run.status, kExitUsage) << qPrintable(arguments.join(QLatin1Char(' ')));
        EXPECT_TRUE(run.err.contains(QStringLiteral("Usage: quizlesson")));
    }
    const Outcome help = quizlesson({QStringLiteral("--help")});
    EXPECT_EQ(help.status, kExitOk);
    EXPECT_TRUE(help.out.contains(QStringLiteral("import")));
    EXPECT_TRUE(quizlesson({QStringLiteral("--version")}).out.startsWith(QStringLiteral("quizlesson ")));
}

// The header names 3 questions of a sparse file of 2 GiB: those three are read, and nothing past them.
TEST(QuizLesson, ExportReadsOnlyTheRecordsTheHeaderNames)
{
    const support::TempLesson lesson =
        support::LessonBuilder()
            .header(QStringLiteral("T"), QStringLiteral("20"), {}, {}, QStringLiteral("3"))
            .question(QStringLiteral("one"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                      QStringLiteral("d"), QStringLiteral("1"))
            .question(QStringLiteral("two"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                      QStringLiteral("d"), QStringLiteral("2"))
            .question(QStringLiteral("three"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                      QStringLiteral("d"), QStringLiteral("3"))
            .write();
    ASSERT_TRUE(QFile::resize(lesson.path(), 2LL << 30));

    QElapsedTimer elapsed;
    elapsed.start();
    const Outcome run = quizlesson({QStringLiteral("export"), lesson.path()});
    EXPECT_LT(elapsed.elapsed(), 2000);
    ASSERT_EQ(run.status, kExitOk) << qPrintable(run.err);
    EXPECT_EQ(run.out,
              QStringLiteral("#title: T\r\n#font-size: 20\r\n#introduction:\r\n#help:\r\n"
                             "Question,Correct answer,Wrong answer 1,Wrong answer 2,Wrong answer 3\r\n"
                             "one,a,b,c,d\r\ntwo,a,b,c,d\r\nthree,a,b,c,d\r\n"));

    // Records the header names but the file lacks: nothing is exported, and the reason is given.
    ASSERT_TRUE(QFile::resize(lesson.path(), 3 * lesson::kRecordLength));
    const Outcome shorter = quizlesson({QStringLiteral("export"), lesson.path()});
    EXPECT_EQ(shorter.status, kExitRefused);
    EXPECT_EQ(shorter.out, QString());
    EXPECT_EQ(shorter.err, QStringLiteral("quizlesson: ") + lesson.path() +
                               QStringLiteral(":1:Total Number of Questions: is 3, but the file holds "
                                              "only 2 question records\n"));
}

// After a Delete in the editor a moved record keeps its old number: export says that import
// numbers it anew, which is all that does not come back.
TEST(QuizLesson, ExportSaysWhichQuestionNumbersImportMakesAnew)
{
    const support::TempLesson lesson =
        support::LessonBuilder()
            .header(QStringLiteral("T"), QStringLiteral("20"), {}, {}, QStringLiteral("2"))
            .question(QStringLiteral("one"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                      QStringLiteral("d"), QStringLiteral("1"))
            .question(QStringLiteral("three"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                      QStringLiteral("d"), QStringLiteral("3"))
            .write();
    const Outcome run = quizlesson({QStringLiteral("export"), lesson.path()});
    ASSERT_EQ(run.status, kExitOk);
    EXPECT_EQ(run.err,
              QStringLiteral("quizlesson: ") + lesson.path() +
                  QStringLiteral(":3:Question Number: note: is 3; import of the export makes it 2\n"));
}

// The real program, started with raw bytes as its arguments (QProcess would pass them as UTF-8).
int runProgram(const std::vector<QByteArray>& arguments)
{
    std::vector<char*> argv{const_cast<char*>(QUIZ_LESSON_PROGRAM)};
    for (const QByteArray& argument : arguments)
        argv.push_back(const_cast<char*>(argument.constData()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, QUIZ_LESSON_PROGRAM, nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A Latin-1 name from an old USB stick: checked, exported and made by the name's very bytes.
TEST(QuizLesson, ANameThatIsNotUtf8IsUsedByItsBytes)
{
    const support::TempLesson lesson =
        support::LessonBuilder()
            .header(QStringLiteral("T"), QStringLiteral("20"), {}, {}, QStringLiteral("1"))
            .question(QStringLiteral("Q"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                      QStringLiteral("d"), QStringLiteral("1"))
            .write();
    const QByteArray folder = QFile::encodeName(lesson.folder()) + '/';
    const QByteArray latin1 = folder + "le\xe7on.txt";
    ASSERT_EQ(::rename(QFile::encodeName(lesson.path()).constData(), latin1.constData()), 0);
    const QString name = lesson::pathFromBytes(latin1);

    EXPECT_EQ(runProgram({"check", latin1}), kExitOk);
    EXPECT_EQ(runProgram({"export", latin1, "-o", folder + "le\xe7on.csv"}), kExitOk);
    const Outcome imported = quizlesson(
        {QStringLiteral("import"), lesson::pathFromBytes(folder + "le\xe7on.csv"), QStringLiteral("-o"),
         lesson::pathFromBytes(folder + "copie-\xe9.txt"), QStringLiteral("--title"), QStringLiteral("T")});
    ASSERT_EQ(imported.status, kExitOk) << qPrintable(imported.err);
    const Outcome checked =
        quizlesson({QStringLiteral("check"), lesson::pathFromBytes(folder + "copie-\xe9.txt")});
    EXPECT_EQ(checked.status, kExitOk) << qPrintable(checked.out);
    QStringList names = lesson::folderEntries(lesson.folder());
    names.sort();
    EXPECT_EQ(names,
              (QStringList{lesson::pathFromBytes("copie-\xe9.txt"), lesson::pathFromBytes("le\xe7on.csv"),
                           lesson::pathFromBytes("le\xe7on.txt")}))
        << "nothing made under a name of U+FFFD";
}

class SampleRoundTrip : public ::testing::TestWithParam<const char*> {};

// Export, then import: the very same file, header record included.
TEST_P(SampleRoundTrip, ImportOfTheExportGivesTheSameBytes)
{
    const QString sample = QStringLiteral(QUIZ_SAMPLE_LESSON_DIR "/") + QString::fromLatin1(GetParam());
    QTemporaryDir dir;
    const QString csvPath = dir.filePath(QStringLiteral("sample.csv"));
    const QString lessonPath = dir.filePath(QStringLiteral("sample.txt"));
    ASSERT_EQ(quizlesson({QStringLiteral("export"), sample, QStringLiteral("-o"), csvPath}).status, kExitOk);
    const Outcome run = quizlesson({QStringLiteral("import"), csvPath, QStringLiteral("-o"), lessonPath});
    ASSERT_EQ(run.status, kExitOk) << qPrintable(run.err);
    EXPECT_EQ(support::contentsOf(lessonPath), support::contentsOf(sample));
}

INSTANTIATE_TEST_SUITE_P(Examples, SampleRoundTrip,
                         ::testing::Values("spelling.txt", "arithmetic.txt", "antonyms.txt"));

} // namespace
