#pragma once

#include "common/result.h"
#include "history/runrecord.h"
#include "history/storeerror.h"
#include "history/storefaults.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace history {

// The schema version this build writes; older files are migrated on open.
inline constexpr int kSchemaVersion = 2;

// Which runs to list: all, or those of one learner, of one lesson, or both.
struct RunFilter {
    std::optional<QString> learner;
    std::optional<QString> lessonSha256;
};

// The learners' history in an SQLite file: one row per run, one per question asked. The file is
// made 0600 in a folder made 0700, in WAL mode with a busy timeout so that two runners finishing
// at once both get their turn. Every statement binds its values. A file that is not a database is
// set aside under a dated name and a new one started.
class HistoryStore {
public:
    static common::Result<std::unique_ptr<HistoryStore>, StoreError> open(const QString& path,
                                                                          StoreFaults* faults = nullptr);
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    // A run begins: its row, unfinished until it ends.
    common::Result<qint64, StoreError> beginRun(const RunRecord& run);
    // A question answered and left, as it happens, so that a killed runner still leaves it.
    StoreError appendQuestion(qint64 run, int position, const AskedQuestion& question);
    // The run as it ended, with all its questions, in one transaction: the row begun earlier when
    // there is one (`run`), otherwise a new one. Gives back the run's id.
    common::Result<qint64, StoreError> finishRun(std::optional<qint64> run, const RunRecord& record,
                                                 const std::vector<AskedQuestion>& questions);

    common::Result<std::vector<StoredRun>, StoreError> runs(const RunFilter& filter = {});
    common::Result<std::vector<AskedQuestion>, StoreError> questions(qint64 run);
    // The lesson's questions missed most often, in every run or in one learner's.
    common::Result<std::vector<MissedCount>, StoreError>
    mostMissed(const QString& lessonSha256, const std::optional<QString>& learner = {});
    common::Result<std::vector<QString>, StoreError> learners();
    common::Result<std::vector<KnownLesson>, StoreError> lessons();
    // Every run of the learner and its questions.
    common::Result<int, StoreError> removeLearner(const QString& learner);

    // Values the runner keeps for its next start, such as the learner last chosen.
    std::optional<QString> setting(const QString& key);
    StoreError setSetting(const QString& key, const QString& value);

    QString path() const { return m_path; }

    // Moves a damaged file, with its journal, to a dated name beside it, so that its bytes are kept
    // and a new history can start at the name.
    static void setAside(const QString& path);

private:
    HistoryStore(QString path, QString connection, StoreFaults* faults);

    std::optional<StoreError> fault(StoreStep step);
    QSqlDatabase database() const;

    QString m_path;
    QString m_connection;
    StoreFaults* m_faults;
    // Prepared once: a question is appended each time the learner moves on.
    std::unique_ptr<QSqlQuery> m_append;
};

} // namespace history
