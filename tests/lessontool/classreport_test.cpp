#include "history/classcsv.h"
#include "lessontool/classreport.h"
#include "tests/lessontool/runquizlesson.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lessontool;

namespace {

history::RunQuestions colourRun(const char* login, const char* computer, int hour,
                                std::vector<history::AskedQuestion> questions, bool practice = false)
{
    history::RunQuestions asked;
    asked.run.learner = QString::fromLatin1(login).toUpper();
    asked.run.login = QString::fromLatin1(login);
    asked.run.computer = QString::fromLatin1(computer);
    asked.run.lessonTitle = QStringLiteral("Colours");
    asked.run.lessonSha256 = QString(64, u'c');
    asked.run.started = history::wallClock(QDate(2027, 1, 4), QTime(hour, 0, 0));
    asked.run.practice = practice;
    asked.questions = std::move(questions);
    return asked;
}

history::AskedQuestion sky(std::optional<QString> answer)
{
    return {2, QStringLiteral("Sky"), QStringLiteral("blue"), answer, answer == QStringLiteral("blue"), 4};
}
history::AskedQuestion grass(const QString& answer)
{
    return {3,      QStringLiteral("Grass"),           QStringLiteral("green"),
            answer, answer == QStringLiteral("green"), 2};
}
history::AskedQuestion sun()
{
    return {4, QStringLiteral("Sun"), QStringLiteral("yellow"), QStringLiteral("yellow"), true, 1};
}

// Ann's file taken twice, the second time with one run more; Ben's with a practice, which counts
// for nothing. Ben's run starts at the same second as Ann's first, on another computer.
class ClassReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto a1 =
            colourRun("ann", "pc1", 9, {sky(QStringLiteral("blue")), grass(QStringLiteral("blue")), sun()});
        const auto a2 =
            colourRun("ann", "pc1", 10, {sky(QStringLiteral("red")), grass(QStringLiteral("green"))});
        const auto a3 = colourRun("ann", "pc1", 11, {sky(std::nullopt), grass(QStringLiteral("green"))});
        const auto b1 =
            colourRun("ben", "pc2", 9, {sky(QStringLiteral("red")), grass(QStringLiteral("green")), sun()});
        const auto b2 = colourRun("ben", "pc2", 12, {sky(QStringLiteral("red"))}, true);
        write("ann.csv", {a1, a2});
        write("ann-later.csv", {a1, a2, a3});
        write("ben.csv", {b1, b2});
    }
    void write(const char* name, const std::vector<history::RunQuestions>& runs)
    {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(history::questionsCsv(runs, common::CsvTexts::ForSpreadsheets));
    }
    QStringList files() const
    {
        return {folder.filePath(QStringLiteral("ann.csv")), folder.filePath(QStringLiteral("ann-later.csv")),
                folder.filePath(QStringLiteral("ben.csv"))};
    }

    QTemporaryDir folder;
};

} // namespace

// Sky: asked in A1, A2, A3 and B1: right once, "red" twice, unanswered once. Grass: right three of
// four, "blue" once. Sun: right both times.
TEST_F(ClassReport, CountsEachRunOnceAcrossFiles)
{
    const Outcome report = quizlesson(QStringList{QStringLiteral("report")} + files());
    ASSERT_EQ(report.status, kExitOk) << report.err.toStdString();
    EXPECT_EQ(report.out, QStringLiteral("Colours, record 2: Sky (right answer: blue)\n"
                                         "  asked: 4, right: 25%\n"
                                         "  red: 50%\n"
                                         "  no answer: 25%\n"
                                         "Colours, record 3: Grass (right answer: green)\n"
                                         "  asked: 4, right: 75%\n"
                                         "  blue: 25%\n"
                                         "Colours, record 4: Sun (right answer: yellow)\n"
                                         "  asked: 2, right: 100%\n"
                                         "  Everybody answers it right.\n"));
}

TEST_F(ClassReport, CsvHasARowPerAnswer)
{
    const Outcome report =
        quizlesson(QStringList{QStringLiteral("report"), QStringLiteral("--csv")} + files());
    ASSERT_EQ(report.status, kExitOk) << report.err.toStdString();
    const QString lesson = QStringLiteral("Colours,") + QString(64, u'c');
    EXPECT_EQ(report.out, QStringLiteral("Lesson,Lesson SHA-256,Record,Question,Right answer,Asked,Right (%),"
                                         "Everybody right,Answer,Chosen (%),Hardly chosen\r\n") +
                              lesson + QStringLiteral(",2,Sky,blue,4,25,0,red,50,0\r\n") + lesson +
                              QStringLiteral(",2,Sky,blue,4,25,0,(no answer),25,0\r\n") + lesson +
                              QStringLiteral(",3,Grass,green,4,75,0,blue,25,0\r\n") + lesson +
                              QStringLiteral(",4,Sun,yellow,2,100,1,,,\r\n"));
}

// Merging one file twice changes nothing; an answer written as a formula comes back as it was.
TEST(ClassReportMerge, SameFileTwiceAndFormulaAnswers)
{
    auto run = colourRun("eve", "pc3", 9, {sky(QStringLiteral("=1+1")), sky(QStringLiteral("blue"))});
    const QString csv = QString::fromUtf8(history::questionsCsv({run}, common::CsvTexts::ForSpreadsheets));
    const auto once = mergeQuestionsFiles({{QStringLiteral("a"), csv}});
    const auto twice = mergeQuestionsFiles({{QStringLiteral("a"), csv}, {QStringLiteral("b"), csv}});
    ASSERT_TRUE(once);
    ASSERT_TRUE(twice);
    EXPECT_EQ(*once, *twice);
    ASSERT_EQ(once->size(), 1u);
    EXPECT_EQ(once->front().asked, 2);
    EXPECT_EQ(once->front().wrong, (std::vector<WrongAnswer>{{QStringLiteral("=1+1"), 1}}));
}

struct HardlyCase {
    const char* name;
    int asked;
    int times;
    bool hardly;
};

class HardlyChosen : public ::testing::TestWithParam<HardlyCase> {};

TEST_P(HardlyChosen, UnderFivePercentOfAtLeastTwenty)
{
    QuestionTally question;
    question.asked = GetParam().asked;
    EXPECT_EQ(hardlyChosen({QStringLiteral("x"), GetParam().times}, question), GetParam().hardly);
}

INSTANTIATE_TEST_SUITE_P(ClassReport, HardlyChosen,
                         ::testing::Values(HardlyCase{"OneOfTwenty", 20, 1, false},
                                           HardlyCase{"OneOfTwentyOne", 21, 1, true},
                                           HardlyCase{"FourOfHundred", 100, 4, true},
                                           HardlyCase{"FiveOfHundred", 100, 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file that is not one of history --questions, or none at all, is refused with its place.
TEST_F(ClassReport, RefusesOtherFiles)
{
    QFile runs(folder.filePath(QStringLiteral("runs.csv")));
    ASSERT_TRUE(runs.open(QIODevice::WriteOnly));
    runs.write("Date,Learner,Lesson,Questions,Percent,Grade,Time,Ended\r\n");
    runs.close();
    const Outcome wrongFile = quizlesson({QStringLiteral("report"), files().front(), runs.fileName()});
    EXPECT_EQ(wrongFile.status, kExitRefused);
    EXPECT_EQ(wrongFile.err,
              QStringLiteral("quizlesson: ") + runs.fileName() +
                  QStringLiteral(": line 1 is not a line of quizlesson history --questions\n"));

    QString text = QString::fromUtf8(
        history::questionsCsv({colourRun("ann", "pc1", 9, {sun()})}, common::CsvTexts::ForSpreadsheets));
    text.replace(QStringLiteral(",0,1,4,Sun"), QStringLiteral(",0,one,4,Sun"));
    const auto badPosition = mergeQuestionsFiles({{QStringLiteral("bad.csv"), text}});
    ASSERT_FALSE(badPosition);
    EXPECT_EQ(badPosition.error().line, 2);

    const Outcome missing =
        quizlesson({QStringLiteral("report"), folder.filePath(QStringLiteral("gone.csv"))});
    EXPECT_EQ(missing.status, kExitRefused);
    EXPECT_EQ(quizlesson({QStringLiteral("report")}).status, kExitUsage);
}
