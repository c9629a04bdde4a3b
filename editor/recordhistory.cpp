#include "editor/recordhistory.h"

#include <algorithm>

using namespace lesson;

namespace editor {

size_t RecordHistory::recordsIn(const RecordChange& change)
{
    return change.before.written.size() + change.after.written.size();
}

void RecordHistory::add(RecordChange change)
{
    for (const RecordChange& undone : m_undone)
        m_recordsKept -= recordsIn(undone);
    m_undone.clear();
    m_recordsKept += recordsIn(change);
    m_done.push_back(std::move(change));
    while (m_done.size() > kMostSteps || (m_recordsKept > kMostRecordsKept && m_done.size() > 1)) {
        m_recordsKept -= recordsIn(m_done.front());
        m_done.pop_front();
    }
}

void RecordHistory::undone()
{
    m_undone.push_back(std::move(m_done.back()));
    m_done.pop_back();
}

void RecordHistory::redone()
{
    m_done.push_back(std::move(m_undone.back()));
    m_undone.pop_back();
}

void RecordHistory::clear()
{
    m_done.clear();
    m_undone.clear();
    m_recordsKept = 0;
}

bool writtenInPlace(const RecordChange::Side& side, long long records)
{
    return side.kept.empty() && side.written.size() <= 1 && side.records == records;
}

int writeSide(LessonFile& lesson, const QString& path, const RecordChange::Side& side)
{
    const common::Result<long long> size = lesson.size();
    if (!size)
        return size.error();
    const long long records = *size / kRecordLength;
    if (!writtenInPlace(side, records)) {
        const std::vector<KeptRecords> atTheirPlaces{{1, std::min(records, side.records), 1}};
        return rewriteLesson(lesson, path, side.records, side.kept.empty() ? atTheirPlaces : side.kept,
                             side.written);
    }
    for (const auto& [number, record] : side.written) {
        if (const int error = lesson.write(number, record, LessonFile::Durability::Deferred))
            return error;
    }
    // A part record left at the end goes with the change.
    if (*size > side.records * kRecordLength) {
        if (const int error = lesson.truncateToRecords(side.records))
            return error;
    }
    return lesson.flush();
}

} // namespace editor
