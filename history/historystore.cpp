#include "history/historystore.h"

#include "common/filename.h"
#include "history/xapistatements.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace history {
namespace {

// Each step brings the file from the version before it to its own: step k makes version k + 1.
// A step is never changed once released; a change to the schema is a new step.
const char* const kMigrations[] = {
    // 1: runs and the questions they asked, and the runner's settings.
    "CREATE TABLE runs ("
    " id INTEGER PRIMARY KEY,"
    " learner TEXT NOT NULL,"
    " lesson_title TEXT NOT NULL,"
    " lesson_path TEXT NOT NULL,"
    " lesson_sha256 TEXT NOT NULL,"
    " started TEXT NOT NULL,"
    " ended TEXT,"
    " asked INTEGER NOT NULL,"
    " right_answers INTEGER NOT NULL,"
    " percent INTEGER NOT NULL,"
    " grade TEXT NOT NULL,"
    " seconds INTEGER NOT NULL,"
    " ending TEXT NOT NULL,"
    " practice INTEGER NOT NULL);"
    "CREATE TABLE questions ("
    " run INTEGER NOT NULL REFERENCES runs(id) ON DELETE CASCADE,"
    " position INTEGER NOT NULL,"
    " record INTEGER NOT NULL,"
    " question TEXT NOT NULL,"
    " correct_answer TEXT NOT NULL,"
    " first_answer TEXT,"
    " is_right INTEGER NOT NULL,"
    " seconds_to_answer INTEGER,"
    " PRIMARY KEY (run, position));"
    "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);",
    // 2: the History window and quizlesson filter by learner and by lesson.
    "CREATE INDEX runs_by_learner ON runs (learner);"
    "CREATE INDEX runs_by_lesson ON runs (lesson_sha256);",
    // 3: each learner's schedule of questions, so that what is due is read without replaying runs.
    "CREATE TABLE schedule ("
    " learner TEXT NOT NULL,"
    " lesson_path TEXT NOT NULL,"
    " question TEXT NOT NULL,"
    " correct_answer TEXT NOT NULL,"
    " stability REAL NOT NULL,"
    " difficulty REAL NOT NULL,"
    " last_review TEXT NOT NULL,"
    " due TEXT NOT NULL,"
    " PRIMARY KEY (learner, lesson_path, question, correct_answer));"
    "CREATE INDEX schedule_by_due ON schedule (learner, due);",
    // 4: a class's results are merged from many computers: whose account and which computer.
    "ALTER TABLE runs ADD COLUMN login TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE runs ADD COLUMN computer TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE questions ADD COLUMN login TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE questions ADD COLUMN computer TEXT NOT NULL DEFAULT '';"
    // and the statements for a school's Learning Record Store, kept until they are sent.
    "CREATE TABLE xapi_queue ("
    " id TEXT PRIMARY KEY,"
    " run INTEGER NOT NULL REFERENCES runs(id) ON DELETE CASCADE,"
    " position INTEGER NOT NULL,"
    " statement TEXT NOT NULL,"
    " sent TEXT);"
    "CREATE INDEX xapi_queue_by_run ON xapi_queue (run);",
};
static_assert(std::size(kMigrations) == kSchemaVersion);

constexpr int kBusyTimeoutMs = 1000;
// A rollback journal locks the whole file while a run is written, and a network answers slowly.
constexpr int kNetworkBusyTimeoutMs = 10000;
// No program will have taken this many steps: a version past it is a damaged header, not a newer
// program's file.
constexpr int kLastPlausibleVersion = 1000;

// Every column of every table, with the version that made it: a file that claims a version and
// lacks one of its columns is damaged, whatever SQLite says of its pages.
struct SchemaProbe {
    int since;
    const char* select;
};
const SchemaProbe kSchemaProbes[] = {
    {1, "SELECT id, learner, lesson_title, lesson_path, lesson_sha256, started, ended, asked, right_answers,"
        " percent, grade, seconds, ending, practice FROM runs WHERE 0"},
    {1, "SELECT run, position, record, question, correct_answer, first_answer, is_right, seconds_to_answer"
        " FROM questions WHERE 0"},
    {1, "SELECT key, value FROM settings WHERE 0"},
    {3, "SELECT learner, lesson_path, question, correct_answer, stability, difficulty, last_review, due"
        " FROM schedule WHERE 0"},
    {4, "SELECT login, computer FROM runs WHERE 0"},
    {4, "SELECT login, computer FROM questions WHERE 0"},
    {4, "SELECT id, run, position, statement, sent FROM xapi_queue WHERE 0"},
};

constexpr int kSqliteError = 1; // a statement that names what the file lacks
constexpr int kSqliteIoErrShmSize = 4874;

StoreError errorOf(const QSqlError& error)
{
    const int code = error.nativeErrorCode().toInt();
    // The shared memory cannot grow on a full disk.
    if (code == kSqliteIoErrShmSize)
        return StoreError::DiskFull;
    switch (code & 0xff) {
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return StoreError::Locked;
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return StoreError::Corrupt;
    case 13: // SQLITE_FULL
        return StoreError::DiskFull;
    case 8:  // SQLITE_READONLY
    case 14: // SQLITE_CANTOPEN
        return StoreError::CannotOpen;
    default:
        return StoreError::Failed;
    }
}

enum class Version { Older, Current, Newer, Impossible };

Version versionKind(int version)
{
    if (version < 0 || version > kLastPlausibleVersion)
        return Version::Impossible;
    if (version > kSchemaVersion)
        return Version::Newer;
    return version < kSchemaVersion ? Version::Older : Version::Current;
}

QString connectionName()
{
    static std::atomic<int> next{0};
    return QStringLiteral("history-%1").arg(next++);
}

QString folderOf(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

// The folder is the learners' alone; so is the file, made 0600 before the database opens it (the
// WAL and shared-memory files take the file's mode).
int makePrivateFile(const QString& path, lesson::FileOps& ops)
{
    const QString folder = folderOf(path);
    if (!QFileInfo::exists(folder)) {
        if (!QDir().mkpath(folder))
            return EACCES;
        const int folderFd = lesson::openRetrying(ops, lesson::pathBytes(folder).constData(),
                                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
        if (folderFd >= 0) {
            ops.fchmod(folderFd, 0700);
            ops.close(folderFd);
        }
    }
    const int fd = lesson::openRetrying(ops, lesson::pathBytes(path).constData(),
                                        O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return errno;
    struct stat status {};
    int error = 0;
    if (ops.fstat(fd, &status) != 0)
        error = errno;
    else if ((status.st_mode & 077) != 0 && ops.fchmod(fd, 0600) != 0)
        error = errno;
    ops.close(fd);
    return error;
}

// Each store holds its folder locked, shared, while it is open, and a file is set aside only under
// the lock held alone. The folder and not the file is locked: closing a descriptor of the file
// would drop the locks SQLite holds on it for the other connections of this process.
common::Result<int, StoreError> lockFolder(const QString& path, lesson::FileOps& ops, int operation)
{
    const int fd = lesson::openRetrying(ops, lesson::pathBytes(folderOf(path)).constData(),
                                        O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0)
        return common::Failure{StoreError::CannotOpen};
    if (lesson::retryingInterrupts([&] { return ops.flock(fd, operation | LOCK_NB); }) != 0) {
        const int error = errno;
        ops.close(fd);
        return common::Failure{error == EWOULDBLOCK ? StoreError::Locked : StoreError::CannotOpen};
    }
    return fd;
}

std::optional<StoreError> exec(QSqlQuery& query)
{
    if (query.exec())
        return std::nullopt;
    return errorOf(query.lastError());
}

std::optional<StoreError> exec(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    if (query.exec(sql))
        return std::nullopt;
    return errorOf(query.lastError());
}

// Several statements, one at a time: the driver runs only the first of a string.
std::optional<StoreError> execScript(const QSqlDatabase& db, const QString& script)
{
    for (const QString& statement : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (auto error = exec(db, statement))
            return error;
    }
    return std::nullopt;
}

common::Result<int, StoreError> userVersion(const QSqlDatabase& db)
{
    QSqlQuery version(db);
    if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next())
        return common::Failure{errorOf(version.lastError())};
    return version.value(0).toInt();
}

// Whether the tables are those of the file's version; a missing table or column is the file's
// damage, any other failure is told as it is.
std::optional<StoreError> checkSchema(const QSqlDatabase& db, int version)
{
    if (version == 0) {
        // Nothing made yet: a file with tables but no version is not one this program made.
        QSqlQuery tables(db);
        if (!tables.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) || !tables.next())
            return errorOf(tables.lastError());
        return tables.value(0).toInt() == 0 ? std::nullopt : std::optional(StoreError::Corrupt);
    }
    for (const SchemaProbe& probe : kSchemaProbes) {
        QSqlQuery query(db);
        if (probe.since > version || query.exec(QString::fromLatin1(probe.select)))
            continue;
        const QSqlError error = query.lastError();
        return (error.nativeErrorCode().toInt() & 0xff) == kSqliteError ? StoreError::Corrupt
                                                                        : errorOf(error);
    }
    return std::nullopt;
}

// The schema as a file of the version holds it: each table, index and trigger with its statement.
QStringList schemaOf(const QSqlDatabase& db)
{
    QStringList schema;
    QSqlQuery query(db);
    if (!query.exec(
            QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name")))
        return {QStringLiteral("unreadable")};
    while (query.next())
        schema.push_back(QStringList{query.value(0).toString(), query.value(1).toString(),
                                     query.value(2).toString(), query.value(3).toString()}
                             .join(QLatin1Char('\n')));
    return schema;
}

// Whether the file's schema is exactly the one this program's steps make for its version: a table,
// an index or a trigger of anyone else's makes writes fail that the pages alone do not explain.
bool schemaAsMade(const QSqlDatabase& db, int version)
{
    const QString connection = connectionName();
    QStringList made;
    {
        QSqlDatabase fresh = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        fresh.setDatabaseName(QStringLiteral(":memory:"));
        if (fresh.open()) {
            for (int step = 0; step < version; ++step)
                execScript(fresh, QString::fromLatin1(kMigrations[step]));
            made = schemaOf(fresh);
        }
        fresh.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return schemaOf(db) == made;
}

std::optional<StoreError> checkVersion(int version)
{
    switch (versionKind(version)) {
    case Version::Impossible:
        return StoreError::Corrupt;
    case Version::Newer:
        return StoreError::NewerSchema;
    case Version::Older:
    case Version::Current:
        break;
    }
    return std::nullopt;
}

std::optional<StoreError> migrate(const QSqlDatabase& db)
{
    const auto from = userVersion(db);
    if (!from)
        return from.error();
    if (auto refused = checkVersion(*from))
        return refused;
    if (*from == kSchemaVersion)
        return checkSchema(db, *from);
    if (auto error = exec(db, QStringLiteral("BEGIN IMMEDIATE")))
        return error;
    // Another runner may have migrated it while this one waited for the lock.
    const auto again = userVersion(db);
    std::optional<StoreError> error = again ? checkVersion(*again) : std::optional(again.error());
    if (!error)
        error = checkSchema(db, *again);
    for (int at = again ? *again : kSchemaVersion; !error && at < kSchemaVersion; ++at)
        error = execScript(db, QString::fromLatin1(kMigrations[at]));
    if (!error)
        error = exec(db, QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
    if (!error)
        error = exec(db, QStringLiteral("COMMIT"));
    if (error)
        exec(db, QStringLiteral("ROLLBACK"));
    return error;
}

// Opens the connection for recording and brings the file to this build's schema.
std::optional<StoreError> prepare(QSqlDatabase& db, FileSystemKind fileSystem)
{
    if (!db.open())
        return errorOf(db.lastError());
    // The version is the first read, so that a file that is no database says so here and a newer
    // program's file is left before anything is set on it.
    const auto version = userVersion(db);
    if (!version)
        return version.error();
    if (auto refused = checkVersion(*version))
        return refused;
    const bool network = fileSystem == FileSystemKind::Network;
    // Over a network the rollback journal is synchronised in full: a write cached on the client
    // is not yet on the server.
    const QString pragmas[] = {
        network ? QStringLiteral("PRAGMA journal_mode = DELETE")
                : QStringLiteral("PRAGMA journal_mode = WAL"),
        network ? QStringLiteral("PRAGMA synchronous = FULL") : QStringLiteral("PRAGMA synchronous = NORMAL"),
        QStringLiteral("PRAGMA busy_timeout = %1").arg(network ? kNetworkBusyTimeoutMs : kBusyTimeoutMs),
        QStringLiteral("PRAGMA foreign_keys = ON")};
    for (const QString& pragma : pragmas) {
        if (auto error = exec(db, pragma))
            return error;
    }
    return migrate(db);
}

// Opens the connection for reading alone: no journal mode set, nothing migrated.
std::optional<StoreError> prepareForReading(QSqlDatabase& db)
{
    if (!db.open())
        return errorOf(db.lastError());
    const auto version = userVersion(db);
    if (!version)
        return version.error();
    switch (versionKind(*version)) {
    case Version::Impossible:
        return StoreError::Corrupt;
    case Version::Newer:
        return std::nullopt;
    case Version::Older:
    case Version::Current:
        break;
    }
    return checkSchema(db, *version);
}

enum class Damage { None, Found, InUse };

// Whether the first 100 bytes are a header this program's SQLite writes, or the file is still
// empty. A flipped bit there can leave the pages readable and yet make SQLite refuse every write
// (the write version) or the schema (its format, the text encoding).
bool headerIsSound(const QString& path, lesson::FileOps& ops)
{
    const int fd = lesson::openRetrying(ops, lesson::pathBytes(path).constData(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0)
        return true;
    unsigned char header[100] = {};
    const int read = lesson::readFully(ops, fd, reinterpret_cast<char*>(header), sizeof header, 0);
    struct stat status {};
    const bool empty = ops.fstat(fd, &status) == 0 && status.st_size == 0;
    ops.close(fd);
    if (empty)
        return true;
    if (read != 0)
        return false;
    const auto byte = [&header](int at) { return int(header[at]); };
    const auto number = [&byte](int at) {
        return byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
    };
    const int pageSize = byte(16) << 8 | byte(17);
    return std::memcmp(header, "SQLite format 3", 16) == 0 &&
           (pageSize == 1 || (pageSize >= 512 && (pageSize & (pageSize - 1)) == 0)) && byte(18) >= 1 &&
           byte(18) <= 2 && byte(19) >= 1 && byte(19) <= 2 && byte(21) == 64 && byte(22) == 32 &&
           byte(23) == 32 && number(44) >= 1 && number(44) <= 4 && number(56) >= 1 && number(56) <= 3;
}

// Looks at the file through a connection of its own: damaged when SQLite finds its pages
// damaged, when its version is one no program wrote, or when its schema is not the one of its
// version. A read error or a lock says nothing of the file. With `exclusive`, the look begins
// with the write lock, so that no other connection is in the middle of a change.
Damage inspect(const QString& path, bool exclusive)
{
    const QString connection = connectionName();
    std::optional<StoreError> error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
        if (!db.open())
            error = errorOf(db.lastError());
        else if (exclusive)
            error = exec(db, QStringLiteral("BEGIN EXCLUSIVE"));
        if (!error) {
            QSqlQuery check(db);
            if (!check.exec(QStringLiteral("PRAGMA quick_check")) || !check.next())
                error = errorOf(check.lastError());
            else if (check.value(0).toString() != QLatin1String("ok"))
                error = StoreError::Corrupt;
        }
        if (!error) {
            const auto version = userVersion(db);
            if (!version)
                error = version.error();
            else if (versionKind(*version) == Version::Impossible)
                error = StoreError::Corrupt;
            else if (versionKind(*version) != Version::Newer && !schemaAsMade(db, *version))
                error = StoreError::Corrupt;
        }
        if (exclusive && db.isOpen())
            exec(db, QStringLiteral("ROLLBACK"));
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    if (error == StoreError::Corrupt)
        return Damage::Found;
    return error == StoreError::Locked ? Damage::InUse : Damage::None;
}

// A connection whose WAL another program removed closes without moving that WAL into the file.
void dropWalOnClose(const QSqlDatabase& db)
{
    const QVariant handle = db.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return;
    if (sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData()))
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

// Moves the file with its WAL and shared memory to a dated name beside it.
SetAsideOutcome moveAside(const QString& path, lesson::FileOps& ops)
{
    const auto exists = [&ops](const QString& name) {
        struct stat status {};
        return ops.stat(lesson::pathBytes(name).constData(), &status) == 0;
    };
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + QStringLiteral(".corrupt-") + stamp;
    for (int n = 2; exists(aside); ++n)
        aside = path + QStringLiteral(".corrupt-%1-%2").arg(stamp).arg(n);
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        ops.rename(lesson::pathBytes(path + suffix).constData(),
                   lesson::pathBytes(aside + suffix).constData());
    if (ops.rename(lesson::pathBytes(path).constData(), lesson::pathBytes(aside).constData()) != 0)
        return {SetAsideOutcome::Kind::Failed, {}};
    return {SetAsideOutcome::Kind::SetAside, aside};
}

} // namespace

SetAsideOutcome HistoryStore::setAsideIfDamaged(const QString& path, lesson::FileOps& ops)
{
    const auto alone = lockFolder(path, ops, LOCK_EX);
    SetAsideOutcome outcome{SetAsideOutcome::Kind::NotDamaged, {}};
    // The header is read only while nothing else has the file open: closing a descriptor of it
    // would drop the locks SQLite holds on it for the other connections of this process.
    const Damage damage = !alone                      ? Damage::InUse
                          : !headerIsSound(path, ops) ? Damage::Found
                                                      : inspect(path, true);
    if (damage == Damage::Found)
        outcome = moveAside(path, ops);
    // Held by another: whether it is damaged is still told, and it is left as it is.
    else if (damage == Damage::InUse && inspect(path, false) == Damage::Found)
        outcome.kind = SetAsideOutcome::Kind::InUse;
    if (alone)
        ops.close(*alone);
    return outcome;
}

namespace {

// How a run ended, as the file stores it; a listing shows it translated.
const char* endName(RunEnd end)
{
    switch (end) {
    case RunEnd::Unfinished:
        return QT_TRANSLATE_NOOP("common", "unfinished");
    case RunEnd::Finished:
        return QT_TRANSLATE_NOOP("common", "finished");
    case RunEnd::EndedEarly:
        return QT_TRANSLATE_NOOP("common", "ended early");
    case RunEnd::Closed:
        return QT_TRANSLATE_NOOP("common", "closed");
    }
    return "";
}

QString endText(RunEnd end)
{
    return QString::fromLatin1(endName(end));
}

RunEnd endOf(const QString& text)
{
    for (RunEnd end : {RunEnd::Finished, RunEnd::EndedEarly, RunEnd::Closed}) {
        if (text == endText(end))
            return end;
    }
    return RunEnd::Unfinished;
}

QString timeText(const QDateTime& time)
{
    return time.isValid() ? time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) : QString();
}

// An empty text is kept as empty text: a null QString would be bound as NULL.
QString text(const QString& value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

// Times are kept as "yyyy-MM-ddTHH:mm:ss" and read by place: QDateTime's own parser would cost
// most of the time of listing a long history.
QDateTime timeFrom(const QString& text)
{
    if (text.size() != 19)
        return {};
    const auto number = [&text](int from, int length) { return QStringView(text).mid(from, length).toInt(); };
    return wallClock(QDate(number(0, 4), number(5, 2), number(8, 2)),
                     QTime(number(11, 2), number(14, 2), number(17, 2)));
}

void bindRun(QSqlQuery& query, const RunRecord& run)
{
    query.bindValue(QStringLiteral(":learner"), text(run.learner));
    query.bindValue(QStringLiteral(":title"), text(run.lessonTitle));
    query.bindValue(QStringLiteral(":path"), text(run.lessonPath));
    query.bindValue(QStringLiteral(":sha"), text(run.lessonSha256));
    query.bindValue(QStringLiteral(":started"), text(timeText(run.started)));
    query.bindValue(QStringLiteral(":ended"),
                    run.ended.isValid() ? QVariant(timeText(run.ended)) : QVariant());
    query.bindValue(QStringLiteral(":asked"), run.asked);
    query.bindValue(QStringLiteral(":right"), run.right);
    query.bindValue(QStringLiteral(":percent"), run.percent);
    query.bindValue(QStringLiteral(":grade"), text(run.grade));
    query.bindValue(QStringLiteral(":seconds"), run.seconds);
    query.bindValue(QStringLiteral(":ending"), endText(run.end));
    query.bindValue(QStringLiteral(":practice"), run.practice ? 1 : 0);
    query.bindValue(QStringLiteral(":login"), text(run.login));
    query.bindValue(QStringLiteral(":computer"), text(run.computer));
}

const QString kInsertRun = QStringLiteral(
    "INSERT INTO runs (learner, lesson_title, lesson_path, lesson_sha256, started, ended, asked, "
    "right_answers, percent, grade, seconds, ending, practice, login, computer) VALUES (:learner, :title,"
    " :path, :sha, :started, :ended, :asked, :right, :percent, :grade, :seconds, :ending, :practice,"
    " :login, :computer)");

// A question row takes its run's login and computer, so that it says whose it is on its own.
const QString kInsertQuestion = QStringLiteral(
    "INSERT OR REPLACE INTO questions (run, position, record, question, correct_answer, first_answer,"
    " is_right, seconds_to_answer, login, computer) SELECT ?, ?, ?, ?, ?, ?, ?, ?, login, computer"
    " FROM runs WHERE id = ?");

std::optional<StoreError> insertQuestion(QSqlQuery& query, qint64 run, int position, const AskedQuestion& q)
{
    query.bindValue(0, run);
    query.bindValue(1, position);
    query.bindValue(2, q.record);
    query.bindValue(3, text(q.question));
    query.bindValue(4, text(q.correctAnswer));
    query.bindValue(5, q.firstAnswer ? QVariant(text(*q.firstAnswer)) : QVariant());
    query.bindValue(6, q.right ? 1 : 0);
    query.bindValue(7, q.secondsToFirstAnswer ? QVariant(*q.secondsToFirstAnswer) : QVariant());
    query.bindValue(8, run);
    return exec(query);
}

using ScheduleKey = std::pair<QString, QString>; // the question's text and its right answer's

// The learner's schedule of one lesson, read once for a run's questions of it.
common::Result<std::map<ScheduleKey, QuestionSchedule>, StoreError>
scheduleOfLesson(const QSqlDatabase& db, const QString& learner, const QString& lessonPath)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT question, correct_answer, stability, difficulty, last_review, due"
                                 " FROM schedule WHERE learner = ? AND lesson_path = ?"));
    query.bindValue(0, learner);
    query.bindValue(1, lessonPath);
    if (auto error = exec(query))
        return common::Failure{*error};
    std::map<ScheduleKey, QuestionSchedule> schedule;
    while (query.next())
        schedule[{query.value(0).toString(), query.value(1).toString()}] = {
            {query.value(2).toDouble(), query.value(3).toDouble()},
            QDate::fromString(query.value(4).toString(), Qt::ISODate),
            QDate::fromString(query.value(5).toString(), Qt::ISODate)};
    return schedule;
}

// Each question's first answer in the run is one review of it on the day the run began; a
// question asked again in the same run was already reviewed.
std::optional<StoreError> scheduleReviews(const QSqlDatabase& db, const RunRecord& run,
                                          const std::vector<AskedQuestion>& questions)
{
    // Nobody's run is on no one's schedule, and a run of no known day cannot place its reviews.
    if (run.learner.isEmpty() || !run.started.date().isValid())
        return std::nullopt;
    std::map<QString, std::map<ScheduleKey, QuestionSchedule>> lessons;
    std::set<std::pair<QString, ScheduleKey>> reviewed;
    QSqlQuery store(db);
    store.prepare(QStringLiteral("INSERT INTO schedule (learner, lesson_path, question, correct_answer,"
                                 " stability, difficulty, last_review, due) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"
                                 " ON CONFLICT (learner, lesson_path, question, correct_answer) DO UPDATE SET"
                                 " stability = excluded.stability, difficulty = excluded.difficulty,"
                                 " last_review = excluded.last_review, due = excluded.due"));
    for (const AskedQuestion& asked : questions) {
        const QString lessonPath = text(asked.lessonPath.isEmpty() ? run.lessonPath : asked.lessonPath);
        const ScheduleKey key{text(asked.question), text(asked.correctAnswer)};
        if (!reviewed.insert({lessonPath, key}).second)
            continue;
        auto lesson = lessons.find(lessonPath);
        if (lesson == lessons.end()) {
            auto read = scheduleOfLesson(db, run.learner, lessonPath);
            if (!read)
                return read.error();
            lesson = lessons.emplace(lessonPath, std::move(*read)).first;
        }
        const auto before = lesson->second.find(key);
        const QuestionSchedule after =
            scheduleAfterReview(before == lesson->second.end() ? std::nullopt : std::optional(before->second),
                                {run.started.date(), asked.right ? ReviewGrade::Good : ReviewGrade::Again});
        store.bindValue(0, run.learner);
        store.bindValue(1, lessonPath);
        store.bindValue(2, key.first);
        store.bindValue(3, key.second);
        store.bindValue(4, after.memory.stability);
        store.bindValue(5, after.memory.difficulty);
        store.bindValue(6, after.lastReview.toString(Qt::ISODate));
        store.bindValue(7, after.due.toString(Qt::ISODate));
        if (auto failed = exec(store))
            return failed;
    }
    return std::nullopt;
}

RunRecord runFrom(const QSqlQuery& row)
{
    RunRecord run;
    run.learner = row.value(1).toString();
    run.lessonTitle = row.value(2).toString();
    run.lessonPath = row.value(3).toString();
    run.lessonSha256 = row.value(4).toString();
    run.started = timeFrom(row.value(5).toString());
    run.ended = timeFrom(row.value(6).toString());
    run.asked = row.value(7).toInt();
    run.right = row.value(8).toInt();
    run.percent = row.value(9).toInt();
    run.grade = row.value(10).toString();
    run.seconds = row.value(11).toInt();
    run.end = endOf(row.value(12).toString());
    run.practice = row.value(13).toInt() != 0;
    run.login = row.value(14).toString();
    run.computer = row.value(15).toString();
    return run;
}

// The run's statements go into the queue in the transaction that writes the run, so that a run is
// never in the history without them nor they without it.
std::optional<StoreError> queueStatements(const QSqlDatabase& db, qint64 run, const RunRecord& record,
                                          const std::vector<AskedQuestion>& questions)
{
    QSqlQuery clear(db);
    clear.prepare(QStringLiteral("DELETE FROM xapi_queue WHERE run = ? AND sent IS NULL"));
    clear.bindValue(0, run);
    if (auto error = exec(clear))
        return error;
    QSqlQuery insert(db);
    insert.prepare(
        QStringLiteral("INSERT INTO xapi_queue (id, run, position, statement) VALUES (?, ?, ?, ?)"));
    const auto statements = runStatements(record, questions, [] { return QUuid::createUuid(); });
    for (size_t i = 0; i < statements.size(); ++i) {
        insert.bindValue(0, statements[i].id.toString(QUuid::WithoutBraces));
        insert.bindValue(1, run);
        insert.bindValue(2, int(i));
        insert.bindValue(
            3, QString::fromUtf8(QJsonDocument(statements[i].statement).toJson(QJsonDocument::Compact)));
        if (auto error = exec(insert))
            return error;
    }
    return std::nullopt;
}

} // namespace

QString runEndText(RunEnd end)
{
    return QCoreApplication::translate("common", endName(end));
}

common::Result<std::unique_ptr<HistoryStore>, StoreError>
HistoryStore::open(const QString& path, lesson::FileOps& ops, StoreFaults* faults)
{
    if (faults) {
        if (auto error = faults->before(StoreStep::Open))
            return common::Failure{*error};
    }
    std::vector<HistoryNotice> notices;
    for (int attempt = 0;; ++attempt) {
        if (makePrivateFile(path, ops) != 0)
            return common::Failure{StoreError::CannotOpen};
        auto lock = lockFolder(path, ops, LOCK_SH);
        if (!lock)
            return common::Failure{lock.error()};
        std::unique_ptr<HistoryStore> store(new HistoryStore(path, ops, *lock, faults));
        auto error = store->connect(false, false);
        if (error == StoreError::NewerSchema) {
            // A newer program's file is read and left as that program wrote it.
            store->m_writesRefused = StoreError::NewerSchema;
            error = store->connect(true, false);
            notices.push_back({HistoryNotice::Kind::NewerReadOnly, path});
        }
        if (!error) {
            store->m_notices = std::move(notices);
            return store;
        }
        if (attempt > 0 || !mayComeFromTheFile(*error))
            return common::Failure{*error};
        store.reset(); // its connection and its lock go before the file is looked at
        const SetAsideOutcome outcome = setAsideIfDamaged(path, ops);
        if (outcome.kind == SetAsideOutcome::Kind::InUse)
            return common::Failure{StoreError::DamagedInUse};
        if (outcome.kind != SetAsideOutcome::Kind::SetAside)
            return common::Failure{*error};
        notices.push_back({HistoryNotice::Kind::SetAside, outcome.keptAs});
    }
}

common::Result<std::unique_ptr<HistoryStore>, StoreError>
HistoryStore::openForReading(const QString& path, lesson::FileOps& ops, StoreFaults* faults)
{
    if (faults) {
        if (auto error = faults->before(StoreStep::OpenForReading))
            return common::Failure{*error};
    }
    struct stat status {};
    if (ops.stat(lesson::pathBytes(path).constData(), &status) != 0)
        return common::Failure{StoreError::CannotOpen};
    auto lock = lockFolder(path, ops, LOCK_SH);
    if (!lock)
        return common::Failure{lock.error()};
    std::unique_ptr<HistoryStore> store(new HistoryStore(path, ops, *lock, faults));
    store->m_writesRefused = StoreError::CannotOpen;
    auto error = store->connect(true, false);
    // Without room for the shared memory, or without the right to make it, a file whose WAL
    // holds nothing is read as it lies.
    if (error && error != StoreError::Corrupt && error != StoreError::Locked) {
        const QByteArray wal = lesson::pathBytes(path + QStringLiteral("-wal"));
        if (ops.stat(wal.constData(), &status) != 0 || status.st_size == 0)
            error = store->connect(true, true);
    }
    if (error)
        return common::Failure{*error};
    return store;
}

HistoryStore::HistoryStore(QString path, lesson::FileOps& ops, int lockFd, StoreFaults* faults)
    : m_path(std::move(path)), m_ops(ops), m_lockFd(lockFd), m_faults(faults)
{
}

HistoryStore::~HistoryStore()
{
    disconnect(true);
    m_ops.close(m_lockFd);
}

std::optional<StoreError> HistoryStore::connect(bool forReading, bool immutable)
{
    disconnect(true);
    const QString connection = connectionName();
    std::optional<StoreError> error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs);
        if (forReading)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        if (immutable) {
            // Neither the shared memory nor its locks: the file as it lies, read once.
            options += QStringLiteral(";QSQLITE_OPEN_URI");
            db.setDatabaseName(
                QStringLiteral("file:%1?immutable=1")
                    .arg(QString::fromLatin1(lesson::pathBytes(m_path).toPercentEncoding("/"))));
        } else {
            db.setDatabaseName(m_path);
        }
        db.setConnectOptions(options);
        error = forReading ? prepareForReading(db) : prepare(db, fileSystem());
        if (error)
            db.close();
    }
    if (error) {
        QSqlDatabase::removeDatabase(connection);
        return error;
    }
    m_connection = connection;
    m_sharedMemory = sharedMemoryFile();
    return std::nullopt;
}

void HistoryStore::disconnect(bool checkpoint)
{
    m_append.reset();
    if (m_connection.isEmpty())
        return;
    {
        QSqlDatabase db = database();
        // The WAL goes into the file as the store closes, so that it stays small and a program
        // that removes it takes nothing with it.
        if (checkpoint && m_writesRefused == StoreError::None && db.isOpen())
            exec(db, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_connection.clear();
}

ino_t HistoryStore::sharedMemoryFile() const
{
    struct stat status {};
    const QByteArray name = lesson::pathBytes(m_path + QStringLiteral("-shm"));
    return m_ops.stat(name.constData(), &status) == 0 ? status.st_ino : 0;
}

std::optional<StoreError> HistoryStore::reconnectIfFilesRemoved()
{
    if (m_sharedMemory == 0 || sharedMemoryFile() == m_sharedMemory)
        return std::nullopt;
    // Another program may have begun a WAL of its own since, and may have gone again: this
    // connection's WAL is dropped, never moved into the file over the other's pages. What it held
    // of earlier runs is in the file already, each run's end having moved it there; a run begun
    // in it is written whole at its end.
    dropWalOnClose(database());
    disconnect(false);
    m_lostRuns.insert(m_begunRuns.begin(), m_begunRuns.end());
    m_begunRuns.clear();
    return connect(false, false);
}

QSqlDatabase HistoryStore::database() const
{
    return QSqlDatabase::database(m_connection, false);
}

FileSystemKind HistoryStore::fileSystem() const
{
    const QString folder = folderOf(m_path);
    const auto told = m_faults ? m_faults->fileSystemOf(folder) : std::nullopt;
    return told ? *told : fileSystemKindOfFolder(folder);
}

std::optional<StoreError> HistoryStore::fault(StoreStep step)
{
    return m_faults ? m_faults->before(step) : std::nullopt;
}

std::optional<StoreError> HistoryStore::writable()
{
    if (auto error = fault(StoreStep::Write))
        return error;
    if (m_writesRefused != StoreError::None)
        return m_writesRefused;
    return reconnectIfFilesRemoved();
}

common::Result<qint64, StoreError> HistoryStore::beginRun(const RunRecord& run)
{
    if (auto error = writable())
        return common::Failure{*error};
    QSqlQuery query(database());
    query.prepare(kInsertRun);
    bindRun(query, run);
    if (auto error = exec(query))
        return common::Failure{*error};
    const qint64 id = query.lastInsertId().toLongLong();
    m_begunRuns.insert(id);
    return id;
}

StoreError HistoryStore::appendQuestion(qint64 run, int position, const AskedQuestion& question)
{
    if (auto error = writable())
        return *error;
    // Its row went with the WAL; the number may be another runner's run by now.
    if (m_lostRuns.count(run) != 0)
        return StoreError::Failed;
    if (!m_append) {
        m_append = std::make_unique<QSqlQuery>(database());
        if (!m_append->prepare(kInsertQuestion)) {
            const StoreError error = errorOf(m_append->lastError());
            m_append.reset();
            return error;
        }
    }
    const auto error = insertQuestion(*m_append, run, position, question);
    m_append->finish();
    return error.value_or(StoreError::None);
}

common::Result<qint64, StoreError> HistoryStore::finishRun(std::optional<qint64> run, const RunRecord& record,
                                                           const std::vector<AskedQuestion>& questions)
{
    if (auto error = writable())
        return common::Failure{*error};
    QSqlDatabase db = database();
    // IMMEDIATE takes the write lock at once, so a second runner waits its turn at the start
    // instead of failing half way.
    if (auto error = exec(db, QStringLiteral("BEGIN IMMEDIATE")))
        return common::Failure{*error};
    std::optional<StoreError> error;
    qint64 id = run.value_or(0);
    bool begun = false;
    if (run && m_lostRuns.count(*run) == 0) {
        QSqlQuery row(db);
        row.prepare(
            QStringLiteral("UPDATE runs SET learner = :learner, lesson_title = :title, lesson_path = :path,"
                           " lesson_sha256 = :sha, started = :started, ended = :ended, asked = :asked,"
                           " right_answers = :right, percent = :percent, grade = :grade, seconds = :seconds,"
                           " ending = :ending, practice = :practice, login = :login, computer = :computer"
                           " WHERE id = :id"));
        row.bindValue(QStringLiteral(":id"), *run);
        bindRun(row, record);
        error = exec(row);
        begun = !error && row.numRowsAffected() > 0;
    }
    // A row begun in a WAL another program removed is gone, and its number may be another
    // runner's run by now: the run is added whole.
    if (!error && !begun) {
        QSqlQuery row(db);
        row.prepare(kInsertRun);
        bindRun(row, record);
        error = exec(row);
        if (!error)
            id = row.lastInsertId().toLongLong();
    }
    if (!error) {
        QSqlQuery clear(db);
        clear.prepare(QStringLiteral("DELETE FROM questions WHERE run = ?"));
        clear.bindValue(0, id);
        error = exec(clear);
    }
    {
        QSqlQuery insert(db);
        insert.prepare(kInsertQuestion);
        for (size_t i = 0; !error && i < questions.size(); ++i)
            error = insertQuestion(insert, id, int(i) + 1, questions[i]);
    }
    if (!error)
        error = scheduleReviews(db, record, questions);
    if (!error)
        error = queueStatements(db, id, record, questions);
    if (!error)
        error = exec(db, QStringLiteral("COMMIT"));
    if (error) {
        exec(db, QStringLiteral("ROLLBACK"));
        return common::Failure{*error};
    }
    if (run) {
        m_begunRuns.erase(*run);
        m_lostRuns.erase(*run);
    }
    return id;
}

void HistoryStore::checkpoint()
{
    if (m_writesRefused == StoreError::None)
        exec(database(), QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
}

common::Result<std::vector<StoredRun>, StoreError> HistoryStore::runs(const RunFilter& filter)
{
    QSqlQuery query(database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT id, learner, lesson_title, lesson_path, lesson_sha256, started, ended, asked, right_answers,"
        " percent, grade, seconds, ending, practice, login, computer FROM runs"
        " WHERE (:anyLearner OR learner = :learner) AND (:anyLesson OR lesson_sha256 = :sha)"
        " ORDER BY started, id"));
    query.bindValue(QStringLiteral(":anyLearner"), filter.learner ? 0 : 1);
    query.bindValue(QStringLiteral(":learner"), filter.learner.value_or(QString()));
    query.bindValue(QStringLiteral(":anyLesson"), filter.lessonSha256 ? 0 : 1);
    query.bindValue(QStringLiteral(":sha"), filter.lessonSha256.value_or(QString()));
    if (auto error = exec(query))
        return common::Failure{*error};
    std::vector<StoredRun> runs;
    while (query.next())
        runs.push_back({query.value(0).toLongLong(), runFrom(query)});
    return runs;
}

common::Result<std::vector<AskedQuestion>, StoreError> HistoryStore::questions(qint64 run)
{
    QSqlQuery query(database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT record, question, correct_answer, first_answer, is_right,"
                                 " seconds_to_answer FROM questions WHERE run = ? ORDER BY position"));
    query.bindValue(0, run);
    if (auto error = exec(query))
        return common::Failure{*error};
    std::vector<AskedQuestion> asked;
    while (query.next()) {
        AskedQuestion q{query.value(0).toInt(),      query.value(1).toString(),
                        query.value(2).toString(),   {},
                        query.value(4).toInt() != 0, {}};
        if (!query.value(3).isNull())
            q.firstAnswer = query.value(3).toString();
        if (!query.value(5).isNull())
            q.secondsToFirstAnswer = query.value(5).toInt();
        asked.push_back(q);
    }
    return asked;
}

common::Result<std::vector<MissedCount>, StoreError>
HistoryStore::mostMissed(const QString& lessonSha256, const std::optional<QString>& learner)
{
    QSqlQuery query(database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT q.record, q.question, q.correct_answer, COUNT(*) AS times FROM questions q"
        " JOIN runs r ON r.id = q.run WHERE r.lesson_sha256 = ? AND q.is_right = 0 AND (? OR r.learner = ?)"
        " GROUP BY q.record, q.question, q.correct_answer ORDER BY times DESC, q.record"));
    query.bindValue(0, lessonSha256);
    query.bindValue(1, learner ? 0 : 1);
    query.bindValue(2, text(learner.value_or(QString())));
    if (auto error = exec(query))
        return common::Failure{*error};
    std::vector<MissedCount> missed;
    while (query.next())
        missed.push_back({query.value(0).toInt(), query.value(1).toString(), query.value(2).toString(),
                          query.value(3).toInt()});
    return missed;
}

common::Result<std::vector<QString>, StoreError> HistoryStore::learners()
{
    QSqlQuery query(database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT DISTINCT learner FROM runs WHERE learner <> '' ORDER BY learner")))
        return common::Failure{errorOf(query.lastError())};
    std::vector<QString> names;
    while (query.next())
        names.push_back(query.value(0).toString());
    return names;
}

common::Result<std::vector<KnownLesson>, StoreError> HistoryStore::lessons()
{
    QSqlQuery query(database());
    query.setForwardOnly(true);
    // The title and place of its latest run stand for a lesson.
    if (!query.exec(QStringLiteral("SELECT lesson_sha256, lesson_title, lesson_path, MAX(started) FROM runs"
                                   " GROUP BY lesson_sha256 ORDER BY lesson_title, MAX(started)")))
        return common::Failure{errorOf(query.lastError())};
    std::vector<KnownLesson> lessons;
    while (query.next())
        lessons.push_back({query.value(0).toString(), query.value(1).toString(), query.value(2).toString()});
    return lessons;
}

StoreError HistoryStore::nameRun(qint64 run, const QString& learner)
{
    if (auto error = writable())
        return *error;
    QSqlDatabase db = database();
    if (auto error = exec(db, QStringLiteral("BEGIN IMMEDIATE")))
        return *error;
    QSqlQuery name(db);
    name.prepare(QStringLiteral("UPDATE runs SET learner = ? WHERE id = ? AND learner = ''"));
    name.bindValue(0, text(learner));
    name.bindValue(1, run);
    std::optional<StoreError> error = exec(name);
    // Statements not sent yet name the learner too.
    if (!error && name.numRowsAffected() > 0) {
        QSqlQuery queued(db);
        queued.prepare(QStringLiteral("SELECT id, statement FROM xapi_queue WHERE run = ? AND sent IS NULL"));
        queued.bindValue(0, run);
        error = exec(queued);
        std::vector<std::pair<QString, QJsonObject>> renamed;
        while (!error && queued.next())
            renamed.push_back(
                {queued.value(0).toString(),
                 withActorName(QJsonDocument::fromJson(queued.value(1).toString().toUtf8()).object(),
                               learner)});
        QSqlQuery update(db);
        update.prepare(QStringLiteral("UPDATE xapi_queue SET statement = ? WHERE id = ?"));
        for (size_t i = 0; !error && i < renamed.size(); ++i) {
            update.bindValue(
                0, QString::fromUtf8(QJsonDocument(renamed[i].second).toJson(QJsonDocument::Compact)));
            update.bindValue(1, renamed[i].first);
            error = exec(update);
        }
    }
    if (!error)
        error = exec(db, QStringLiteral("COMMIT"));
    if (error) {
        exec(db, QStringLiteral("ROLLBACK"));
        return *error;
    }
    return StoreError::None;
}

common::Result<std::vector<QueuedStatement>, StoreError> HistoryStore::queuedStatements()
{
    QSqlQuery query(database());
    query.setForwardOnly(true);
    if (!query.exec(
            QStringLiteral("SELECT run, statement, sent IS NOT NULL FROM xapi_queue ORDER BY run, position")))
        return common::Failure{errorOf(query.lastError())};
    std::vector<QueuedStatement> statements;
    while (query.next())
        statements.push_back({query.value(0).toLongLong(),
                              QJsonDocument::fromJson(query.value(1).toString().toUtf8()).object(),
                              query.value(2).toBool()});
    return statements;
}

common::Result<int, StoreError> HistoryStore::removeLearner(const QString& learner)
{
    if (auto error = writable())
        return common::Failure{*error};
    QSqlQuery schedule(database());
    schedule.prepare(QStringLiteral("DELETE FROM schedule WHERE learner = ?"));
    schedule.bindValue(0, learner);
    if (auto error = exec(schedule))
        return common::Failure{*error};
    QSqlQuery query(database());
    query.prepare(QStringLiteral("DELETE FROM runs WHERE learner = ?"));
    query.bindValue(0, learner);
    if (auto error = exec(query))
        return common::Failure{*error};
    return query.numRowsAffected();
}

common::Result<std::vector<ScheduledQuestion>, StoreError>
HistoryStore::dueQuestions(const std::optional<QString>& learner, const QDate& day)
{
    QSqlQuery query(database());
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT learner, lesson_path, question, correct_answer, stability, difficulty,"
                       " last_review, due FROM schedule"
                       " WHERE (:anyLearner OR learner = :learner) AND due <= :day"
                       " ORDER BY due, learner, lesson_path, rowid"));
    query.bindValue(QStringLiteral(":anyLearner"), learner ? 0 : 1);
    query.bindValue(QStringLiteral(":learner"), learner.value_or(QString()));
    query.bindValue(QStringLiteral(":day"), day.toString(Qt::ISODate));
    if (auto error = exec(query))
        return common::Failure{*error};
    std::vector<ScheduledQuestion> due;
    while (query.next())
        due.push_back({query.value(0).toString(),
                       query.value(1).toString(),
                       query.value(2).toString(),
                       query.value(3).toString(),
                       {{query.value(4).toDouble(), query.value(5).toDouble()},
                        QDate::fromString(query.value(6).toString(), Qt::ISODate),
                        QDate::fromString(query.value(7).toString(), Qt::ISODate)}});
    return due;
}

StoreError HistoryStore::dropFromSchedule(const ScheduledQuestion& question)
{
    if (auto error = writable())
        return *error;
    QSqlQuery query(database());
    query.prepare(
        QStringLiteral("DELETE FROM schedule"
                       " WHERE learner = ? AND lesson_path = ? AND question = ? AND correct_answer = ?"));
    query.bindValue(0, question.learner);
    query.bindValue(1, question.lessonPath);
    query.bindValue(2, question.question);
    query.bindValue(3, question.correctAnswer);
    return exec(query).value_or(StoreError::None);
}

std::optional<QString> HistoryStore::setting(const QString& key)
{
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT value FROM settings WHERE key = ?"));
    query.bindValue(0, key);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return query.value(0).toString();
}

StoreError HistoryStore::setSetting(const QString& key, const QString& value)
{
    if (auto error = writable())
        return *error;
    QSqlQuery query(database());
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)"));
    query.bindValue(0, key);
    query.bindValue(1, text(value));
    const auto error = exec(query);
    return error.value_or(StoreError::None);
}

} // namespace history
