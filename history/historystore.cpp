#include "history/historystore.h"

#include "common/filename.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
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
};
static_assert(std::size(kMigrations) == kSchemaVersion);

constexpr int kBusyTimeoutMs = 1000;

StoreError errorOf(const QSqlError& error)
{
    switch (error.nativeErrorCode().toInt() & 0xff) {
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

QString connectionName()
{
    static std::atomic<int> next{0};
    return QStringLiteral("history-%1").arg(next++);
}

// The folder is the learners' alone; so is the file, made 0600 before the database opens it (the
// WAL and shared-memory files take the file's mode).
int makePrivateFile(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo::exists(folder)) {
        if (!QDir().mkpath(folder))
            return EACCES;
        ::chmod(lesson::pathBytes(folder).constData(), 0700);
    }
    const int fd =
        ::open(lesson::pathBytes(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return errno;
    struct stat status {};
    int error = 0;
    if (::fstat(fd, &status) != 0)
        error = errno;
    else if ((status.st_mode & 077) != 0 && ::fchmod(fd, 0600) != 0)
        error = errno;
    ::close(fd);
    return error;
}

} // namespace

void HistoryStore::setAside(const QString& path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + QStringLiteral(".corrupt-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".corrupt-%1-%2").arg(stamp).arg(n);
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        ::rename(lesson::pathBytes(path + suffix).constData(), lesson::pathBytes(aside + suffix).constData());
    ::rename(lesson::pathBytes(path).constData(), lesson::pathBytes(aside).constData());
}

namespace {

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

std::optional<StoreError> migrate(const QSqlDatabase& db)
{
    QSqlQuery version(db);
    if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next())
        return errorOf(version.lastError());
    const int from = version.value(0).toInt();
    version.finish();
    if (from > kSchemaVersion)
        return StoreError::NewerSchema;
    if (from == kSchemaVersion)
        return std::nullopt;
    if (auto error = exec(db, QStringLiteral("BEGIN IMMEDIATE")))
        return error;
    std::optional<StoreError> error;
    // Another runner may have migrated it while this one waited for the lock.
    QSqlQuery again(db);
    int at = from;
    if (!again.exec(QStringLiteral("PRAGMA user_version")) || !again.next())
        error = errorOf(again.lastError());
    else
        at = again.value(0).toInt();
    again.finish();
    for (; !error && at < kSchemaVersion; ++at)
        error = execScript(db, QString::fromLatin1(kMigrations[at]));
    if (!error)
        error = exec(db, QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
    if (!error)
        error = exec(db, QStringLiteral("COMMIT"));
    if (error)
        exec(db, QStringLiteral("ROLLBACK"));
    return error;
}

// Opens the connection and brings the file to this build's schema.
std::optional<StoreError> prepare(QSqlDatabase& db)
{
    if (!db.open())
        return errorOf(db.lastError());
    // journal_mode is the first statement that reads the file, so a file that is no database
    // says so here.
    for (const char* pragma :
         {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL", "PRAGMA foreign_keys = ON"}) {
        if (auto error = exec(db, QString::fromLatin1(pragma)))
            return error;
    }
    return migrate(db);
}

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
}

const QString kInsertRun = QStringLiteral(
    "INSERT INTO runs (learner, lesson_title, lesson_path, lesson_sha256, started, ended, asked, "
    "right_answers,"
    " percent, grade, seconds, ending, practice) VALUES (:learner, :title, :path, :sha, :started, :ended,"
    " :asked, :right, :percent, :grade, :seconds, :ending, :practice)");

const QString kInsertQuestion = QStringLiteral("INSERT OR REPLACE INTO questions (run, position, record, "
                                               "question, correct_answer, first_answer, is_right,"
                                               " seconds_to_answer) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");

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
    return exec(query);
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
    return run;
}

} // namespace

QString runEndText(RunEnd end)
{
    return QCoreApplication::translate("common", endName(end));
}

common::Result<std::unique_ptr<HistoryStore>, StoreError> HistoryStore::open(const QString& path,
                                                                             StoreFaults* faults)
{
    if (faults) {
        if (auto error = faults->before(StoreStep::Open))
            return common::Failure{*error};
    }
    std::optional<StoreError> error;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (makePrivateFile(path) != 0)
            return common::Failure{StoreError::CannotOpen};
        const QString connection = connectionName();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(path);
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
            error = prepare(db);
            if (!error)
                return std::unique_ptr<HistoryStore>(new HistoryStore(path, connection, faults));
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
        if (error != StoreError::Corrupt)
            break;
        setAside(path);
    }
    return common::Failure{*error};
}

HistoryStore::HistoryStore(QString path, QString connection, StoreFaults* faults)
    : m_path(std::move(path)), m_connection(std::move(connection)), m_faults(faults)
{
}

HistoryStore::~HistoryStore()
{
    m_append.reset();
    {
        QSqlDatabase db = database();
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

QSqlDatabase HistoryStore::database() const
{
    return QSqlDatabase::database(m_connection, false);
}

std::optional<StoreError> HistoryStore::fault(StoreStep step)
{
    return m_faults ? m_faults->before(step) : std::nullopt;
}

common::Result<qint64, StoreError> HistoryStore::beginRun(const RunRecord& run)
{
    if (auto error = fault(StoreStep::Write))
        return common::Failure{*error};
    QSqlQuery query(database());
    query.prepare(kInsertRun);
    bindRun(query, run);
    if (auto error = exec(query))
        return common::Failure{*error};
    return query.lastInsertId().toLongLong();
}

StoreError HistoryStore::appendQuestion(qint64 run, int position, const AskedQuestion& question)
{
    if (auto error = fault(StoreStep::Write))
        return *error;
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
    if (auto error = fault(StoreStep::Write))
        return common::Failure{*error};
    QSqlDatabase db = database();
    // IMMEDIATE takes the write lock at once, so a second runner waits its turn at the start
    // instead of failing half way.
    if (auto error = exec(db, QStringLiteral("BEGIN IMMEDIATE")))
        return common::Failure{*error};
    std::optional<StoreError> error;
    qint64 id = run.value_or(0);
    {
        QSqlQuery row(db);
        if (run) {
            row.prepare(QStringLiteral(
                "UPDATE runs SET learner = :learner, lesson_title = :title, lesson_path = :path,"
                " lesson_sha256 = :sha, started = :started, ended = :ended, asked = :asked,"
                " right_answers = :right, percent = :percent, grade = :grade, seconds = :seconds,"
                " ending = :ending, practice = :practice WHERE id = :id"));
            row.bindValue(QStringLiteral(":id"), *run);
        } else {
            row.prepare(kInsertRun);
        }
        bindRun(row, record);
        error = exec(row);
        if (!error && !run)
            id = row.lastInsertId().toLongLong();
        if (!error && run && row.numRowsAffected() == 0)
            error = StoreError::Failed;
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
        error = exec(db, QStringLiteral("COMMIT"));
    if (error) {
        exec(db, QStringLiteral("ROLLBACK"));
        return common::Failure{*error};
    }
    return id;
}

common::Result<std::vector<StoredRun>, StoreError> HistoryStore::runs(const RunFilter& filter)
{
    QSqlQuery query(database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT id, learner, lesson_title, lesson_path, lesson_sha256, started, ended, asked, right_answers,"
        " percent, grade, seconds, ending, practice FROM runs"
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

common::Result<int, StoreError> HistoryStore::removeLearner(const QString& learner)
{
    if (auto error = fault(StoreStep::Write))
        return common::Failure{*error};
    QSqlQuery query(database());
    query.prepare(QStringLiteral("DELETE FROM runs WHERE learner = ?"));
    query.bindValue(0, learner);
    if (auto error = exec(query))
        return common::Failure{*error};
    return query.numRowsAffected();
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
    if (auto error = fault(StoreStep::Write))
        return *error;
    QSqlQuery query(database());
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)"));
    query.bindValue(0, key);
    query.bindValue(1, text(value));
    const auto error = exec(query);
    return error.value_or(StoreError::None);
}

} // namespace history
