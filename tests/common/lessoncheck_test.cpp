#include "common/lessoncheck.h"
#include "runner/core/lessonloader.h"
#include "tests/support/lessonbuilder.h"
#include "tests/support/rownames.h"
#include "tests/support/scriptedprompts.h"

#include <QDir>

#include <gtest/gtest.h>

#include <array>
#include <cerrno>

using lesson::LessonProblem;

namespace {

struct ReasonCase {
    const char* name;
    const char* fontSize;
    const char* total;
    std::vector<const char*> questionNumbers; // one question record each
    std::vector<LessonProblem> reasons;       // none: the runner accepts the lesson
};

void PrintTo(const ReasonCase& c, std::ostream* out)
{
    *out << c.name;
}

const QString kFont = QStringLiteral("Font Size");
const QString kTotal = QStringLiteral("Total Number of Questions");
const QString kNumber = QStringLiteral("Question Number");
const QString kBlank = QStringLiteral("is blank, but must be a number");

class LessonReasons : public ::testing::TestWithParam<ReasonCase> {};

// The check names every rule broken, and the runner refuses exactly the lessons that break one.
TEST_P(LessonReasons, NameTheRecordFieldAndRule)
{
    const ReasonCase& c = GetParam();
    support::LessonBuilder builder;
    builder.header(QStringLiteral("Colours"), QString::fromUtf8(c.fontSize), QStringLiteral("Pick one"),
                   QStringLiteral("Think"), QString::fromUtf8(c.total));
    for (const char* number : c.questionNumbers)
        builder.question(QStringLiteral("Sky"), QStringLiteral("blue"), QStringLiteral("red"),
                         QStringLiteral("green"), QStringLiteral("grey"), QString::fromUtf8(number));
    const support::TempLesson lesson = builder.write();

    const lesson::CheckedLesson checked = lesson::checkLessonFile(lesson.path(), lesson::posixFileOps());
    EXPECT_EQ(checked.problems, c.reasons);

    runner::SessionState state;
    runner::QuestionBank bank;
    support::ScriptedPrompts prompts;
    prompts.inputs.push_back(QStringLiteral("1"));
    state.LessonPath = lesson.path();
    const auto outcome = runner::loadLesson(state, bank, prompts, lesson::posixFileOps());
    EXPECT_EQ(outcome, c.reasons.empty() ? runner::LoadOutcome::Loaded : runner::LoadOutcome::Failed);
    if (outcome == runner::LoadOutcome::Loaded) {
        EXPECT_EQ(bank.rowCount(), checked.questionCount());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lesson, LessonReasons,
    ::testing::Values(
        ReasonCase{"Accepted", "12", "2", {"1", "2"}, {}},
        ReasonCase{"SizesOutsideTheRangeRunAt20", "8", "1", {"1"}, {}},
        ReasonCase{"RecordsBeyondTheTotalAreNotRead", "12", "1", {"1", ""}, {}},
        ReasonCase{"AnyNumberServesAsQuestionNumber", "12.5", "2.9", {"-7", ".5"}, {}},
        ReasonCase{"BlankFontSize", "", "1", {"1"}, {{1, kFont, kBlank}}},
        ReasonCase{"FontSizeWithAUnit",
                   "12pt",
                   "1",
                   {"1"},
                   {{1, kFont, QStringLiteral("\"12pt\" is not a number")}}},
        ReasonCase{
            "FontSizeInWords", "abc", "1", {"1"}, {{1, kFont, QStringLiteral("\"abc\" is not a number")}}},
        ReasonCase{"FontSizeBeyondAnySize",
                   "40000",
                   "1",
                   {"1"},
                   {{1, kFont, QStringLiteral("\"40000\" is out of range; use a size from 10 to 60")}}},
        ReasonCase{"BlankTotal", "12", "", {"1"}, {{1, kTotal, kBlank}}},
        ReasonCase{"TotalInWords", "12", "x", {"1"}, {{1, kTotal, QStringLiteral("\"x\" is not a number")}}},
        ReasonCase{"TotalOfNone",
                   "12",
                   "0",
                   {"1"},
                   {{1, kTotal, QStringLiteral("is 0, but a lesson needs at least 1 question")}}},
        ReasonCase{"TotalBelowNone",
                   "12",
                   "-3",
                   {"1"},
                   {{1, kTotal, QStringLiteral("is -3, but a lesson needs at least 1 question")}}},
        ReasonCase{"AQuestionDeletedButStillCounted",
                   "12",
                   "5",
                   {"1", "2", "3", "4"},
                   {{1, kTotal, QStringLiteral("is 5, but the file holds only 4 question records")}}},
        ReasonCase{"OneQuestionShort",
                   "12",
                   "2",
                   {"1"},
                   {{1, kTotal, QStringLiteral("is 2, but the file holds only 1 question record")}}},
        ReasonCase{"ControlCharactersSpelledOut",
                   "1\t2",
                   "1",
                   {"1"},
                   {{1, kFont, QStringLiteral("\"1\\x092\" is not a number")}}},
        ReasonCase{"BlankQuestionNumber", "12", "2", {"1", ""}, {{3, kNumber, kBlank}}},
        ReasonCase{"EveryReasonAtOnce",
                   "",
                   "3",
                   {"x", "2", ""},
                   {{1, kFont, kBlank},
                    {2, kNumber, QStringLiteral("\"x\" is not a number")},
                    {4, kNumber, kBlank}}}),
    support::RowName());

TEST(LessonCheck, TheRunnerTellsStandardErrorEveryReason)
{
    const support::TempLesson lesson =
        support::LessonBuilder().header(QStringLiteral("T"), {}, {}, {}, QStringLiteral("0")).write();
    runner::SessionState state;
    runner::QuestionBank bank;
    support::ScriptedPrompts prompts;
    state.LessonPath = lesson.path();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(runner::loadLesson(state, bank, prompts, lesson::posixFileOps()), runner::LoadOutcome::Failed);
    const QString printed = QString::fromStdString(::testing::internal::GetCapturedStderr());
    const QString prefix = QStringLiteral("quizrunner: ") + lesson.path();
    EXPECT_EQ(
        printed,
        prefix + QStringLiteral(":1:Font Size: is blank, but must be a number\n") + prefix +
            QStringLiteral(":1:Total Number of Questions: is 0, but a lesson needs at least 1 question\n"));
}

TEST(LessonCheck, RefusesWhatIsNoLessonFile)
{
    const support::TempLesson empty{QByteArray()};
    const auto missingHeader = lesson::checkLessonFile(empty.path(), lesson::posixFileOps()).problems;
    ASSERT_EQ(missingHeader.size(), 1u);
    EXPECT_EQ(missingHeader[0].record, 1);
    EXPECT_EQ(missingHeader[0].message,
              QStringLiteral("is missing: the file is shorter than one record of 202 bytes"));

    const auto absent =
        lesson::checkLessonFile(empty.folder() + QStringLiteral("/absent.txt"), lesson::posixFileOps())
            .problems;
    ASSERT_EQ(absent.size(), 1u);
    EXPECT_EQ(absent[0].record, 0);
    EXPECT_TRUE(absent[0].message.startsWith(QStringLiteral("cannot be opened: ")))
        << qPrintable(absent[0].message);

    EXPECT_FALSE(lesson::checkLessonFile(QString(), lesson::posixFileOps()).runs()) << "no file chosen";
}

// A control character a sheet left in a text: the editor refuses the lesson, the runner runs it as
// it always has.
TEST(LessonCheck, AControlCharacterIsTheEditorsRefusalNotTheRunners)
{
    const support::TempLesson lesson =
        support::LessonBuilder()
            .header(QStringLiteral("Colours"), QStringLiteral("12"), {}, {}, QStringLiteral("1"))
            .question(QStringLiteral("It\x19s blue"), QStringLiteral("blue"), QStringLiteral("red"),
                      QStringLiteral("green"), QStringLiteral("grey"), QStringLiteral("1"))
            .write();
    const lesson::CheckedLesson checked = lesson::checkLessonFile(lesson.path(), lesson::posixFileOps());
    EXPECT_TRUE(checked.runs());
    EXPECT_FALSE(checked.editable());
    EXPECT_EQ(checked.editorRefusals,
              (std::vector<lesson::LessonProblem>{
                  {2, QString(),
                   QStringLiteral(
                       "slot 1 holds the control character U+0019, which the editor refuses in a lesson")}}));

    runner::SessionState state;
    runner::QuestionBank bank;
    support::ScriptedPrompts prompts;
    prompts.inputs.push_back(QStringLiteral("1"));
    state.LessonPath = lesson.path();
    EXPECT_EQ(runner::loadLesson(state, bank, prompts, lesson::posixFileOps()), runner::LoadOutcome::Loaded);
}

TEST(LessonCheck, AFailedReadNamesItsRecord)
{
    const std::vector<lesson::LessonRecord> records =
        support::LessonBuilder()
            .header(QStringLiteral("T"), QStringLiteral("12"), {}, {}, QStringLiteral("2"))
            .question(QStringLiteral("Q"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                      QStringLiteral("d"), QStringLiteral("1"))
            .records();
    const auto checked = lesson::checkLesson([&](int n, lesson::LessonRecord& into) {
        if (n > int(records.size()))
            return EIO;
        into = records[size_t(n - 1)];
        return 0;
    });
    ASSERT_EQ(checked.problems.size(), 1u);
    EXPECT_EQ(checked.problems[0].record, 3);
    EXPECT_TRUE(checked.problems[0].field.isEmpty());
    EXPECT_TRUE(checked.problems[0].message.startsWith(QStringLiteral("cannot be read: ")));
}

TEST(LessonCheck, ReasonsReadAsCompilersReportThem)
{
    const QString file = QStringLiteral("100%.txt");
    EXPECT_EQ(lesson::problemLine(file, {1, kFont, kBlank}),
              QStringLiteral("100%.txt:1:Font Size: is blank, but must be a number"));
    EXPECT_EQ(lesson::problemLine(file, {3, {}, QStringLiteral("cannot be read")}),
              QStringLiteral("100%.txt:3: cannot be read"));
    EXPECT_EQ(lesson::problemLine(file, {0, {}, QStringLiteral("cannot be opened")}),
              QStringLiteral("100%.txt: cannot be opened"));
}

struct WarningCase {
    const char* name;
    std::array<const char*, 4> answers; // correct first
    const char* questionSound;
    std::vector<LessonProblem> warnings;
};

void PrintTo(const WarningCase& c, std::ostream* out)
{
    *out << c.name;
}

class LessonWarnings : public ::testing::TestWithParam<WarningCase> {};

// What a learner would stumble on is warned of, and the runner runs the lesson all the same.
TEST_P(LessonWarnings, NameTheFieldAndLeaveTheLessonRunnable)
{
    const WarningCase& c = GetParam();
    support::LessonBuilder builder;
    builder.header(QStringLiteral("Money"), QStringLiteral("20"), {}, {}, QStringLiteral("2"));
    builder.question(QStringLiteral("Good"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                     QStringLiteral("d"), QStringLiteral("1"), QStringLiteral("DOG.WAV"));
    builder.question(QStringLiteral("Costs"), QString::fromUtf8(c.answers[0]),
                     QString::fromUtf8(c.answers[1]), QString::fromUtf8(c.answers[2]),
                     QString::fromUtf8(c.answers[3]), QStringLiteral("2"),
                     QString::fromUtf8(c.questionSound));
    const support::TempLesson lesson = builder.write();
    lesson.addFile(QStringLiteral("dog.wav"), QByteArray(100, 'x'));
    ASSERT_TRUE(QDir(lesson.folder()).mkdir(QStringLiteral("sounds")));

    const lesson::CheckedLesson checked = lesson::checkLessonFile(lesson.path(), lesson::posixFileOps());
    EXPECT_TRUE(checked.runs());
    EXPECT_EQ(checked.warnings, c.warnings);
}

INSTANTIATE_TEST_SUITE_P(
    Lesson, LessonWarnings,
    ::testing::Values(
        WarningCase{"FourDifferentAnswers", {"5", "6", "7", "8"}, "", {}},
        WarningCase{"AnySoundThatIsThere", {"5", "6", "7", "8"}, "Dog.wav", {}},
        WarningCase{"CurrencyLost",
                    {"5", "5", "6", "5"},
                    "",
                    {{3, QStringLiteral("Wrong Ans1."),
                      QStringLiteral("\"5\" is an answer already; a learner sees two answers alike")},
                     {3, QStringLiteral("Wrong Ans3."),
                      QStringLiteral("\"5\" is an answer already; a learner sees two answers alike")}}},
        WarningCase{"BlankAnswers",
                    {"", "6", "7", ""},
                    "",
                    {{3, QStringLiteral("Correct Ans."), QStringLiteral("is blank")},
                     {3, QStringLiteral("Wrong Ans3."), QStringLiteral("is blank")}}},
        WarningCase{"SoundNamingNoFile",
                    {"5", "6", "7", "8"},
                    "CAT.WAV",
                    {{3, QStringLiteral("Question Sound"), QStringLiteral("\"CAT.WAV\" names no file")}}},
        WarningCase{"SoundNamingAFolder",
                    {"5", "6", "7", "8"},
                    "SOUNDS",
                    {{3, QStringLiteral("Question Sound"), QStringLiteral("\"SOUNDS\" names no file")}}}),
    support::RowName());

} // namespace
