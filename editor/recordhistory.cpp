#include "editor/recordhistory.h"

using namespace lesson;

namespace editor {

void RecordHistory::add(RecordChange change)
{
    m_undone.clear();
    m_done.push_back(std::move(change));
    if (m_done.size() > kMostSteps)
        m_done.pop_front();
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
}

int writeSide(LessonFile& lesson, const RecordChange::Side& side)
{
    for (const auto& [number, record] : side.written) {
        if (const int error = lesson.write(number, record, LessonFile::Durability::Deferred))
            return error;
    }
    const common::Result<long long> length = lesson.size();
    if (!length)
        return length.error();
    if (*length > side.records * kRecordLength) {
        if (const int error = lesson.truncateToRecords(side.records))
            return error;
    }
    return lesson.flush();
}

} // namespace editor
