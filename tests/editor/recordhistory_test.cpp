#include "editor/recordhistory.h"

#include "editor/lessoneditor.h"
#include "tests/editor/numberedlesson.h"
#include "tests/support/lessonbuilder.h"
#include "tests/support/rownames.h"
#include "tests/support/scriptedprompts.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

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

// A lesson whose questions have the numbers of their places, as the editor numbers them.
QByteArray numberedByPlace(int records)
{
    QByteArray bytes = numberedLesson(records, QStringLiteral("question "));
    for (int r = 2; r <= records; ++r) {
        lesson::LessonRecord::Bytes raw;
        std::copy_n(bytes.constData() + qsizetype(r - 1) * lesson::kRecordLength, lesson::kRecordLength,
                    raw.begin());
        lesson::LessonRecord record = lesson::LessonRecord::fromBytes(raw);
        record.setText(lesson::QuestionNumber, QString::number(r - 1));
        bytes.replace(qsizetype(r - 1) * lesson::kRecordLength, lesson::kRecordLength,
                      QByteArray(record.bytes().data(), lesson::kRecordLength));
    }
    return bytes;
}

struct KeptByAChange {
    const char* name;
    QByteArray (*lesson)(int records);
    std::function<void(editor::LessonEditor&)> change;
    // Records the history keeps after the change on record 3, for a lesson of `records` records.
    size_t (*recordsKept)(int records);
};

void PrintTo(const KeptByAChange& c, std::ostream* out)
{
    *out << c.name;
}

QByteArray unnumbered(int records)
{
    return numberedLesson(records, QStringLiteral("question "));
}

// Undo and redo of a Delete or an Insert give the lesson back byte for byte from what the history
// keeps, which is the same for a short lesson and a long one: the records that move stay in the file.
class KeptForUndo : public ::testing::TestWithParam<KeptByAChange> {};

TEST_P(KeptForUndo, IsTheSameForAShortAndALongLesson)
{
    for (int records : {6, 5000}) {
        SCOPED_TRACE(records);
        const support::TempLesson lesson(GetParam().lesson(records));
        support::ScriptedPrompts prompts;
        prompts.files = {lesson.path()};
        editor::LessonEditor editor(lesson::posixFileOps(), prompts);
        ASSERT_EQ(editor.openFile(), editor::Outcome::Stay);
        // Leaving the header, and record 3, saves them with the numbers of their places: steps of
        // their own, the same for every length.
        editor.showRecord(3);
        editor.showRecord(3);
        const size_t keptBefore = editor.history().recordsKept();
        const QByteArray before = lesson.contents();
        GetParam().change(editor);
        const QByteArray after = lesson.contents();
        ASSERT_NE(after, before);

        const editor::RecordChange& kept = editor.history().nextUndo();
        EXPECT_EQ(editor.history().recordsKept() - keptBefore, GetParam().recordsKept(records));
        EXPECT_LE(kept.before.kept.size() + kept.after.kept.size(), 4u);
        editor.undo();
        EXPECT_EQ(lesson.contents(), before);
        editor.redo();
        EXPECT_EQ(lesson.contents(), after);
        EXPECT_EQ(prompts.messageTexts(), std::vector<QString>());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Editor, KeptForUndo,
    ::testing::Values(KeptByAChange{"Delete", numberedByPlace, [](auto& e) { e.deleteRecord(); },
                                    [](int) { return size_t(1); }},
                      KeptByAChange{"Insert", numberedByPlace, [](auto& e) { e.insertQuestion(); },
                                    [](int) { return size_t(1); }},
                      // Numbers a renumbering cannot give back are kept: here every later record's.
                      KeptByAChange{"InsertWhereQuestionsHaveNoNumbers", unnumbered,
                                    [](auto& e) { e.insertQuestion(); },
                                    [](int records) { return size_t(1 + records - 3); }}),
    support::RowName());

} // namespace
