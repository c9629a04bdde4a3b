#include "common/ui/scaledarea.h"
#include "history/lessondigest.h"
#include "history/runtable.h"
#include "runner/core/runstart.h"
#include "runner/ui/historywindow.h"
#include "runner/ui/progresschart.h"
#include "runner/ui/runnerapp.h"
#include "runner/ui/welcomewindow.h"
#include "tests/history/fulldisk.h"
#include "tests/runner/fakeservices.h"
#include "tests/support/lessonbuilder.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace runner;

namespace {

support::TempLesson spellingLesson()
{
    support::LessonBuilder builder;
    builder.header(QStringLiteral("Spelling"), QStringLiteral("20"), {}, {}, QStringLiteral("3"));
    int number = 0;
    for (const char* word : {"necessary", "receive", "weird"})
        builder.question(QString::fromLatin1(word), QStringLiteral("right"), QStringLiteral("w1"),
                         QStringLiteral("w2"), QStringLiteral("w3"), QString::number(++number), QString());
    return builder.write();
}

history::AskedQuestion asked(int record, const char* question, bool right)
{
    return {record,
            QString::fromLatin1(question),
            QStringLiteral("right"),
            right ? QStringLiteral("right") : QStringLiteral("w1"),
            right,
            3};
}

QStringList listLines(const QListWidget& list)
{
    QStringList lines;
    for (int i = 0; i < list.count(); ++i)
        lines.push_back(list.item(i)->text());
    return lines;
}

} // namespace

// Ann ran the spelling lesson twice and missed "necessary" both times and "weird" once; Ben ran it
// twice, missing "receive" once; Ann also ran another lesson, sums.
class HistoryWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        history::HistoryStore& store = *fakes.history.store();
        const QString sha = history::lessonSha256(lesson::posixFileOps(), lesson.path());
        const auto add = [&](const char* learner, const QString& title, const QString& digest, int day,
                             int percent, std::vector<history::AskedQuestion> questions) {
            history::RunRecord run;
            run.learner = QString::fromLatin1(learner);
            run.lessonTitle = title;
            run.lessonPath = lesson.path();
            run.lessonSha256 = digest;
            run.started = history::wallClock(QDate(2026, 12, day), QTime(9, 0));
            run.asked = int(questions.size());
            run.percent = percent;
            run.end = history::RunEnd::Finished;
            ASSERT_TRUE(store.finishRun(std::nullopt, run, questions));
        };
        add("Ann", "Spelling", sha, 14, 33,
            {asked(2, "necessary", false), asked(3, "receive", true), asked(4, "weird", false)});
        add("Ben", "Spelling", sha, 15, 50, {asked(2, "necessary", true), asked(3, "receive", false)});
        add("Ben", "Spelling", sha, 16, 100, {asked(2, "necessary", true), asked(3, "receive", true)});
        add("Ann", "Spelling", sha, 18, 67, {asked(2, "necessary", false), asked(3, "receive", true)});
        add("Ann", "Sums", QString(64, QLatin1Char('b')), 19, 50, {asked(2, "1+1", false)});
        window = std::make_unique<HistoryWindow>(state, bank, fakes.services);
    }
    template <typename T> T& child(const char* name) const
    {
        return *window->findChild<T*>(QString::fromLatin1(name));
    }
    QTableView& table() const { return child<QTableView>("RunsTable"); }
    QString cell(int row, int column) const { return table().model()->index(row, column).data().toString(); }
    void chooseLearner(const QString& name)
    {
        auto& box = child<QComboBox>("LearnerFilter");
        box.setCurrentIndex(box.findText(name));
    }
    void chooseLesson(const QString& title)
    {
        auto& box = child<QComboBox>("LessonFilter");
        box.setCurrentIndex(box.findText(title, Qt::MatchStartsWith));
    }
    // The run of the given date, as the table shows it now.
    void chooseRunOf(const QString& date)
    {
        for (int row = 0; row < table().model()->rowCount(); ++row) {
            if (cell(row, history::DateColumn).startsWith(date))
                return table().setCurrentIndex(table().model()->index(row, 0));
        }
        FAIL() << "no run of " << date.toStdString();
    }

    FakeServices fakes;
    support::TempLesson lesson = spellingLesson();
    SessionState state;
    QuestionBank bank;
    std::unique_ptr<HistoryWindow> window;
};

TEST_F(HistoryWindowTest, FiltersByLearnerAndLessonAndSortsByAnyColumn)
{
    EXPECT_EQ(table().model()->rowCount(), 5);
    EXPECT_EQ(cell(0, history::DateColumn), QStringLiteral("2026-12-19 09:00")) << "newest first";

    chooseLearner(QStringLiteral("Ann"));
    EXPECT_EQ(table().model()->rowCount(), 3);
    chooseLesson(QStringLiteral("Spelling"));
    EXPECT_EQ(table().model()->rowCount(), 2);
    EXPECT_EQ(listLines(child<QListWidget>("MostMissed")),
              (QStringList{"necessary: right (2\u00d7)", "weird: right (1\u00d7)"}))
        << "the lesson's misses, of the learner shown";
    chooseLearner(QStringLiteral("Everyone"));
    EXPECT_EQ(table().model()->rowCount(), 4);
    EXPECT_EQ(
        listLines(child<QListWidget>("MostMissed")),
        (QStringList{"necessary: right (2\u00d7)", "receive: right (1\u00d7)", "weird: right (1\u00d7)"}));

    table().sortByColumn(history::PercentColumn, Qt::AscendingOrder);
    EXPECT_EQ(cell(0, history::PercentColumn), QStringLiteral("33%"));
    EXPECT_EQ(cell(3, history::PercentColumn), QStringLiteral("100%")) << "as numbers, not as text";
    table().sortByColumn(history::LearnerColumn, Qt::DescendingOrder);
    EXPECT_EQ(cell(0, history::LearnerColumn), QStringLiteral("Ben"));
}

TEST_F(HistoryWindowTest, PractisesAChosenRunsMissedQuestionsFromTheUnchangedLesson)
{
    QSignalSpy started(window.get(), &HistoryWindow::practiceStarted);
    chooseRunOf(QStringLiteral("2026-12-16"));
    EXPECT_FALSE(child<QPushButton>("PractiseThese").isEnabled()) << "Ben missed nothing";
    chooseRunOf(QStringLiteral("2026-12-14"));
    EXPECT_EQ(listLines(child<QListWidget>("RunMissed")),
              (QStringList{"necessary: right (you chose: w1)", "weird: right (you chose: w1)"}));
    ASSERT_TRUE(child<QPushButton>("PractiseThese").isEnabled());

    child<QPushButton>("PractiseThese").click();
    ASSERT_EQ(started.count(), 1);
    EXPECT_TRUE(isPractice(state));
    EXPECT_EQ(state.PracticeRows, (std::vector<int>{0, 2}));
    EXPECT_EQ(state.QuestionsToAsk, 2);
    EXPECT_EQ(state.LessonTitle, QStringLiteral("Spelling"));
    EXPECT_EQ(bank.rowCount(), 3);
    EXPECT_EQ(state.Learner, QStringLiteral("Ann")) << "the practice is Ann's";
    EXPECT_TRUE(fakes.prompts.asked.empty());
}

TEST_F(HistoryWindowTest, SaysWhyAnEditedOrMissingLessonCannotBePractised)
{
    QSignalSpy started(window.get(), &HistoryWindow::practiceStarted);
    chooseRunOf(QStringLiteral("2026-12-14"));
    QByteArray bytes = support::contentsOf(lesson.path());
    bytes.replace("receive", "recieve"); // not one of the missed: the digest alone tells
    {
        QFile edited(lesson.path());
        ASSERT_TRUE(edited.open(QIODevice::WriteOnly));
        edited.write(bytes);
    }
    child<QPushButton>("PractiseThese").click();
    ASSERT_TRUE(QFile::remove(lesson.path()));
    child<QPushButton>("PractiseThese").click();

    EXPECT_EQ(started.count(), 0);
    EXPECT_EQ(fakes.prompts.messageTexts(), (std::vector<QString>{texts::practiceLessonChanged(lesson.path()),
                                                                  texts::practiceLessonGone(lesson.path())}));
    EXPECT_FALSE(isPractice(state));
    EXPECT_EQ(bank.rowCount(), 0) << "nothing of the lesson loaded";
}

TEST_F(HistoryWindowTest, ExportsWhatIsShownAsAPrivateCsvFile)
{
    chooseLearner(QStringLiteral("Ben"));
    const QString path = fakes.historyFolder.folder.filePath(QStringLiteral("ben.csv"));
    fakes.prompts.files = {path};
    child<QPushButton>("ExportCsv").click();
    const QByteArray sha = history::lessonSha256(lesson::posixFileOps(), lesson.path()).toLatin1();
    EXPECT_EQ(support::contentsOf(path),
              "Date,Learner,Lesson,Questions,Percent,Grade,Time,Ended,Login,Computer,Lesson SHA-256\r\n"
              "2026-12-16 09:00,Ben,Spelling,2,100%,,00:00:00,finished,,," +
                  sha +
                  "\r\n"
                  "2026-12-15 09:00,Ben,Spelling,2,50%,,00:00:00,finished,,," +
                  sha + "\r\n")
        << "in the order shown";
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(HistoryWindowTest, RemovesOneLearnersHistoryAfterAsking)
{
    chooseLearner(QStringLiteral("Ann"));
    fakes.prompts.answers = {common::Answer::No, common::Answer::Yes};
    child<QPushButton>("RemoveLearner").click();
    EXPECT_EQ(table().model()->rowCount(), 3) << "No keeps everything";
    child<QPushButton>("RemoveLearner").click();
    EXPECT_EQ(table().model()->rowCount(), 2);
    EXPECT_EQ(cell(0, history::LearnerColumn), QStringLiteral("Ben"));
    EXPECT_EQ(child<QComboBox>("LearnerFilter").findText(QStringLiteral("Ann")), -1);
    EXPECT_EQ(fakes.prompts.messageTexts().front(), texts::removeLearnerQuestion(QStringLiteral("Ann")));
    EXPECT_FALSE(child<QPushButton>("RemoveLearner").isEnabled()) << "for everyone there is no one to remove";
}

// From the welcome window's menu to a practice run in the question window.
TEST(HistoryFromTheWelcomeWindow, OpensAndStartsAPracticeRun)
{
    FakeServices fakes;
    const support::TempLesson lesson = spellingLesson();
    history::RunRecord run;
    run.learner = QStringLiteral("Ann");
    run.lessonPath = lesson.path();
    run.lessonSha256 = history::lessonSha256(lesson::posixFileOps(), lesson.path());
    ASSERT_TRUE(fakes.history.store()->finishRun(std::nullopt, run, {asked(3, "receive", false)}));
    RunnerApp app(fakes.services);
    app.showWelcome();
    app.welcome()->findChild<QAction*>(QStringLiteral("HistoryItem"))->trigger();
    ASSERT_TRUE(app.historyWindow());
    EXPECT_TRUE(app.historyWindow()->isVisible());
    auto& table = *app.historyWindow()->findChild<QTableView*>(QStringLiteral("RunsTable"));
    table.setCurrentIndex(table.model()->index(0, 0));
    app.historyWindow()->findChild<QPushButton*>(QStringLiteral("PractiseThese"))->click();
    ASSERT_TRUE(app.questions());
    EXPECT_FALSE(app.historyWindow());
    EXPECT_EQ(app.state().PracticeRows, std::vector<int>{1});
}

// The chosen learner's finished runs of the chosen lesson, oldest first from left to right at
// their percentages; a run left early and a practice of missed questions are not among them, and
// without both choices the chart says what to choose.
TEST_F(HistoryWindowTest, ChartsTheChosenLearnersPercentagesInTheChosenLesson)
{
    history::RunRecord early;
    early.learner = QStringLiteral("Ann");
    early.lessonTitle = QStringLiteral("Spelling");
    early.lessonPath = lesson.path();
    early.lessonSha256 = history::lessonSha256(lesson::posixFileOps(), lesson.path());
    early.started = history::wallClock(QDate(2026, 12, 20), QTime(9, 0));
    early.percent = 10;
    early.end = history::RunEnd::EndedEarly;
    ASSERT_TRUE(fakes.history.store()->finishRun(std::nullopt, early, {}));
    history::RunRecord practice = early;
    practice.percent = 100;
    practice.end = history::RunEnd::Finished;
    practice.practice = true;
    ASSERT_TRUE(fakes.history.store()->finishRun(std::nullopt, practice, {}));
    window->reload();
    window->show();
    window->resize(1024, 768);
    QCoreApplication::processEvents();
    auto& chart = child<ProgressChart>("Progress");
    EXPECT_TRUE(chart.points().empty());
    EXPECT_EQ(chart.accessibleDescription(),
              QStringLiteral("Choose a learner and a lesson to see their progress."));

    chooseLearner(QStringLiteral("Ann"));
    EXPECT_TRUE(chart.points().empty()) << "every lesson at once is no progress";
    chooseLesson(QStringLiteral("Spelling"));
    ASSERT_EQ(chart.points(),
              (std::vector<ProgressPoint>{{history::wallClock(QDate(2026, 12, 14), QTime(9, 0)), 33},
                                          {history::wallClock(QDate(2026, 12, 18), QTime(9, 0)), 67}}));
    const QRectF area = chart.plotArea();
    ASSERT_FALSE(area.isEmpty());
    for (size_t i = 0; i < chart.points().size(); ++i) {
        const QPointF at = chart.placeOf(i);
        EXPECT_TRUE(area.contains(at)) << i;
        EXPECT_NEAR((area.bottom() - at.y()) / area.height(), chart.points()[i].percent / 100.0, 0.01) << i;
    }
    EXPECT_LT(chart.placeOf(0).x(), chart.placeOf(1).x()) << "the older run to the left";
    // Drawn where it is said to be: the point's ink is the chart's line colour.
    const QImage drawn = chart.grab().toImage();
    const QPoint dot = (chart.placeOf(1) * drawn.devicePixelRatio()).toPoint();
    EXPECT_EQ(drawn.pixelColor(dot), chart.palette().color(QPalette::Highlight));
    EXPECT_TRUE(chart.accessibleDescription().contains(QStringLiteral("33%")));
    EXPECT_TRUE(chart.accessibleDescription().contains(QStringLiteral("67%")));

    chooseLearner(QStringLiteral("Everyone"));
    EXPECT_TRUE(chart.points().empty());
}

// Maximised, its text scaled with the window as the welcome window's is, every column as wide as
// what it holds, and the run's list says what to choose until a run is chosen.
TEST_F(HistoryWindowTest, OpensMaximisedAtTheOtherWindowsScaleWithColumnsWhole)
{
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    const double desktop = QApplication::font().pointSizeF();
    window->show();
    window->resize(1920, 1080);
    SessionState welcomeState;
    WelcomeWindow welcome(welcomeState, bank, fakes.services);
    welcome.resize(1920, 1080);
    const double welcomeScale = ui::ScaledArea::of(welcome)->scale();
    EXPECT_NEAR(window->font().pointSizeF() / desktop, welcomeScale, welcomeScale * 0.1);
    EXPECT_EQ(table().font().pointSizeF(), window->font().pointSizeF()) << "the table's text too";
    window->resize(640, 480);
    EXPECT_EQ(window->font().pointSizeF(), desktop) << "never below the desktop's";

    window->resize(1024, 768);
    QCoreApplication::processEvents();
    for (int column = 0; column < table().model()->columnCount(); ++column) {
        EXPECT_GE(table().columnWidth(column),
                  static_cast<QAbstractItemView&>(table()).sizeHintForColumn(column))
            << column;
        EXPECT_GE(table().columnWidth(column), table().horizontalHeader()->sectionSizeHint(column)) << column;
    }
    EXPECT_EQ(listLines(child<QListWidget>("RunMissed")),
              QStringList{QStringLiteral("Choose a run to see the questions it missed.")});
    EXPECT_FALSE(child<QPushButton>("PractiseThese").isEnabled());
}

// On a full disk the History window shows the runs as they are, without a word of trouble.
TEST(HistoryOnAFullDisk, ShowsEveryRun)
{
    FakeServices fakes;
    {
        auto store = history::HistoryStore::open(fakes.historyFolder.path(), lesson::posixFileOps());
        ASSERT_TRUE(store);
        for (int day = 14; day < 17; ++day) {
            history::RunRecord run;
            run.learner = QStringLiteral("Ann");
            run.started = history::wallClock(QDate(2026, 12, day), QTime(9, 0));
            run.end = history::RunEnd::Finished;
            ASSERT_TRUE((*store)->finishRun(std::nullopt, run, {asked(2, "necessary", false)}));
        }
    }
    const FullDisk full;
    SessionState state;
    QuestionBank bank;
    HistoryWindow window(state, bank, fakes.services);
    EXPECT_EQ(window.findChild<QTableView*>(QStringLiteral("RunsTable"))->model()->rowCount(), 3);
    EXPECT_TRUE(fakes.prompts.messageTexts().empty());
}
