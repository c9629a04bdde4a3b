#pragma once

#include "history/historystore.h"

#include <memory>
#include <optional>
#include <vector>

namespace history {

// The runner's side of the history. Nothing here can stop a test: the store is opened on first
// use, and whatever it fails with, the run goes on and the failure is only remembered, so that
// the results window can say that this run was not recorded. Each question is appended as it is
// left; the run is written whole, in one transaction, when it ends.
class Recorder {
public:
    explicit Recorder(QString path, StoreFaults* faults = nullptr);

    void runStarted(const RunRecord& run);
    void questionAsked(const AskedQuestion& question);
    // Writes the run as it ended with every question asked; false when it could not be recorded.
    bool runEnded(const RunRecord& run);
    // Whether the run that ended last is in the history.
    bool lastRunRecorded() const { return m_lastRecorded; }

    // The learner chosen last, kept for the next start; empty for nobody.
    QString learner();
    void setLearner(const QString& name);
    std::vector<QString> learners();

    // The open store, or nullptr when it cannot be opened now.
    HistoryStore* store();

private:
    QString m_path;
    StoreFaults* m_faults;
    std::unique_ptr<HistoryStore> m_store;
    bool m_openFailed = false; // tried once for this run; the next run tries again
    std::optional<qint64> m_run;
    std::vector<AskedQuestion> m_asked;
    bool m_appending = false; // until an append fails: one failure, not one wait per question
    bool m_lastRecorded = true;
};

} // namespace history
