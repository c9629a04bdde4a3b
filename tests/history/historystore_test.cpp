#include "history/historystore.h"
#include "history/lessondigest.h"
#include "tests/history/failingstore.h"
#include "tests/history/historyfixture.h"
#include "tests/support/rownames.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace history;

namespace {

std::unique_ptr<HistoryStore> openStore(const QString& path, StoreFaults* faults = nullptr)
{
    auto store = HistoryStore::open(path, lesson::posixFileOps(), faults);
    EXPECT_TRUE(store) << "open failed: " << errorText(store.error()).toStdString();
    return store ? std::move(*store) : nullptr;
}

// One statement on the file through a connection of the test's own.
QVariant pragma(const QString& path, const QString& sql)
{
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        if (query.exec(sql) && query.next())
            value = query.value(0);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("probe"));
    return value;
}

int modeOf(const QString& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return int(status.st_mode & 0777);
}

struct RunCase {
    const char* name;
    RunEnd end;
    bool practice;
    int questionsAppendedBeforeTheEnd; // as the window appends them while the run goes on
};

void PrintTo(const RunCase& c, std::ostream* os)
{
    *os << c.name;
}

class StoredRuns : public testing::TestWithParam<RunCase> {};

} // namespace

// Whatever way a run ended and however many of its questions were appended on the way, the run
// and its questions come back as they were written, once each.
TEST_P(StoredRuns, ComeBackAsWritten)
{
    const RunCase& c = GetParam();
    HistoryFolder folder;
    auto store = openStore(folder.path());
    ASSERT_TRUE(store);
    RunRecord run = spellingRun();
    run.end = c.end;
    run.practice = c.practice;
    if (c.end != RunEnd::Finished)
        run.grade.clear();
    const auto questions = spellingQuestions();

    RunRecord begun = run;
    begun.end = RunEnd::Unfinished;
    const auto id = store->beginRun(begun);
    ASSERT_TRUE(id);
    for (int i = 0; i < c.questionsAppendedBeforeTheEnd; ++i)
        ASSERT_EQ(store->appendQuestion(*id, i + 1, questions[size_t(i)]), StoreError::None);
    const auto finished = store->finishRun(*id, run, questions);
    ASSERT_TRUE(finished);
    EXPECT_EQ(*finished, *id);

    const auto runs = store->runs();
    ASSERT_TRUE(runs);
    ASSERT_EQ(runs->size(), 1u);
    EXPECT_EQ(runs->front().id, *id);
    EXPECT_EQ(runs->front().run, run);
    const auto asked = store->questions(*id);
    ASSERT_TRUE(asked);
    EXPECT_EQ(*asked, questions);
    // Each question row says on its own whose it is.
    EXPECT_EQ(pragma(folder.path(), QStringLiteral("SELECT GROUP_CONCAT(DISTINCT login || '@' || computer)"
                                                   " FROM questions"))
                  .toString(),
              QStringLiteral("ann@room4-pc07"));
}

INSTANTIATE_TEST_SUITE_P(HistoryStore, StoredRuns,
                         testing::Values(RunCase{"Finished", RunEnd::Finished, false, 3},
                                         RunCase{"FinishedNothingAppended", RunEnd::Finished, false, 0},
                                         RunCase{"EndedEarlyWithE", RunEnd::EndedEarly, false, 2},
                                         RunCase{"ClosedByItsFrame", RunEnd::Closed, false, 1},
                                         RunCase{"PracticeOfMissed", RunEnd::Finished, true, 3}),
                         support::RowName());

// A runner killed half way leaves its run, unfinished, with the questions answered so far.
TEST(HistoryStore, KilledRunKeepsWhatWasAnswered)
{
    HistoryFolder folder;
    qint64 id = 0;
    {
        auto store = openStore(folder.path());
        RunRecord begun = spellingRun();
        begun.end = RunEnd::Unfinished;
        id = *store->beginRun(begun);
        ASSERT_EQ(store->appendQuestion(id, 1, spellingQuestions()[0]), StoreError::None);
    }
    auto store = openStore(folder.path());
    EXPECT_EQ(store->runs()->front().run.end, RunEnd::Unfinished);
    EXPECT_EQ(*store->questions(id), std::vector<AskedQuestion>{spellingQuestions()[0]});
}

// A run whose start could not be written is written whole at its end.
TEST(HistoryStore, FinishWithoutABegunRowAddsTheRun)
{
    HistoryFolder folder;
    auto store = openStore(folder.path());
    const auto id = store->finishRun(std::nullopt, spellingRun(), spellingQuestions());
    ASSERT_TRUE(id);
    EXPECT_EQ(store->runs()->size(), 1u);
    EXPECT_EQ(*store->questions(*id), spellingQuestions());
}

TEST(HistoryStore, NewFileIsPrivateInWalModeAtTheCurrentVersion)
{
    HistoryFolder folder;
    ASSERT_TRUE(openStore(folder.path()));
    EXPECT_EQ(modeOf(folder.path()), 0600);
    EXPECT_EQ(modeOf(QFileInfo(folder.path()).absolutePath()), 0700);
    EXPECT_EQ(pragma(folder.path(), QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    EXPECT_EQ(pragma(folder.path(), QStringLiteral("PRAGMA user_version")).toInt(), kSchemaVersion);
}

// The file system as a test says it is, with nothing failing.
class FileSystemSays final : public StoreFaults {
public:
    explicit FileSystemSays(FileSystemKind kind) : m_kind(kind) {}
    std::optional<StoreError> before(StoreStep) override { return std::nullopt; }
    std::optional<FileSystemKind> fileSystemOf(const QString&) override { return m_kind; }

private:
    FileSystemKind m_kind;
};

struct FileSystemCase {
    const char* name;
    unsigned long type;
    FileSystemKind kind;
};

class FileSystemTypes : public testing::TestWithParam<FileSystemCase> {};

TEST_P(FileSystemTypes, NetworkOnesAreTold)
{
    EXPECT_EQ(fileSystemKindOf(GetParam().type), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(
    HistoryStore, FileSystemTypes,
    testing::Values(FileSystemCase{"Nfs", 0x6969, FileSystemKind::Network},
                    FileSystemCase{"Smb", 0x517B, FileSystemKind::Network},
                    FileSystemCase{"Cifs", 0xFF534D42, FileSystemKind::Network},
                    FileSystemCase{"CifsSignExtended", static_cast<unsigned long>(long(int(0xFF534D42))),
                                   FileSystemKind::Network},
                    FileSystemCase{"Smb2", 0xFE534D42, FileSystemKind::Network},
                    FileSystemCase{"Ceph", 0x00C36400, FileSystemKind::Network},
                    FileSystemCase{"Ext4", 0xEF53, FileSystemKind::Local},
                    FileSystemCase{"Tmpfs", 0x01021994, FileSystemKind::Local},
                    FileSystemCase{"Btrfs", 0x9123683E, FileSystemKind::Local},
                    FileSystemCase{"Fuse", 0x65735546, FileSystemKind::Local}),
    [](const testing::TestParamInfo<FileSystemCase>& info) { return std::string(info.param.name); });

// On a network file system the history keeps a rollback journal, also in a file that was in WAL
// mode on a local disk before, and records as it does anywhere; the test's own folder, through
// the real statfs, is a local one and keeps WAL.
TEST(HistoryStore, NetworkFolderKeepsARollbackJournal)
{
    HistoryFolder folder;
    ASSERT_TRUE(openStore(folder.path()));
    EXPECT_EQ(pragma(folder.path(), QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));

    FileSystemSays network(FileSystemKind::Network);
    {
        auto store = openStore(folder.path(), &network);
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->finishRun(std::nullopt, spellingRun(), spellingQuestions()));
        EXPECT_FALSE(QFile::exists(folder.path() + QStringLiteral("-wal")));
        EXPECT_FALSE(QFile::exists(folder.path() + QStringLiteral("-shm")));
    }
    EXPECT_EQ(pragma(folder.path(), QStringLiteral("PRAGMA journal_mode")).toString(),
              QStringLiteral("delete"));
    auto again = openStore(folder.path(), &network);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->runs()->size(), 1u);

    FileSystemSays local(FileSystemKind::Local);
    again.reset();
    ASSERT_TRUE(openStore(folder.path(), &local));
    EXPECT_EQ(pragma(folder.path(), QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
}

// A file someone made readable to all is made the learner's alone again.
TEST(HistoryStore, ExistingFileReadableByOthersIsMadePrivate)
{
    HistoryFolder folder;
    ASSERT_TRUE(openStore(folder.path()));
    ::chmod(QFile::encodeName(folder.path()).constData(), 0644);
    ASSERT_TRUE(openStore(folder.path()));
    EXPECT_EQ(modeOf(folder.path()), 0600);
}

// A file of the first version, as the first release wrote it, gains the indexes and keeps its runs.
TEST(HistoryStore, MigratesAVersion1File)
{
    HistoryFolder folder;
    QDir().mkpath(QFileInfo(folder.path()).absolutePath());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
        db.setDatabaseName(folder.path());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const char* sql :
             {"CREATE TABLE runs (id INTEGER PRIMARY KEY, learner TEXT NOT NULL, lesson_title TEXT NOT NULL,"
              " lesson_path TEXT NOT NULL, lesson_sha256 TEXT NOT NULL, started TEXT NOT NULL, ended TEXT,"
              " asked INTEGER NOT NULL, right_answers INTEGER NOT NULL, percent INTEGER NOT NULL,"
              " grade TEXT NOT NULL, seconds INTEGER NOT NULL, ending TEXT NOT NULL, practice INTEGER NOT "
              "NULL)",
              "CREATE TABLE questions (run INTEGER NOT NULL REFERENCES runs(id) ON DELETE CASCADE,"
              " position INTEGER NOT NULL, record INTEGER NOT NULL, question TEXT NOT NULL,"
              " correct_answer TEXT NOT NULL, first_answer TEXT, is_right INTEGER NOT NULL,"
              " seconds_to_answer INTEGER, PRIMARY KEY (run, position))",
              "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
              "INSERT INTO runs VALUES (7, 'Ann', 'Spelling', '/home/ann/spelling.txt', 'abc',"
              " '2026-01-05T09:00:00', '2026-01-05T09:03:00', 12, 7, 58, 'F', 180, 'finished', 0)",
              "PRAGMA user_version = 1"})
            ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("v1"));

    auto store = openStore(folder.path());
    ASSERT_TRUE(store);
    EXPECT_EQ(pragma(folder.path(), QStringLiteral("PRAGMA user_version")).toInt(), kSchemaVersion);
    EXPECT_EQ(pragma(folder.path(), QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name IN"
                                                   " ('runs_by_learner', 'runs_by_lesson')"))
                  .toInt(),
              2);
    const auto runs = store->runs({QStringLiteral("Ann"), std::nullopt});
    ASSERT_EQ(runs->size(), 1u);
    EXPECT_EQ(runs->front().id, 7);
    EXPECT_EQ(runs->front().run.percent, 58);
}

// A newer program's file is read and left as it is: nothing migrated, nothing written, and said.
TEST(HistoryStore, ReadsANewerVersionAndLeavesItAlone)
{
    HistoryFolder folder;
    ASSERT_TRUE(openStore(folder.path())->finishRun(std::nullopt, spellingRun(), spellingQuestions()));
    pragma(folder.path(), QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion + 1));
    auto store = openStore(folder.path());
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->recordsRuns());
    EXPECT_EQ(store->notices(),
              (std::vector<HistoryNotice>{{HistoryNotice::Kind::NewerReadOnly, folder.path()}}));
    EXPECT_EQ(store->runs()->size(), 1u);
    const auto written = store->finishRun(std::nullopt, spellingRun(), spellingQuestions());
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error(), StoreError::NewerSchema);
    store.reset();
    EXPECT_EQ(pragma(folder.path(), QStringLiteral("PRAGMA user_version")).toInt(), kSchemaVersion + 1);
    EXPECT_EQ(pragma(folder.path(), QStringLiteral("SELECT COUNT(*) FROM runs")).toInt(), 1);
}

// A damaged file keeps its bytes under a dated name; the history starts again beside it.
TEST(HistoryStore, SetsACorruptFileAsideAndStartsANewOne)
{
    HistoryFolder folder;
    QDir().mkpath(QFileInfo(folder.path()).absolutePath());
    const QByteArray garbage = QByteArray("not a database, ").repeated(300);
    {
        QFile file(folder.path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }
    auto store = openStore(folder.path());
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->finishRun(std::nullopt, spellingRun(), {}));
    const QStringList aside = QDir(QFileInfo(folder.path()).absolutePath())
                                  .entryList({QStringLiteral("history.sqlite.corrupt-20*")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1) << aside.join(QLatin1Char(' ')).toStdString();
    QFile kept(QFileInfo(folder.path()).absolutePath() + QLatin1Char('/') + aside.front());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), garbage);
    EXPECT_EQ(store->runs()->size(), 1u);
}

TEST(HistoryStore, CannotOpenWhereNoFolderCanBeMade)
{
    HistoryFolder folder;
    QFile blocker(folder.folder.filePath(QStringLiteral("quizmaker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder would be
    const auto store = HistoryStore::open(folder.path(), lesson::posixFileOps());
    ASSERT_FALSE(store);
    EXPECT_EQ(store.error(), StoreError::CannotOpen);
}

TEST(HistoryStore, ReadOnlyFolderCannotBeOpened)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder";
    HistoryFolder folder;
    const QString place = QFileInfo(folder.path()).absolutePath();
    QDir().mkpath(place);
    ::chmod(QFile::encodeName(place).constData(), 0500);
    const auto store = HistoryStore::open(folder.path(), lesson::posixFileOps());
    ::chmod(QFile::encodeName(place).constData(), 0700);
    ASSERT_FALSE(store);
    EXPECT_EQ(store.error(), StoreError::CannotOpen);
}

// Another program holding the write lock past the busy timeout makes the write fail as locked,
// after the wait, and leaves nothing half written.
TEST(HistoryStore, LockedPastTheTimeout)
{
    HistoryFolder folder;
    auto store = openStore(folder.path());
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        other.setDatabaseName(folder.path());
        ASSERT_TRUE(other.open());
        QSqlQuery hold(other);
        ASSERT_TRUE(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
        const auto written = store->finishRun(std::nullopt, spellingRun(), spellingQuestions());
        ASSERT_FALSE(written);
        EXPECT_EQ(written.error(), StoreError::Locked);
        hold.exec(QStringLiteral("ROLLBACK"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    EXPECT_TRUE(store->runs()->empty());
    EXPECT_TRUE(store->finishRun(std::nullopt, spellingRun(), spellingQuestions()));
}

// Two runners on one computer, each writing its runs as fast as it can, lose none of them.
TEST(HistoryStore, TwoProcessesRecordAtOnce)
{
    constexpr int kRunsEach = 40;
    HistoryFolder folder;
    ASSERT_TRUE(openStore(folder.path())); // made once, so that both only write
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    const QString learner = child == 0 ? QStringLiteral("Child") : QStringLiteral("Parent");
    if (child == 0) {
        ::close(go[1]);
        char start = 0;
        (void)!::read(go[0], &start, 1);
    } else {
        ::close(go[0]);
        (void)!::write(go[1], "g", 1);
        ::close(go[1]);
    }
    int failures = 0;
    {
        auto store = HistoryStore::open(folder.path(), lesson::posixFileOps());
        for (int i = 0; store && i < kRunsEach; ++i)
            failures += (*store)->finishRun(std::nullopt, spellingRun(learner), spellingQuestions()) ? 0 : 1;
        if (!store)
            failures = kRunsEach;
    }
    if (child == 0)
        ::_exit(failures == 0 ? 0 : 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other process lost runs";
    EXPECT_EQ(failures, 0);
    auto store = openStore(folder.path());
    EXPECT_EQ(store->runs({QStringLiteral("Child"), std::nullopt})->size(), size_t(kRunsEach));
    EXPECT_EQ(store->runs({QStringLiteral("Parent"), std::nullopt})->size(), size_t(kRunsEach));
}

TEST(HistoryStore, FiltersCountsMissesAndRemovesALearner)
{
    HistoryFolder folder;
    auto store = openStore(folder.path());
    RunRecord otherLesson = spellingRun(QStringLiteral("Ben"));
    otherLesson.lessonSha256 = QString(64, QLatin1Char('b'));
    otherLesson.lessonTitle = QStringLiteral("Sums");
    ASSERT_TRUE(store->finishRun(std::nullopt, spellingRun(QStringLiteral("Ann")), spellingQuestions()));
    ASSERT_TRUE(store->finishRun(std::nullopt, spellingRun(QStringLiteral("Ben")), spellingQuestions()));
    ASSERT_TRUE(store->finishRun(std::nullopt, otherLesson, spellingQuestions()));
    ASSERT_TRUE(store->finishRun(
        std::nullopt, spellingRun(QStringLiteral("Ann")),
        {{2, QStringLiteral("nece_ _ary"), QStringLiteral("ss"), QStringLiteral("c"), false, 2}}));

    EXPECT_EQ(store->runs({QStringLiteral("Ann"), std::nullopt})->size(), 2u);
    EXPECT_EQ(store->runs({QStringLiteral("Ben"), QString(64, QLatin1Char('a'))})->size(), 1u);
    EXPECT_EQ(store->runs({std::nullopt, QString(64, QLatin1Char('b'))})->size(), 1u);
    EXPECT_EQ(*store->learners(), (std::vector<QString>{QStringLiteral("Ann"), QStringLiteral("Ben")}));
    EXPECT_EQ(store->lessons()->size(), 2u);

    const auto missed = store->mostMissed(QString(64, QLatin1Char('a')));
    ASSERT_EQ(missed->size(), 2u);
    EXPECT_EQ(missed->at(0).question, QStringLiteral("nece_ _ary"));
    EXPECT_EQ(missed->at(0).times, 3);
    EXPECT_EQ(missed->at(1).question, QStringLiteral("wei_ _d"));
    EXPECT_EQ(missed->at(1).times, 2);

    EXPECT_EQ(*store->removeLearner(QStringLiteral("Ann")), 2);
    EXPECT_TRUE(store->runs({QStringLiteral("Ann"), std::nullopt})->empty());
    EXPECT_EQ(store->runs()->size(), 2u);
    EXPECT_EQ(pragma(folder.path(), QStringLiteral("SELECT COUNT(*) FROM questions")).toInt(), 6)
        << "the removed runs' questions go with them";
}

// Names with quotes and the like are values, never SQL.
TEST(HistoryStore, ValuesAreBoundNeverSpliced)
{
    HistoryFolder folder;
    auto store = openStore(folder.path());
    const QString name = QStringLiteral("O'Brien\"; DROP TABLE runs; --");
    ASSERT_TRUE(store->finishRun(std::nullopt, spellingRun(name), spellingQuestions()));
    EXPECT_EQ(store->runs({name, std::nullopt})->size(), 1u);
    EXPECT_EQ(*store->learners(), std::vector<QString>{name});
}

TEST(HistoryStore, DiskFullFailsTheWriteAndKeepsEarlierRuns)
{
    HistoryFolder folder;
    FailingStore faults;
    faults.failFrom(StoreStep::Write, 2, StoreError::DiskFull);
    auto store = openStore(folder.path(), &faults);
    ASSERT_TRUE(store->finishRun(std::nullopt, spellingRun(), spellingQuestions()));
    const auto second = store->finishRun(std::nullopt, spellingRun(), spellingQuestions());
    ASSERT_FALSE(second);
    EXPECT_EQ(second.error(), StoreError::DiskFull);
    EXPECT_EQ(store->runs()->size(), 1u);
}

TEST(LessonDigest, IsTheSha256OfTheFileBytes)
{
    HistoryFolder folder;
    const QString path = folder.folder.filePath(QStringLiteral("abc.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("abc");
    file.close();
    EXPECT_EQ(lessonSha256(lesson::posixFileOps(), path),
              QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    EXPECT_TRUE(lessonSha256(lesson::posixFileOps(), folder.folder.filePath(QStringLiteral("missing.txt")))
                    .isEmpty());
    EXPECT_TRUE(lessonSha256(lesson::posixFileOps(), folder.folder.path()).isEmpty())
        << "a folder is not a lesson";
}
