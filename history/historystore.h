#pragma once

#include "common/fileops.h"
#include "common/result.h"
#include "history/historynotice.h"
#include "history/runrecord.h"
#include "history/scheduledquestion.h"
#include "history/storeerror.h"
#include "history/storefaults.h"

#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <memory>
#include <optional>
#include <set>
#include <sys/types.h>
#include <vector>

namespace history {

// The schema version this build writes; older files are migrated on open.
inline constexpr int kSchemaVersion = 4;

// A statement for the school's Learning Record Store, as the history keeps it until it is sent.
struct QueuedStatement {
    qint64 run = 0;
    QJsonObject statement;
    bool sent = false;
};

// Which runs to list: all, or those of one learner, of one lesson, or both.
struct RunFilter {
    std::optional<QString> learner;
    std::optional<QString> lessonSha256;
};

// What came of a look at a history file that failed: left as it is, or moved aside.
struct SetAsideOutcome {
    enum class Kind {
        NotDamaged, // sound, or not to be judged now (a read error, a lock): left as it is
        InUse,      // damaged, but another connection has it open: left as it is
        SetAside,   // damaged: moved to `keptAs`
        Failed,     // damaged, but the move failed
    };
    Kind kind;
    QString keptAs;
};

// The learners' history in an SQLite file: one row per run, one per question asked. The file is
// made 0600 in a folder made 0700, in WAL mode with a busy timeout so that two runners finishing
// at once both get their turn; its WAL is moved into the file when asked and as it closes. On a
// network file system (a school's home folders), where WAL does not work, it keeps a rollback
// journal with a longer busy timeout instead.
// Every statement binds its values. Each store holds a shared lock on the file's folder while it
// is open, so that a damaged file is moved aside only when no other store has it open.
class HistoryStore {
public:
    // For recording and reading. A file that fails and is then found damaged (not a database, a
    // version no program wrote, a schema other than its version's) is set aside under a
    // dated name and a new one started; a newer program's file is opened for reading only. Both
    // are in notices().
    static common::Result<std::unique_ptr<HistoryStore>, StoreError>
    open(const QString& path, lesson::FileOps& ops, StoreFaults* faults = nullptr);
    // For reading alone: nothing is made, migrated or written, so that a history is read on a
    // full disk or in a folder that cannot be written.
    static common::Result<std::unique_ptr<HistoryStore>, StoreError>
    openForReading(const QString& path, lesson::FileOps& ops, StoreFaults* faults = nullptr);
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    // A run begins: its row, unfinished until it ends.
    common::Result<qint64, StoreError> beginRun(const RunRecord& run);
    // A question answered and left, as it happens, so that a killed runner still leaves it.
    StoreError appendQuestion(qint64 run, int position, const AskedQuestion& question);
    // The run as it ended, with all its questions and its statements for a Learning Record Store,
    // in one transaction: the row begun earlier when
    // there is one (`run`), otherwise (also when that row went with a WAL another program removed)
    // a new one. Gives back the run's id. Each question's first answer is a review of it on the
    // learner's schedule: right is Good, wrong or none is Again.
    common::Result<qint64, StoreError> finishRun(std::optional<qint64> run, const RunRecord& record,
                                                 const std::vector<AskedQuestion>& questions);

    // Moves what the WAL holds into the file, without waiting for anyone: at each run's end, so
    // that the WAL stays the size of one run and a program that removes it takes no earlier run.
    void checkpoint();

    common::Result<std::vector<StoredRun>, StoreError> runs(const RunFilter& filter = {});
    common::Result<std::vector<AskedQuestion>, StoreError> questions(qint64 run);
    // The lesson's questions missed most often, in every run or in one learner's.
    common::Result<std::vector<MissedCount>, StoreError>
    mostMissed(const QString& lessonSha256, const std::optional<QString>& learner = {});
    common::Result<std::vector<QString>, StoreError> learners();
    common::Result<std::vector<KnownLesson>, StoreError> lessons();
    // Gives a run that was recorded for nobody its learner, in its statements not sent yet too; a
    // run already someone's keeps its own.
    StoreError nameRun(qint64 run, const QString& learner);
    // The statements queued as runs finished (history::runStatements), run by run in their order.
    common::Result<std::vector<QueuedStatement>, StoreError> queuedStatements();
    // The questions due on `day` or before, of one learner or of all, most overdue first.
    common::Result<std::vector<ScheduledQuestion>, StoreError>
    dueQuestions(const std::optional<QString>& learner, const QDate& day);
    // A question whose lesson is gone or changed leaves the schedule.
    StoreError dropFromSchedule(const ScheduledQuestion& question);
    // Every run of the learner and its questions.
    common::Result<int, StoreError> removeLearner(const QString& learner);

    // Values the runner keeps for its next start, such as the learner last chosen.
    std::optional<QString> setting(const QString& key);
    StoreError setSetting(const QString& key, const QString& value);

    QString path() const { return m_path; }
    // False for a store opened for reading, and for a newer program's file.
    bool recordsRuns() const { return m_writesRefused == StoreError::None; }
    // What opening did beyond opening: a damaged file set aside, a newer file left unwritten.
    const std::vector<HistoryNotice>& notices() const { return m_notices; }

    // Only when it is damaged and nothing else has it open (the folder's lock taken alone, then
    // SQLite's exclusive lock), moves the file with its WAL and shared memory to a dated name
    // beside it, so that its bytes are kept and a new history can start at the name. The store
    // that failed on it is closed first.
    static SetAsideOutcome setAsideIfDamaged(const QString& path, lesson::FileOps& ops);

private:
    HistoryStore(QString path, lesson::FileOps& ops, int lockFd, StoreFaults* faults);

    std::optional<StoreError> fault(StoreStep step);
    // Where the file lies decides its journal: WAL on a local disk, a rollback journal on a network.
    FileSystemKind fileSystem() const;
    // Before each write: the fault seam, a file this store may not write, files removed under it.
    std::optional<StoreError> writable();
    std::optional<StoreError> connect(bool forReading, bool immutable);
    // Without `checkpoint`, what the WAL holds is left out of the file.
    void disconnect(bool checkpoint);
    ino_t sharedMemoryFile() const;
    // Another program removed the WAL or the shared memory under this connection: a new
    // connection makes them again, so that this store and the others share one WAL.
    std::optional<StoreError> reconnectIfFilesRemoved();
    QSqlDatabase database() const;

    QString m_path;
    lesson::FileOps& m_ops;
    int m_lockFd;
    QString m_connection;
    StoreFaults* m_faults;
    // What every write fails with: a newer program's file, or a store opened for reading.
    StoreError m_writesRefused = StoreError::None;
    // The shared memory the connection opened, to tell when another program removed it.
    ino_t m_sharedMemory = 0;
    // Runs begun through the connection, and those begun in a WAL another program removed.
    std::set<qint64> m_begunRuns;
    std::set<qint64> m_lostRuns;
    std::vector<HistoryNotice> m_notices;
    // Prepared once: a question is appended each time the learner moves on.
    std::unique_ptr<QSqlQuery> m_append;
};

} // namespace history
