#include "history/historyreport.h"
#include "history/historystore.h"
#include "history/lessondigest.h"
#include "tests/history/fulldisk.h"
#include "tests/history/historyfixture.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace history;

namespace {

struct Report {
    bool ok;
    QString out;
    QString err;
};

Report report(const QString& path, const ReportRequest& request)
{
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const bool ok = reportRuns(path, lesson::posixFileOps(), request, outStream, errStream);
    outStream.flush();
    errStream.flush();
    return {ok, out, err};
}

} // namespace

// A teacher's two learners on one lesson file, and the same lesson since edited.
class HistoryReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        lessonPath = folder.folder.filePath(QStringLiteral("spelling.txt"));
        QFile lesson(lessonPath);
        ASSERT_TRUE(lesson.open(QIODevice::WriteOnly));
        lesson.write("the lesson as it is now");
        lesson.close();
        auto store = HistoryStore::open(folder.path(), lesson::posixFileOps());
        ASSERT_TRUE(store);
        RunRecord ann = spellingRun(QStringLiteral("Ann"));
        ann.lessonSha256 = lessonSha256(lesson::posixFileOps(), lessonPath);
        RunRecord ben = spellingRun(QStringLiteral("Ben, \"the quick\""));
        ben.lessonSha256 = ann.lessonSha256;
        ben.started = ben.started.addDays(1);
        ASSERT_TRUE((*store)->finishRun(std::nullopt, ann, {}));
        ASSERT_TRUE((*store)->finishRun(std::nullopt, ben, {}));
        ASSERT_TRUE((*store)->finishRun(std::nullopt, spellingRun(QStringLiteral("Ann")), {}));
    }

    HistoryFolder folder;
    QString lessonPath;
};

TEST_F(HistoryReport, ListsOneLearnersRunsOfTheLessonAsItIsNowAsCsv)
{
    const Report r = report(folder.path(), {QStringLiteral("Ann"), lessonPath, true});
    ASSERT_TRUE(r.ok) << r.err.toStdString();
    EXPECT_EQ(r.out,
              QStringLiteral("Date,Learner,Lesson,Questions,Percent,Grade,Time,Ended,Login,Computer,"
                             "Lesson SHA-256\r\n"
                             "2026-12-21 09:00,Ann,Spelling,3,33%,F,00:02:05,finished,ann,room4-pc07,") +
                  lessonSha256(lesson::posixFileOps(), lessonPath) + QStringLiteral("\r\n"));
}

TEST_F(HistoryReport, QuotesWhatCsvNeedsQuotedAndAlignsText)
{
    const Report csv = report(folder.path(), {std::nullopt, lessonPath, true});
    EXPECT_TRUE(csv.out.contains(QStringLiteral("\"Ben, \"\"the quick\"\"\"")));
    const Report text = report(folder.path(), {});
    const QStringList lines = text.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].indexOf(QStringLiteral("Lesson")), lines[1].indexOf(QStringLiteral("Spelling")))
        << text.out.toStdString();
}

TEST_F(HistoryReport, AnUnreadableLessonOrHistoryIsAnErrorAndNoHistoryIsNoRuns)
{
    const Report missingLesson =
        report(folder.path(), {std::nullopt, lessonPath + QStringLiteral(".gone"), false});
    EXPECT_FALSE(missingLesson.ok);
    EXPECT_TRUE(missingLesson.err.contains(QStringLiteral("cannot be read")));

    const QString none = folder.folder.filePath(QStringLiteral("nowhere/history.sqlite"));
    const Report empty = report(none, {std::nullopt, std::nullopt, true});
    EXPECT_TRUE(empty.ok);
    EXPECT_EQ(empty.out,
              QStringLiteral("Date,Learner,Lesson,Questions,Percent,Grade,Time,Ended,Login,Computer,"
                             "Lesson SHA-256\r\n"));
    EXPECT_FALSE(QFileInfo::exists(none)) << "a report makes no history";

    HistoryFolder newer;
    ASSERT_TRUE(HistoryStore::open(newer.path(), lesson::posixFileOps()));
    {
        QFile file(newer.path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(60); // the header's user_version
        file.write(QByteArray("\x00\x00\x00\x63", 4));
    }
    const Report tooNew = report(newer.path(), {});
    EXPECT_TRUE(tooNew.ok) << "a newer program's runs are read: " << tooNew.err.toStdString();
}

// Listing needs no room: nothing is made, migrated or written.
TEST_F(HistoryReport, ListsOnAFullDisk)
{
    const Report written = report(folder.path(), {});
    ASSERT_TRUE(written.ok) << written.err.toStdString();
    const FullDisk full;
    const Report onAFullDisk = report(folder.path(), {});
    EXPECT_TRUE(onAFullDisk.ok) << onAFullDisk.err.toStdString();
    EXPECT_EQ(onAFullDisk.out, written.out);
}

TEST_F(HistoryReport, ListsFromAFolderThatCannotBeWritten)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder";
    const Report written = report(folder.path(), {});
    const QByteArray place = QFile::encodeName(QFileInfo(folder.path()).absolutePath());
    ::chmod(place.constData(), 0500);
    const Report readOnly = report(folder.path(), {});
    ::chmod(place.constData(), 0700);
    EXPECT_TRUE(readOnly.ok) << readOnly.err.toStdString();
    EXPECT_EQ(readOnly.out, written.out);
}

// A learner's name the runner took as typed: the listing shows it, a terminal never obeys it; a CSV
// file keeps the name as it is.
TEST(HistoryReportForATerminal, ShowsControlCharactersEscaped)
{
    HistoryFolder folder;
    auto store = HistoryStore::open(folder.path(), lesson::posixFileOps());
    ASSERT_TRUE(store);
    ASSERT_TRUE((*store)->finishRun(std::nullopt, spellingRun(QStringLiteral("Eve\x1b]0;x\x07")), {}));
    store->reset();

    const Report text = report(folder.path(), {});
    EXPECT_TRUE(text.out.contains(QStringLiteral("Eve\\x1b]0;x\\x07 "))) << text.out.toStdString();
    const Report file = report(folder.path(), {std::nullopt, std::nullopt, true, false});
    EXPECT_TRUE(file.out.contains(QStringLiteral(",Eve\x1b]0;x\x07,")));
    const Report terminal = report(folder.path(), {std::nullopt, std::nullopt, true, true});
    EXPECT_TRUE(terminal.out.contains(QStringLiteral(",Eve\\x1b]0;x\\x07,")));
    for (const Report* shown : {&text, &terminal})
        EXPECT_FALSE(shown->out.contains(QChar(0x1b)));
}

// A name typed as a formula would be a live link in a spreadsheet; a script gets it as typed.
TEST_F(HistoryReport, CsvShowsAFormulaAsTextUnlessRaw)
{
    auto store = HistoryStore::open(folder.path(), lesson::posixFileOps());
    ASSERT_TRUE(store);
    ASSERT_TRUE((*store)->finishRun(std::nullopt,
                                    spellingRun(QStringLiteral("=HYPERLINK(\"http://x\";\"Stars\")")), {}));
    const Report sheet = report(folder.path(), {std::nullopt, std::nullopt, true});
    EXPECT_TRUE(sheet.out.contains(QStringLiteral(",\"'=HYPERLINK(\"\"http://x\"\";\"\"Stars\"\")\",")))
        << sheet.out.toStdString();
    const Report raw = report(folder.path(), {std::nullopt, std::nullopt, true, false, true});
    EXPECT_TRUE(raw.out.contains(QStringLiteral(",\"=HYPERLINK(\"\"http://x\"\";\"\"Stars\"\")\",")))
        << raw.out.toStdString();
}

// One row per question asked, each naming its run (start to the second, login, computer, lesson),
// so that a class's files can be merged.
TEST(HistoryQuestions, OneRowPerQuestionAsked)
{
    HistoryFolder folder;
    auto store = HistoryStore::open(folder.path(), lesson::posixFileOps());
    ASSERT_TRUE(store);
    ASSERT_TRUE((*store)->finishRun(std::nullopt, spellingRun(), spellingQuestions()));
    store->reset();
    ReportRequest request;
    request.questions = true;
    const Report r = report(folder.path(), request);
    ASSERT_TRUE(r.ok) << r.err.toStdString();
    const QString run =
        QStringLiteral("2026-12-21 09:00:00,Ann,ann,room4-pc07,Spelling,") + QString(64, u'a');
    EXPECT_EQ(r.out,
              QStringLiteral("Date,Learner,Login,Computer,Lesson,Lesson SHA-256,Practice,Position,Record,"
                             "Question,Right answer,First answer,Right,Seconds\r\n") +
                  run + QStringLiteral(",0,1,2,nece_ _ary,ss,s,0,7\r\n") + run +
                  QStringLiteral(",0,2,3,rec_ _ve,ei,ei,1,3\r\n") + run +
                  QStringLiteral(",0,3,4,wei_ _d,er,,0,\r\n"));
}

// Moodle's gradebook: a row per login, a column per lesson (two of one title told apart), the
// best or last percentage of finished runs; practices, unfinished runs and runs without a login
// give none.
struct GradeCase {
    const char* name;
    GradePick pick;
    const char* ann;
};

class MoodleGrades : public testing::TestWithParam<GradeCase> {};

TEST_P(MoodleGrades, PicksOnePercentagePerLoginAndLesson)
{
    HistoryFolder folder;
    auto store = HistoryStore::open(folder.path(), lesson::posixFileOps());
    ASSERT_TRUE(store);
    const auto add = [&](const QString& login, const QString& sha, int percent, int day) {
        RunRecord run = spellingRun();
        run.login = login;
        run.lessonSha256 = sha;
        run.percent = percent;
        run.started = run.started.addDays(day);
        return run;
    };
    const QString spelling(64, u'a'), edited(64, u'b');
    std::vector<RunRecord> runs{add("ann", spelling, 80, 0), add("ann", spelling, 50, 1),
                                add("ben", spelling, 90, 2), add("ann", edited, 70, 3),
                                add("", spelling, 100, 4),   add("ben", spelling, 100, 5),
                                add("ben", spelling, 100, 6)};
    runs[5].practice = true;
    runs[6].end = RunEnd::EndedEarly;
    for (const RunRecord& run : runs)
        ASSERT_TRUE((*store)->finishRun(std::nullopt, run, {}));
    store->reset();
    ReportRequest request;
    request.moodleGrades = GetParam().pick;
    const Report r = report(folder.path(), request);
    ASSERT_TRUE(r.ok) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("username,Spelling (aaaaaaaa),Spelling (bbbbbbbb)\r\n") +
                         QString::fromLatin1(GetParam().ann) + QStringLiteral("\r\nben,90,\r\n"));
}

INSTANTIATE_TEST_SUITE_P(HistoryReport, MoodleGrades,
                         testing::Values(GradeCase{"Best", GradePick::Best, "ann,80,70"},
                                         GradeCase{"Last", GradePick::Last, "ann,50,70"}),
                         [](const auto& info) { return std::string(info.param.name); });
