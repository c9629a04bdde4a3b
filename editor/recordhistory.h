#pragma once

#include "common/lessonfile.h"
#include "common/lessonrecord.h"

#include <QtGlobal>

#include <deque>
#include <utility>
#include <vector>

namespace editor {

// One change to the open lesson as the records it replaced and the ones it wrote, so that it can be
// taken back and made again byte for byte.
struct RecordChange {
    struct Side {
        qint64 records = 0;                                           // whole records in the lesson
        std::vector<std::pair<qint64, lesson::LessonRecord>> written; // record number, its bytes
        qint64 shown = 1;                                             // the record shown
    };
    Side before;
    Side after;
};

// The changes made to the open lesson, newest last, and those undone, for redo.
class RecordHistory {
public:
    static constexpr size_t kMostSteps = 100;
    // Records kept over all steps (about 40 MB): in a long lesson a Delete keeps every later record,
    // and the oldest steps go first. The newest step is always kept.
    static constexpr size_t kMostRecordsKept = 200000;

    // A new change: what was undone can no longer be made again.
    void add(RecordChange change);
    bool canUndo() const { return !m_done.empty(); }
    bool canRedo() const { return !m_undone.empty(); }
    const RecordChange& nextUndo() const { return m_done.back(); }
    const RecordChange& nextRedo() const { return m_undone.back(); }
    void undone();
    void redone();
    void clear();

private:
    static size_t recordsIn(const RecordChange& change);

    std::deque<RecordChange> m_done;
    std::vector<RecordChange> m_undone;
    size_t m_recordsKept = 0; // in m_done and m_undone
};

// Writes one side of a change: its records, the lesson cut to its length, then one flush.
int writeSide(lesson::LessonFile& lesson, const RecordChange::Side& side);

} // namespace editor
