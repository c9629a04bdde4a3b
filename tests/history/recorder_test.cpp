#include "history/recorder.h"
#include "tests/history/failingstore.h"
#include "tests/history/fulldisk.h"
#include "tests/history/historyfixture.h"
#include "tests/support/failingfileops.h"
#include "tests/support/rownames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace history;

namespace {

// A whole run through the recorder: begun, its questions left one by one, ended.
bool recordARun(Recorder& recorder, const RunRecord& run = spellingRun())
{
    RunRecord begun = run;
    begun.end = RunEnd::Unfinished;
    recorder.runStarted(begun);
    for (const AskedQuestion& question : spellingQuestions())
        recorder.questionAsked(question);
    return recorder.runEnded(run);
}

std::vector<StoredRun> storedRuns(const HistoryFolder& folder)
{
    auto store = HistoryStore::open(folder.path(), lesson::posixFileOps());
    return store ? *(*store)->runs() : std::vector<StoredRun>{};
}

} // namespace

TEST(Recorder, RecordsTheRunWithEveryQuestion)
{
    HistoryFolder folder;
    Recorder recorder(folder.path(), lesson::posixFileOps());
    ASSERT_TRUE(recordARun(recorder));
    EXPECT_TRUE(recorder.lastRunRecorded());
    const auto runs = storedRuns(folder);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs.front().run, spellingRun());
    auto store = HistoryStore::open(folder.path(), lesson::posixFileOps());
    EXPECT_EQ(*(*store)->questions(runs.front().id), spellingQuestions());
}

// Once an append fails the rest of the run appends nothing, so that a locked or full store costs
// one wait and not one per question; the end writes the run whole.
TEST(Recorder, StopsAppendingAfterAFailureAndWritesTheWholeRunAtTheEnd)
{
    HistoryFolder folder;
    FailingStore faults;
    faults.failFrom(StoreStep::Write, 2, StoreError::Locked, 1); // the first append
    Recorder recorder(folder.path(), lesson::posixFileOps(), &faults);
    ASSERT_TRUE(recordARun(recorder));
    EXPECT_EQ(faults.calls[StoreStep::Write], 3) << "begin, the failed append, the end";
    auto store = HistoryStore::open(folder.path(), lesson::posixFileOps());
    const auto runs = *(*store)->runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(*(*store)->questions(runs.front().id), spellingQuestions());
}

struct FailureCase {
    const char* name;
    StoreStep step;
    int nth;
    StoreError error;
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class RecorderFailure : public testing::TestWithParam<FailureCase> {};

// Whatever the store fails with, every call returns, the run is not recorded as it ended and says
// so, and the next run tries again. What was appended before the failure stays, unfinished.
TEST_P(RecorderFailure, RunGoesOnAndTheNextRunTriesAgain)
{
    const FailureCase& c = GetParam();
    HistoryFolder folder;
    FailingStore faults;
    faults.failFrom(c.step, c.nth, c.error, 1);
    Recorder recorder(folder.path(), lesson::posixFileOps(), &faults);
    EXPECT_FALSE(recordARun(recorder));
    EXPECT_FALSE(recorder.lastRunRecorded());
    EXPECT_EQ(faults.calls[StoreStep::Open], 1) << "opened once for the run, not once a question";
    EXPECT_TRUE(recordARun(recorder));
    const auto runs = storedRuns(folder);
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.back().run, spellingRun());
    EXPECT_EQ(std::count_if(runs.begin(), runs.end(),
                            [](const StoredRun& r) { return r.run.end == RunEnd::Finished; }),
              1);
}

INSTANTIATE_TEST_SUITE_P(
    Recorder, RecorderFailure,
    testing::Values(FailureCase{"CannotOpen", StoreStep::Open, 1, StoreError::CannotOpen},
                    FailureCase{"DiskFullAtTheEnd", StoreStep::Write, 5, StoreError::DiskFull},
                    FailureCase{"LockedAtTheEnd", StoreStep::Write, 5, StoreError::Locked}),
    support::RowName());

TEST(Recorder, RemembersTheLearnerForTheNextStart)
{
    HistoryFolder folder;
    Recorder(folder.path(), lesson::posixFileOps()).setLearner(QStringLiteral("Ann"));
    Recorder next(folder.path(), lesson::posixFileOps());
    EXPECT_EQ(next.learner(), QStringLiteral("Ann"));
    next.setLearner(QString());
    EXPECT_EQ(Recorder(folder.path(), lesson::posixFileOps()).learner(), QString());
}

// A file whose first page is sound but whose tables are damaged opens, then fails its writes: the
// run goes to a new file and the damaged one is kept beside it.
TEST(Recorder, AFileDamagedPastItsFirstPageIsSetAsideAndTheRunWrittenAfresh)
{
    HistoryFolder folder;
    {
        auto store = HistoryStore::open(folder.path(), lesson::posixFileOps());
        ASSERT_TRUE(store);
        ASSERT_TRUE((*store)->finishRun(std::nullopt, spellingRun(), spellingQuestions()));
    }
    {
        QFile file(folder.path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_GT(file.size(), 2 * 4096);
        file.seek(4096); // the page after the schema: the runs table
        file.write(QByteArray(4096, '\xa5'));
    }
    Recorder recorder(folder.path(), lesson::posixFileOps());
    EXPECT_TRUE(recordARun(recorder));
    EXPECT_EQ(storedRuns(folder).size(), 1u);
    const QStringList aside =
        QFileInfo(folder.path()).dir().entryList({QStringLiteral("history.sqlite.corrupt-*")}, QDir::Files);
    EXPECT_EQ(aside.size(), 1) << aside.join(QLatin1Char(' ')).toStdString();
}

namespace {

constexpr int kEarlierRuns = 2;

// One statement on the file through a connection of the test's own, as another program would.
void execOn(const QString& path, const QString& sql)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(sql)) << sql.toStdString() << ": " << query.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
}

void flipHeaderBit(const QString& path, qint64 offset, char bit)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(offset));
    char byte = 0;
    ASSERT_TRUE(file.getChar(&byte));
    ASSERT_TRUE(file.seek(offset));
    ASSERT_TRUE(file.putChar(char(byte ^ bit)));
}

// The header's user_version is the four bytes at 60, the high one first.
void negativeVersion(const QString& path)
{
    flipHeaderBit(path, 60, char(0x80));
}
void hugeVersion(const QString& path)
{
    flipHeaderBit(path, 60, 0x40);
}
// A write version SQLite does not know makes it refuse every write, as a read-only place would.
void writeVersionBit(const QString& path)
{
    flipHeaderBit(path, 18, 0x04);
}
// A schema format SQLite does not know makes it refuse the schema.
void schemaFormatBit(const QString& path)
{
    flipHeaderBit(path, 47, 0x08);
}
void newerVersion(const QString& path)
{
    execOn(path, QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion + 1));
}
void changedColumnName(const QString& path)
{
    execOn(path, QStringLiteral("ALTER TABLE runs RENAME COLUMN learner TO learnr"));
}
void missingTable(const QString& path)
{
    execOn(path, QStringLiteral("DROP TABLE questions"));
}
// Another program's trigger: the pages and the tables are sound, yet no run can be written.
void triggerThatRefusesEveryRun(const QString& path)
{
    execOn(path, QStringLiteral(
                     "CREATE TRIGGER refuse BEFORE INSERT ON runs BEGIN SELECT RAISE(ABORT, 'no'); END"));
}
void randomBytes(const QString& path)
{
    std::mt19937 random(41);
    QByteArray bytes(8192, '\0');
    for (char& byte : bytes)
        byte = char(random());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}
// As cleaners and file synchronisers do while a runner records.
void walAndSharedMemoryRemoved(const QString& path)
{
    ASSERT_TRUE(QFile::remove(path + QStringLiteral("-wal")));
    ASSERT_TRUE(QFile::remove(path + QStringLiteral("-shm")));
}

QStringList setAsideFiles(const QString& path)
{
    return QFileInfo(path).dir().entryList({QFileInfo(path).fileName() + QStringLiteral(".corrupt-*")},
                                           QDir::Files);
}

enum class When { BeforeTheRun, DuringTheRun };

struct HostileCase {
    const char* name;
    void (*harm)(const QString& path);
    When when;
    std::optional<HistoryNotice::Kind> told; // said once to each window
    bool recorded;
    int runsAtTheName; // in the file at the history's name afterwards
};

void PrintTo(const HostileCase& c, std::ostream* os)
{
    *os << c.name;
}

class HostileHistory : public testing::TestWithParam<HostileCase> {};

} // namespace

// Whatever state the history is in, the run is taken to its end, a damaged file is kept aside and
// a new one started, a newer one is read and left alone, and what was done is told once to each
// window that tells it.
TEST_P(HostileHistory, NeverStopsARunAndTellsWhatItDidOnce)
{
    const HostileCase& c = GetParam();
    HistoryFolder folder;
    {
        auto store = HistoryStore::open(folder.path(), lesson::posixFileOps());
        ASSERT_TRUE(store);
        for (int i = 0; i < kEarlierRuns; ++i)
            ASSERT_TRUE((*store)->finishRun(std::nullopt, spellingRun(), spellingQuestions()));
    }
    if (c.when == When::BeforeTheRun)
        c.harm(folder.path());

    Recorder recorder(folder.path(), lesson::posixFileOps());
    RunRecord begun = spellingRun();
    begun.end = RunEnd::Unfinished;
    recorder.runStarted(begun);
    recorder.questionAsked(spellingQuestions()[0]);
    if (c.when == When::DuringTheRun)
        c.harm(folder.path());
    for (size_t i = 1; i < spellingQuestions().size(); ++i)
        recorder.questionAsked(spellingQuestions()[i]);
    EXPECT_EQ(recorder.runEnded(spellingRun()), c.recorded);

    const std::vector<HistoryNotice> told = recorder.untoldNotices(NoticeReader::ResultsWindow);
    ASSERT_EQ(told.size(), c.told ? 1u : 0u);
    EXPECT_TRUE(recorder.untoldNotices(NoticeReader::ResultsWindow).empty()) << "said once";
    EXPECT_EQ(recorder.untoldNotices(NoticeReader::HistoryWindow), told);
    const QStringList aside = setAsideFiles(folder.path());
    if (c.told == HistoryNotice::Kind::SetAside) {
        EXPECT_EQ(told.front().kind, HistoryNotice::Kind::SetAside);
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(QFileInfo(told.front().file).fileName(), aside.front()) << "the kept file's name is told";
    } else {
        EXPECT_TRUE(aside.isEmpty()) << aside.join(QLatin1Char(' ')).toStdString();
        if (c.told) {
            EXPECT_EQ(told.front(), (HistoryNotice{*c.told, folder.path()}));
        }
    }
    ASSERT_TRUE(recorder.store());
    EXPECT_EQ(recorder.store()->runs()->size(), size_t(c.runsAtTheName)) << "what is there can be read";

    // The next run meets the history as this one left it, and nothing more is told.
    recordARun(recorder);
    EXPECT_EQ(recorder.lastRunRecorded(), c.recorded);
    EXPECT_TRUE(recorder.untoldNotices(NoticeReader::ResultsWindow).empty());
    EXPECT_EQ(setAsideFiles(folder.path()).size(), aside.size());
}

INSTANTIATE_TEST_SUITE_P(
    Recorder, HostileHistory,
    testing::Values(
        HostileCase{"NegativeVersion", negativeVersion, When::BeforeTheRun, HistoryNotice::Kind::SetAside,
                    true, 1},
        HostileCase{"HugeVersion", hugeVersion, When::BeforeTheRun, HistoryNotice::Kind::SetAside, true, 1},
        HostileCase{"WriteVersionBit", writeVersionBit, When::BeforeTheRun, HistoryNotice::Kind::SetAside,
                    true, 1},
        HostileCase{"SchemaFormatBit", schemaFormatBit, When::BeforeTheRun, HistoryNotice::Kind::SetAside,
                    true, 1},
        HostileCase{"NewerVersion", newerVersion, When::BeforeTheRun, HistoryNotice::Kind::NewerReadOnly,
                    false, kEarlierRuns},
        HostileCase{"ChangedColumnName", changedColumnName, When::DuringTheRun, HistoryNotice::Kind::SetAside,
                    true, 1},
        HostileCase{"MissingTable", missingTable, When::BeforeTheRun, HistoryNotice::Kind::SetAside, true, 1},
        HostileCase{"TriggerThatRefusesEveryRun", triggerThatRefusesEveryRun, When::BeforeTheRun,
                    HistoryNotice::Kind::SetAside, true, 1},
        HostileCase{"RandomBytes", randomBytes, When::BeforeTheRun, HistoryNotice::Kind::SetAside, true, 1},
        HostileCase{"WalAndSharedMemoryRemoved", walAndSharedMemoryRemoved, When::DuringTheRun, std::nullopt,
                    true, kEarlierRuns + 1}),
    support::RowName());

// Two runners on one file: the second finds it damaged while the first has it open, and leaves
// it where it is, saying so; once the first has closed it, it is set aside and said again.
TEST(Recorder, NeverSetsAsideAFileAnotherRunnerHasOpen)
{
    HistoryFolder folder;
    auto first = HistoryStore::open(folder.path(), lesson::posixFileOps());
    ASSERT_TRUE(first);
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE((*first)->finishRun(std::nullopt, spellingRun(), spellingQuestions()));
    (*first)->checkpoint(); // as at a run's end, so that the runs are in the file itself
    {
        QFile file(folder.path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_GT(file.size(), 2 * 4096);
        file.seek(4096); // the page after the schema: the runs table
        file.write(QByteArray(4096, '\xa5'));
    }
    Recorder second(folder.path(), lesson::posixFileOps());
    EXPECT_FALSE(recordARun(second));
    EXPECT_TRUE(setAsideFiles(folder.path()).isEmpty()) << "the first runner's file stays at its name";
    EXPECT_EQ(second.untoldNotices(NoticeReader::ResultsWindow),
              (std::vector<HistoryNotice>{{HistoryNotice::Kind::DamagedInUse, folder.path()}}));
    EXPECT_FALSE(recordARun(second));
    EXPECT_TRUE(second.untoldNotices(NoticeReader::ResultsWindow).empty())
        << "the same news is not told twice";

    first->reset();
    EXPECT_TRUE(recordARun(second));
    const QStringList aside = setAsideFiles(folder.path());
    ASSERT_EQ(aside.size(), 1);
    const auto told = second.untoldNotices(NoticeReader::ResultsWindow);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.front().kind, HistoryNotice::Kind::SetAside);
    EXPECT_EQ(QFileInfo(told.front().file).fileName(), aside.front());
    EXPECT_EQ(storedRuns(folder).size(), 1u);
}

// Each run's end empties the WAL into the file, so that it never grows past a run's pages, however
// many runs a computer keeps.
TEST(Recorder, KeepsTheWalSmallOverManyRuns)
{
    constexpr qint64 kRunsPages = 64 * 4096;
    HistoryFolder folder;
    Recorder recorder(folder.path(), lesson::posixFileOps());
    qint64 largest = 0;
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(recordARun(recorder));
        largest = std::max(largest, QFileInfo(folder.path() + QStringLiteral("-wal")).size());
    }
    EXPECT_LT(largest, kRunsPages);
    EXPECT_EQ(storedRuns(folder).size(), 300u);
}

class FullDiskHistory : public testing::TestWithParam<bool> {};

// On a full disk the history is read, by itself or beside a runner that has it open, and a run is
// not recorded but goes on; once there is room again the next run is.
TEST_P(FullDiskHistory, IsReadAndRecordsAgainOnceThereIsRoom)
{
    const bool besideAnotherRunner = GetParam();
    HistoryFolder folder;
    auto other = HistoryStore::open(folder.path(), lesson::posixFileOps());
    ASSERT_TRUE(other);
    ASSERT_TRUE((*other)->finishRun(std::nullopt, spellingRun(), spellingQuestions()));
    if (!besideAnotherRunner)
        other->reset();
    Recorder recorder(folder.path(), lesson::posixFileOps());
    {
        const FullDisk full;
        ASSERT_TRUE(recorder.store());
        const auto runs = recorder.store()->runs();
        ASSERT_TRUE(runs) << errorText(runs.error()).toStdString();
        EXPECT_EQ(runs->size(), 1u);
        EXPECT_EQ(*recorder.store()->questions(runs->front().id), spellingQuestions());
        EXPECT_FALSE(recordARun(recorder));
    }
    EXPECT_TRUE(recorder.untoldNotices(NoticeReader::ResultsWindow).empty()) << "nothing was set aside";
    EXPECT_TRUE(recordARun(recorder));
    EXPECT_EQ(storedRuns(folder).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Recorder, FullDiskHistory, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "BesideARunnerThatHasItOpen" : "Alone");
                         });

// A cleaner removes the WAL and the shared memory while one runner records, and another, started
// meanwhile, records a run of its own: neither sets the intact file aside, and both runs are kept.
TEST(Recorder, TwoRunnersAfterTheWalIsRemoved)
{
    HistoryFolder folder;
    {
        auto store = HistoryStore::open(folder.path(), lesson::posixFileOps());
        ASSERT_TRUE(store);
        ASSERT_TRUE((*store)->finishRun(std::nullopt, spellingRun(), spellingQuestions()));
    }
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The second runner, started after the files were removed: no SQLite state of the first.
        ::close(go[1]);
        char start = 0;
        (void)!::read(go[0], &start, 1);
        Recorder second(folder.path(), lesson::posixFileOps());
        ::_exit(recordARun(second, spellingRun(QStringLiteral("Second"))) ? 0 : 1);
    }
    ::close(go[0]);
    Recorder first(folder.path(), lesson::posixFileOps());
    RunRecord begun = spellingRun(QStringLiteral("First"));
    begun.end = RunEnd::Unfinished;
    first.runStarted(begun);
    first.questionAsked(spellingQuestions()[0]);
    walAndSharedMemoryRemoved(folder.path());
    (void)!::write(go[1], "g", 1);
    ::close(go[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const bool secondRecorded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    first.questionAsked(spellingQuestions()[1]);
    first.questionAsked(spellingQuestions()[2]);
    const bool firstRecorded = first.runEnded(spellingRun(QStringLiteral("First")));

    EXPECT_TRUE(setAsideFiles(folder.path()).isEmpty());
    EXPECT_TRUE(first.untoldNotices(NoticeReader::ResultsWindow).empty());
    auto store = HistoryStore::open(folder.path(), lesson::posixFileOps());
    ASSERT_TRUE(store);
    EXPECT_TRUE(firstRecorded);
    EXPECT_TRUE(secondRecorded);
    EXPECT_EQ((*store)->runs({QStringLiteral("First"), std::nullopt})->size(), 1u);
    EXPECT_EQ((*store)->runs({QStringLiteral("Second"), std::nullopt})->size(), 1u)
        << "the first kept out of its way";
    EXPECT_EQ((*store)->runs()->size(), 3u);
    const std::vector<StoredRun> runs = *(*store)->runs();
    for (const StoredRun& stored : runs)
        EXPECT_EQ(*(*store)->questions(stored.id), spellingQuestions()) << stored.run.learner.toStdString();
}

// The set-aside goes through the FileOps the recorder was given: when its rename fails, the
// damaged file stays whole at its name, nothing is said to be kept, and the run is said not
// recorded; once the disk renames again, the next run sets it aside and is recorded.
TEST(Recorder, ASetAsideThatCannotRenameKeepsTheFileWhereItIs)
{
    HistoryFolder folder;
    QDir().mkpath(QFileInfo(folder.path()).absolutePath());
    randomBytes(folder.path());
    const QByteArray damaged = [&folder] {
        QFile file(folder.path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    support::FailingFileOps ops;
    ops.failNth(support::FailingFileOps::Call::Rename, 1, EIO, support::FailingFileOps::kEveryTime);
    Recorder recorder(folder.path(), ops);
    EXPECT_FALSE(recordARun(recorder));
    EXPECT_GT(ops.calls(support::FailingFileOps::Call::Rename), 0);
    EXPECT_TRUE(setAsideFiles(folder.path()).isEmpty());
    QFile file(folder.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
    EXPECT_TRUE(recorder.untoldNotices(NoticeReader::ResultsWindow).empty());

    ops.stopFailing();
    EXPECT_TRUE(recordARun(recorder));
    EXPECT_EQ(setAsideFiles(folder.path()).size(), 1);
    EXPECT_EQ(recorder.untoldNotices(NoticeReader::ResultsWindow).size(), 1u);
}
