#pragma once

#include "common/lessonfile.h"
#include "common/lessonrecord.h"
#include "editor/compaction.h"

#include <QString>

#include <QtGlobal>

#include <deque>
#include <utility>
#include <vector>

namespace editor {

// One change to the open lesson as the lesson on each side of it, so that it can be taken back and
// made again byte for byte: each side is the records of the lesson the other side left that it keeps
// and the records it writes over them. A record that moves is kept, not copied into the history.
struct RecordChange {
    struct Side {
        qint64 records = 0;                                           // whole records in the lesson
        std::vector<std::pair<qint64, lesson::LessonRecord>> written; // record number, its bytes
        qint64 shown = 1;                                             // the record shown
        // Where the lesson's records go; none: each stays at its place.
        std::vector<KeptRecords> kept;
    };
    Side before;
    Side after;
};

// The changes made to the open lesson, newest last, and those undone, for redo.
class RecordHistory {
public:
    static constexpr size_t kMostSteps = 100;
    // Records kept over all steps (about 40 MB): a paste keeps the records it replaced, and the
    // oldest steps go first. The newest step is always kept.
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
    // The records written by the steps kept, in both directions.
    size_t recordsKept() const { return m_recordsKept; }

private:
    static size_t recordsIn(const RecordChange& change);

    std::deque<RecordChange> m_done;
    std::vector<RecordChange> m_undone;
    size_t m_recordsKept = 0; // in m_done and m_undone
};

// Makes the lesson at path the one a side of a change describes. A side that writes one record in
// its place is written there and flushed; any other is a new lesson in the old one's place
// (rewriteLesson), so that the lesson is whole on one side or the other whatever happens.
int writeSide(lesson::LessonFile& lesson, const QString& path, const RecordChange::Side& side);
// Whether writeSide writes the side in place, in a lesson of `records` records.
bool writtenInPlace(const RecordChange::Side& side, long long records);

} // namespace editor
