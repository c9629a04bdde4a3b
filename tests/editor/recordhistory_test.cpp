#include "editor/recordhistory.h"

#include <gtest/gtest.h>

using editor::RecordChange;
using editor::RecordHistory;

namespace {

// A change that wrote `records` records, told apart by what it showed.
RecordChange change(qint64 shown, size_t records = 1)
{
    RecordChange c;
    c.after.shown = shown;
    c.after.written.resize(records);
    return c;
}

size_t undoAll(RecordHistory& history)
{
    size_t steps = 0;
    for (; history.canUndo(); ++steps)
        history.undone();
    return steps;
}

TEST(RecordHistory, KeepsTheNewestHundredSteps)
{
    RecordHistory history;
    for (int i = 1; i <= 150; ++i)
        history.add(change(i));
    EXPECT_EQ(history.nextUndo().after.shown, 150);
    EXPECT_EQ(undoAll(history), RecordHistory::kMostSteps);
    EXPECT_EQ(history.nextRedo().after.shown, 51) << "the oldest kept";
}

// A Delete in a long lesson keeps all later records: older steps give way, the newest stays.
TEST(RecordHistory, DropsTheOldestStepsPastTheRecordsItKeeps)
{
    RecordHistory history;
    history.add(change(1));
    history.add(change(2, RecordHistory::kMostRecordsKept / 2));
    history.add(change(3, RecordHistory::kMostRecordsKept / 2));
    EXPECT_EQ(undoAll(history), 2u);

    history.add(change(4, RecordHistory::kMostRecordsKept * 2));
    EXPECT_FALSE(history.canRedo()) << "a new change drops what was undone";
    EXPECT_EQ(undoAll(history), 1u);
}

} // namespace
