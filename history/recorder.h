#pragma once

#include "common/fileops.h"
#include "history/historynotice.h"
#include "history/historystore.h"

#include <memory>
#include <optional>
#include <vector>

namespace history {

// The windows that tell the learner what became of the history, each of every notice once.
enum class NoticeReader { ResultsWindow, HistoryWindow };

// The runner's side of the history. Nothing here can stop a test: the store is opened on first
// use, and whatever it fails with, the run goes on and the failure is only remembered, so that
// the results window can say that this run was not recorded. Each question is appended as it is
// left; the run is written whole, in one transaction, when it ends. A history that cannot be
// written is still opened for reading, for the History window.
class Recorder {
public:
    Recorder(QString path, lesson::FileOps& ops, StoreFaults* faults = nullptr);

    void runStarted(const RunRecord& run);
    void questionAsked(const AskedQuestion& question);
    // Writes the run as it ended with every question asked; false when it could not be recorded.
    bool runEnded(const RunRecord& run);
    // Whether the run that ended last is in the history, and if not, why.
    bool lastRunRecorded() const { return m_lastError == StoreError::None; }
    StoreError lastRunError() const { return m_lastError; }

    // The name given for a run that ended with nobody chosen: the run becomes that learner's, and
    // the learner is the one chosen from then on.
    void nameLastRun(const QString& learner);

    // The learner chosen last, kept for the next start; empty for nobody.
    QString learner();
    void setLearner(const QString& name);
    std::vector<QString> learners();

    // The open store, or nullptr when it cannot be opened now.
    HistoryStore* store();

    // What the history did on its own (a file set aside, a newer file left unwritten) that this
    // reader has not been given yet.
    std::vector<HistoryNotice> untoldNotices(NoticeReader reader);

private:
    void note(const HistoryNotice& notice);

    QString m_path;
    lesson::FileOps& m_ops;
    StoreFaults* m_faults;
    std::unique_ptr<HistoryStore> m_store;
    bool m_openFailed = false; // tried once for this run; the next run tries again
    std::optional<qint64> m_run;
    std::optional<qint64> m_lastRun; // as recorded, until the next run starts
    std::vector<AskedQuestion> m_asked;
    bool m_appending = false; // until an append fails: one failure, not one wait per question
    StoreError m_lastError = StoreError::None;
    std::vector<HistoryNotice> m_notices;
    size_t m_told[2] = {0, 0}; // how many of the notices each reader was given
};

} // namespace history
