#include "common/lessoncheck.h"
#include "runner/core/lessonloader.h"
#include "tests/support/endlessfifo.h"
#include "tests/support/failingfileops.h"
#include "tests/support/lessonbuilder.h"
#include "tests/support/scriptedprompts.h"

#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ostream>

using namespace runner;

namespace {

support::LessonBuilder lessonOf(int questions, const QString& total)
{
    support::LessonBuilder builder;
    builder.header(QStringLiteral("Colours"), QStringLiteral("12"), QStringLiteral("Pick one"),
                   QStringLiteral("Think"), total);
    for (int k = 1; k <= questions; ++k)
        builder.question(QStringLiteral("Q%1").arg(k), QStringLiteral("right%1").arg(k), QStringLiteral("w1"),
                         QStringLiteral("w2"), QStringLiteral("w3"), QString::number(k),
                         QStringLiteral("q%1.wav").arg(k));
    return builder;
}

struct Loaded {
    LoadOutcome outcome;
    SessionState state;
    QuestionBank bank;
    support::ScriptedPrompts prompts;
};

Loaded load(const QString& path, std::optional<QString> answer = QStringLiteral("1"))
{
    Loaded result{LoadOutcome::Failed, {}, {}, {}};
    result.state.LessonPath = path;
    if (answer)
        result.prompts.inputs.push_back(*answer);
    result.outcome = loadLesson(result.state, result.bank, result.prompts, lesson::posixFileOps());
    return result;
}

} // namespace

TEST(LessonLoader, ReadsTheHeaderAndEveryQuestionIntoTheBank)
{
    const support::TempLesson lesson = lessonOf(3, QStringLiteral("3")).write();
    const Loaded r = load(lesson.path(), QStringLiteral("2"));
    ASSERT_EQ(r.outcome, LoadOutcome::Loaded);
    EXPECT_EQ(r.state.LessonTitle, QStringLiteral("Colours"));
    EXPECT_EQ(r.state.LessonFontSize, 12);
    EXPECT_EQ(r.state.IntroductionText, QStringLiteral("Pick one"));
    EXPECT_EQ(r.state.HelpText, QStringLiteral("Think"));
    EXPECT_EQ(r.state.QuestionsInLesson, 3);
    EXPECT_EQ(r.state.QuestionsToAsk, 2);
    ASSERT_EQ(r.bank.rowCount(), 3);
    EXPECT_EQ(r.bank.rows[2],
              (QuestionBank::Row{"Q3", "right3", "w1", "w2", "w3", "q3.wav", "", "", "", ""}));

    ASSERT_EQ(r.prompts.asked.size(), 1u);
    const auto& asked = r.prompts.asked.front();
    EXPECT_EQ(asked.kind, support::ScriptedPrompts::Kind::Input);
    EXPECT_EQ(asked.text, QStringLiteral("HOW MANY QUESTIONS DO YOU WANT TO DO? UPTO 3"));
    EXPECT_EQ(asked.title, QStringLiteral("Colours"));
    EXPECT_EQ(asked.initial, QStringLiteral("3"));
}

struct CountCase {
    const char* answer;
    LoadOutcome outcome;
    int asked;
};

void PrintTo(const CountCase& c, std::ostream* out)
{
    *out << '"' << c.answer << '"';
}

class CountAnswer : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountAnswer, ChoosesHowManyToAsk)
{
    const support::TempLesson lesson = lessonOf(3, QStringLiteral("3")).write();
    const Loaded r = load(lesson.path(), QString::fromLatin1(GetParam().answer));
    EXPECT_EQ(r.outcome, GetParam().outcome);
    if (GetParam().outcome == LoadOutcome::Loaded) {
        EXPECT_EQ(r.state.QuestionsToAsk, GetParam().asked);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lesson, CountAnswer,
    ::testing::Values(CountCase{"2", LoadOutcome::Loaded, 2}, CountCase{"2.9", LoadOutcome::Loaded, 2},
                      CountCase{"3", LoadOutcome::Loaded, 3}, CountCase{"7", LoadOutcome::Loaded, 3},
                      CountCase{"-1", LoadOutcome::Loaded, 3}, CountCase{"0", LoadOutcome::Loaded, 0},
                      CountCase{" 2 ", LoadOutcome::Loaded, 2}, CountCase{"two", LoadOutcome::Failed, 0},
                      CountCase{"", LoadOutcome::Cancelled, 0}));

TEST(LessonLoader, CancelAtTheCountPromptIsCancelled)
{
    const support::TempLesson lesson = lessonOf(1, QStringLiteral("1")).write();
    EXPECT_EQ(load(lesson.path(), std::nullopt).outcome, LoadOutcome::Cancelled);
}

struct TotalCase {
    const char* total;
    int records;
    std::optional<int> rows; // nothing: the lesson is refused
};

void PrintTo(const TotalCase& c, std::ostream* out)
{
    *out << "total \"" << c.total << "\" of " << c.records << " records";
}

class TotalQuestionsRule : public ::testing::TestWithParam<TotalCase> {};

TEST_P(TotalQuestionsRule, DecidesHowManyRecordsAreRead)
{
    const support::TempLesson lesson =
        lessonOf(GetParam().records, QString::fromLatin1(GetParam().total)).write();
    const Loaded r = load(lesson.path());
    if (!GetParam().rows) {
        EXPECT_EQ(r.outcome, LoadOutcome::Failed);
        EXPECT_TRUE(r.prompts.asked.empty()) << "refused before the count prompt";
        EXPECT_EQ(r.bank.rowCount(), 0);
        return;
    }
    ASSERT_EQ(r.outcome, LoadOutcome::Loaded);
    EXPECT_EQ(r.bank.rowCount(), *GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Lesson, TotalQuestionsRule,
                         ::testing::Values(TotalCase{"3", 5, 3}, TotalCase{"1", 1, 1},
                                           TotalCase{"99", 99, 99}, TotalCase{"0", 1, std::nullopt},
                                           TotalCase{"-3", 1, std::nullopt}, TotalCase{"", 1, std::nullopt},
                                           TotalCase{"x", 1, std::nullopt},
                                           TotalCase{"6", 5, std::nullopt})); // more than the file holds

TEST(LessonLoader, RefusesAQuestionWithoutANumber)
{
    const support::TempLesson lesson =
        lessonOf(2, QStringLiteral("2"))
            .question(QStringLiteral("Q3"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                      QStringLiteral("d"), QString())
            .write();
    EXPECT_EQ(load(lesson.path()).outcome, LoadOutcome::Loaded) << "record 4 lies beyond TotalQuestions";

    const support::TempLesson broken =
        support::LessonBuilder()
            .header(QStringLiteral("T"), QStringLiteral("12"), {}, {}, QStringLiteral("1"))
            .question(QStringLiteral("Q"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                      QStringLiteral("d"), QString())
            .write();
    EXPECT_EQ(load(broken.path()).outcome, LoadOutcome::Failed);
}

TEST(LessonLoader, AnyBytesThatAreNoLessonAreRefused)
{
    QByteArray truncated = lessonOf(2, QStringLiteral("2")).bytes();
    truncated.chop(1);
    const QByteArray inputs[] = {QByteArray(),
                                 QByteArray(1, 'x'),
                                 QByteArray(202, ' '),
                                 QByteArray(203, '\0'),
                                 QByteArray(10 * 1024 * 1024, '\xff'),
                                 truncated};
    for (const QByteArray& bytes : inputs) {
        const support::TempLesson file(bytes);
        EXPECT_EQ(load(file.path()).outcome, LoadOutcome::Failed) << bytes.size() << " bytes";
    }
    const support::TempLesson folder{QByteArray()};
    EXPECT_EQ(load(folder.folder()).outcome, LoadOutcome::Failed) << "a directory";
    EXPECT_EQ(load(folder.folder() + QStringLiteral("/missing.txt")).outcome, LoadOutcome::Failed);
    EXPECT_EQ(load(QString()).outcome, LoadOutcome::Failed) << "Cancel in the Open dialog";
}

// A pipe fed forever or a device named as the lesson: refused at once, before a byte is read, with
// the message of any file that cannot be opened.
TEST(LessonLoader, APipeOrADeviceIsRefusedWithoutBeingRead)
{
    const support::TempLesson folder{QByteArray()};
    const QString fifo = folder.folder() + QStringLiteral("/endless.txt");
    const support::EndlessFifo endless(QFile::encodeName(fifo), lessonOf(1, QStringLiteral("1")).bytes());
    ASSERT_TRUE(endless.made());
    for (const QString& path : {fifo, QStringLiteral("/dev/zero")}) {
        QElapsedTimer elapsed;
        elapsed.start();
        const Loaded r = load(path);
        EXPECT_LT(elapsed.elapsed(), 10000) << qPrintable(path); // read, it would never end
        EXPECT_EQ(r.outcome, LoadOutcome::Failed) << qPrintable(path);
        EXPECT_TRUE(r.prompts.asked.empty());
        const lesson::CheckedLesson checked = lesson::checkLessonFile(path, lesson::posixFileOps());
        ASSERT_EQ(checked.problems.size(), 1u);
        EXPECT_EQ(checked.problems[0].message, QStringLiteral("cannot be opened: Invalid argument"));
    }
}

TEST(LessonLoader, ASecondLoadKeepsNothingOfTheFirst)
{
    const support::TempLesson big = lessonOf(5, QStringLiteral("5")).write();
    const support::TempLesson small = lessonOf(2, QStringLiteral("2")).write();
    SessionState state;
    QuestionBank bank;
    support::ScriptedPrompts prompts;
    prompts.inputs = {QStringLiteral("5"), QStringLiteral("2")};
    state.LessonPath = big.path();
    ASSERT_EQ(loadLesson(state, bank, prompts, lesson::posixFileOps()), LoadOutcome::Loaded);
    state.Score = 4;
    state.QuestionCounter = 6;
    state.LessonPath = small.path();
    ASSERT_EQ(loadLesson(state, bank, prompts, lesson::posixFileOps()), LoadOutcome::Loaded);
    EXPECT_EQ(state.Score, 0);
    EXPECT_EQ(state.QuestionCounter, 1);
    EXPECT_EQ(state.QuestionsInLesson, 2);
    EXPECT_EQ(bank.rowCount(), 2);
}

struct DeviceFault {
    support::FailingFileOps::Call call;
    int nth;
    int error;
    LoadOutcome outcome;
    const char* reason; // on standard error, after the file's name
};
void PrintTo(const DeviceFault& c, std::ostream* out)
{
    *out << support::nameOf(c.call) << " #" << c.nth << " fails with " << strerrorname_np(c.error);
}

class LoaderOnAFailingDevice : public ::testing::TestWithParam<DeviceFault> {};

// A lesson of a header and ten questions, one read a record.
TEST_P(LoaderOnAFailingDevice, LoadsAllOrNothing)
{
    const DeviceFault& c = GetParam();
    const support::TempLesson lesson = lessonOf(10, QStringLiteral("10")).write();
    support::FailingFileOps ops;
    ops.failNth(c.call, c.nth, c.error);
    SessionState state;
    state.LessonPath = lesson.path();
    QuestionBank bank;
    support::ScriptedPrompts prompts;
    prompts.inputs = {QStringLiteral("10")};

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(loadLesson(state, bank, prompts, ops), c.outcome);
    const std::string reasons = ::testing::internal::GetCapturedStderr();
    if (c.outcome == LoadOutcome::Failed) {
        EXPECT_EQ(bank.rowCount(), 0);
        EXPECT_EQ(state.QuestionsInLesson, 0);
        EXPECT_TRUE(prompts.asked.empty()) << "refused before the count prompt";
        EXPECT_EQ(reasons, "quizrunner: " + lesson.path().toStdString() + c.reason + "\n");
    } else {
        EXPECT_EQ(bank.rowCount(), 10);
        EXPECT_EQ(reasons, "");
    }
    EXPECT_EQ(ops.calls(support::FailingFileOps::Call::Pwrite), 0);
}

using Call = support::FailingFileOps::Call;
INSTANTIATE_TEST_SUITE_P(
    Lesson, LoaderOnAFailingDevice,
    ::testing::Values(DeviceFault{Call::Open, 1, EACCES, LoadOutcome::Failed,
                                  ": cannot be opened: Permission denied"},
                      DeviceFault{Call::Fstat, 1, EIO, LoadOutcome::Failed,
                                  ": cannot be opened: The disk could not be read or written"},
                      DeviceFault{Call::Pread, 1, EIO, LoadOutcome::Failed,
                                  ":1: cannot be read: The disk could not be read or written"},
                      DeviceFault{Call::Pread, 7, EIO, LoadOutcome::Failed,
                                  ":7: cannot be read: The disk could not be read or written"},
                      DeviceFault{Call::Pread, 11, EIO, LoadOutcome::Failed,
                                  ":11: cannot be read: The disk could not be read or written"},
                      // A signal during a call is no fault of the device: the call is made again.
                      DeviceFault{Call::Pread, 7, EINTR, LoadOutcome::Loaded, ""},
                      DeviceFault{Call::Open, 1, EINTR, LoadOutcome::Loaded, ""}));
