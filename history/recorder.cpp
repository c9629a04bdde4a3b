#include "history/recorder.h"

#include <algorithm>

namespace history {
namespace {

const QString kLearnerKey = QStringLiteral("learner");

} // namespace

Recorder::Recorder(QString path, lesson::FileOps& ops, StoreFaults* faults)
    : m_path(std::move(path)), m_ops(ops), m_faults(faults)
{
}

HistoryStore* Recorder::store()
{
    if (!m_store && !m_openFailed) {
        auto opened = HistoryStore::open(m_path, m_ops, m_faults);
        if (!opened && opened.error() == StoreError::DamagedInUse)
            note({HistoryNotice::Kind::DamagedInUse, m_path});
        // What cannot be written (a full disk, a lock, a folder made read-only) may still be read.
        if (!opened)
            opened = HistoryStore::openForReading(m_path, m_ops, m_faults);
        if (opened) {
            m_store = std::move(*opened);
            for (const HistoryNotice& notice : m_store->notices())
                note(notice);
        } else {
            m_openFailed = true;
        }
    }
    return m_store.get();
}

void Recorder::note(const HistoryNotice& notice)
{
    // A file found newer or held again at the next run is the same news.
    if (std::find(m_notices.begin(), m_notices.end(), notice) == m_notices.end())
        m_notices.push_back(notice);
}

std::vector<HistoryNotice> Recorder::untoldNotices(NoticeReader reader)
{
    size_t& told = m_told[reader == NoticeReader::ResultsWindow ? 0 : 1];
    std::vector<HistoryNotice> untold(m_notices.begin() + std::ptrdiff_t(told), m_notices.end());
    told = m_notices.size();
    return untold;
}

void Recorder::runStarted(const RunRecord& run)
{
    m_openFailed = false;
    // A store that could only read is opened again: the disk may have room by now.
    if (m_store && !m_store->recordsRuns())
        m_store.reset();
    m_run.reset();
    m_lastRun.reset();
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
    m_lastError = StoreError::CannotOpen;
    if (HistoryStore* history = store()) {
        auto written = history->finishRun(m_run, run, m_asked);
        // A file damaged past its first page opens but fails its writes: once it is found damaged
        // and no other runner has it open, it is set aside and the run written whole to a new one.
        if (!written && mayComeFromTheFile(written.error())) {
            m_store.reset();
            const SetAsideOutcome outcome = HistoryStore::setAsideIfDamaged(m_path, m_ops);
            if (outcome.kind == SetAsideOutcome::Kind::SetAside)
                note({HistoryNotice::Kind::SetAside, outcome.keptAs});
            else if (outcome.kind == SetAsideOutcome::Kind::InUse)
                note({HistoryNotice::Kind::DamagedInUse, m_path});
            HistoryStore* fresh = outcome.kind == SetAsideOutcome::Kind::SetAside ? store() : nullptr;
            if (fresh)
                written = fresh->finishRun(std::nullopt, run, m_asked);
        }
        m_lastError = written ? StoreError::None : written.error();
        if (written)
            m_lastRun = *written;
        if (m_store)
            m_store->checkpoint();
    }
    m_run.reset();
    m_appending = false;
    return lastRunRecorded();
}

void Recorder::nameLastRun(const QString& learner)
{
    HistoryStore* history = store();
    if (m_lastRun && history)
        (void)history->nameRun(*m_lastRun, learner);
    setLearner(learner);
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
