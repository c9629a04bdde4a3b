/*
 * Carries one run at a time into the history. Starting a run clears the previous one's state and
 * begins a row, each question is then kept in memory and appended while that works, and the end
 * hands the whole list to finishRun. Because that last write uses the list in memory, an append
 * that failed earlier costs nothing once it succeeds.
 */
#include "history/recorder.h"

namespace history {
namespace {

const QString kLearnerKey = QStringLiteral("learner");

} // namespace

Recorder::Recorder(QString path, StoreFaults* faults) : m_path(std::move(path)), m_faults(faults) {}

// After a failed open this gives nullptr without another try until runStarted clears m_openFailed.
HistoryStore* Recorder::store()
{
    if (!m_store && !m_openFailed) {
        auto opened = HistoryStore::open(m_path, m_faults);
        if (opened)
            m_store = std::move(*opened);
        else
            m_openFailed = true;
    }
    return m_store.get();
}

void Recorder::runStarted(const RunRecord& run)
{
    m_openFailed = false;
    m_run.reset();
    m_asked.clear();
    m_appending = false;
    if (HistoryStore* history = store()) {
        auto begun = history->beginRun(run);
        if (begun) {
            m_run = *begun;
            m_appending = true;
        }
    }
}

void Recorder::questionAsked(const AskedQuestion& question)
{
    m_asked.push_back(question);
    if (!m_appending)
        return;
    // m_appending is set only with the store open and m_run filled, so both can be dereferenced.
    // The push above makes positions count from 1.
    if (m_store->appendQuestion(*m_run, int(m_asked.size()), question) != StoreError::None)
        m_appending = false;
}

bool Recorder::runEnded(const RunRecord& run)
{
    m_lastRecorded = false;
    if (HistoryStore* history = store()) {
        auto written = history->finishRun(m_run, run, m_asked);
        // A file damaged past its first page opens but fails its writes: it is set aside and the
        // run written whole to a new one.
        if (!written && written.error() == StoreError::Corrupt) {
            // The store is let go before its file is moved. The id in m_run belongs to that file,
            // hence nullopt for the new one.
            m_store.reset();
            HistoryStore::setAside(m_path);
            if (HistoryStore* fresh = store())
                written = fresh->finishRun(std::nullopt, run, m_asked);
        }
        m_lastRecorded = bool(written);
    }
    m_run.reset();
    m_appending = false;
    return m_lastRecorded;
}

QString Recorder::learner()
{
    HistoryStore* history = store();
    return history ? history->setting(kLearnerKey).value_or(QString()) : QString();
}

void Recorder::setLearner(const QString& name)
{
    if (HistoryStore* history = store())
        (void)history->setSetting(kLearnerKey, name);
}

std::vector<QString> Recorder::learners()
{
    HistoryStore* history = store();
    if (!history)
        return {};
    auto names = history->learners();
    return names ? *names : std::vector<QString>{};
}

} // namespace history
