#include "runner/core/certificatefilename.h"
#include "runner/core/progress.h"
#include "runner/core/results.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace runner;

struct ResultCase {
    int right;
    int asked;
    int percent;
    const char* grade;
};

void PrintTo(const ResultCase& c, std::ostream* out)
{
    *out << c.right << " of " << c.asked;
}
class Results : public ::testing::TestWithParam<ResultCase> {};

TEST_P(Results, PercentRoundsHalfUpAndGradeComesFromTheExactFraction)
{
    const ResultCase& c = GetParam();
    SessionState state;
    state.QuestionsToAsk = c.asked;
    state.QuestionCounter = c.asked + 1;
    state.Score = c.right;
    const RunResults results = finishRun(state, QTime(9, 0));
    EXPECT_EQ(results.percent, c.percent);
    EXPECT_EQ(results.grade, QString::fromLatin1(c.grade));
    EXPECT_EQ(results.questions, c.asked);
    // The count stays a count, so that a second look at the results grades the same.
    EXPECT_EQ(state.Score, c.right);
    EXPECT_EQ(finishRun(state, QTime(9, 0)).grade, results.grade);
}

INSTANTIATE_TEST_SUITE_P(Results, Results,
                         ::testing::Values(ResultCase{6, 10, 60, "D"}, ResultCase{5, 10, 50, "F"},
                                           ResultCase{7, 10, 70, "C"}, ResultCase{8, 10, 80, "B"},
                                           ResultCase{9, 10, 90, "A"}, ResultCase{10, 10, 100, "A"},
                                           ResultCase{0, 5, 0, "F"}, ResultCase{5, 5, 100, "A"},
                                           ResultCase{1, 8, 13, "F"}, ResultCase{5, 8, 63, "D"},
                                           ResultCase{25, 42, 60, "F"}, ResultCase{0, 0, 0, "F"},
                                           ResultCase{1, 40, 3, "F"}));

TEST(Results, ARunOfNoQuestionsAnsweredRightStillMakesNothing)
{
    SessionState state;
    state.QuestionsToAsk = 0;
    state.QuestionCounter = 2; // the one question shown, then "&NEXT QUESTION"
    state.Score = 1;
    const RunResults results = finishRun(state, QTime(9, 0));
    EXPECT_EQ(results.questions, 0);
    EXPECT_EQ(results.percent, 0);
    EXPECT_EQ(results.grade, QStringLiteral("F"));
}

struct ElapsedCase {
    QTime start;
    QTime now;
    const char* shown;
};

void PrintTo(const ElapsedCase& c, std::ostream* out)
{
    *out << c.start.toString(u"hh:mm:ss.zzz").toStdString() << " to "
         << c.now.toString(u"hh:mm:ss.zzz").toStdString();
}
class Elapsed : public ::testing::TestWithParam<ElapsedCase> {};

TEST_P(Elapsed, IsShownAsHoursMinutesSeconds)
{
    EXPECT_EQ(elapsedTime(GetParam().start, GetParam().now), QString::fromLatin1(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Results, Elapsed,
                         ::testing::Values(ElapsedCase{QTime(9, 0, 0), QTime(9, 1, 5), "00:01:05"},
                                           ElapsedCase{QTime(9, 0, 0, 900), QTime(9, 5, 23, 100), "00:05:23"},
                                           ElapsedCase{QTime(23, 59, 30), QTime(0, 1, 0), "00:01:30"},
                                           ElapsedCase{QTime(10, 0, 0), QTime(10, 0, 0), "00:00:00"},
                                           ElapsedCase{QTime(22, 0, 0), QTime(21, 0, 0), "23:00:00"}));

struct FileNameCase {
    const char* title;
    const char* name;
    const char* file;
};

void PrintTo(const FileNameCase& c, std::ostream* out)
{
    *out << c.title << " / " << c.name;
}
class CertificateFileName : public ::testing::TestWithParam<FileNameCase> {};

TEST_P(CertificateFileName, IsSafeForAnyFileSystem)
{
    const FileNameCase& c = GetParam();
    EXPECT_EQ(certificateFileName(QString::fromUtf8(c.title), QString::fromUtf8(c.name), QDate(2026, 12, 22)),
              QString::fromUtf8(c.file));
}

INSTANTIATE_TEST_SUITE_P(
    Results, CertificateFileName,
    ::testing::Values(FileNameCase{"Colours", "Ann", "Colours - Ann - 2026-12-22.pdf"},
                      FileNameCase{"../etc/passwd", "A/B\\C:*?", "etc passwd - A B C - 2026-12-22.pdf"},
                      FileNameCase{"Café €uro", "Zoë", "Café uro - Zoë - 2026-12-22.pdf"},
                      FileNameCase{"Sums", "", "Sums - 2026-12-22.pdf"},
                      FileNameCase{"...", "  ", "Certificate - 2026-12-22.pdf"}));

// The progress chart's bands are the grades the results window gives, each whole percentage in one.
TEST(Results, GradeBandsAreTheGradesGiven)
{
    EXPECT_EQ(gradeBands(), (std::vector<GradeBand>{{QStringLiteral("A"), 90, 100},
                                                    {QStringLiteral("B"), 80, 89},
                                                    {QStringLiteral("C"), 70, 79},
                                                    {QStringLiteral("D"), 60, 69},
                                                    {QStringLiteral("F"), 0, 59}}));
}
