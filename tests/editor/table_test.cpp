#include "editor/lessontablemodel.h"
#include "editor/ui/lessontable.h"
#include "tests/editor/editorwindowtest.h"
#include "tests/support/rownames.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTableView>

#include <algorithm>
#include <ostream>

using Op = support::FailingFileOps::Call;
using namespace lesson;
using editor::LessonTableModel;

namespace {

class Table : public EditorWindowTest {
protected:
    void SetUp() override
    {
        startWith(lesson.path());
        click("TableButton");
        table = window->findChild<editor::LessonTable*>(QStringLiteral("LessonTable"));
        ASSERT_NE(table, nullptr);
        view = table->findChild<QTableView*>(QStringLiteral("QuestionTable"));
        ASSERT_TRUE(table->isVisible());
    }
    void pasteAt(int row, int column, const QString& clipboard)
    {
        QApplication::clipboard()->setText(clipboard);
        view->setCurrentIndex(table->model().index(row, column));
        ops.clearLog();
        table->paste();
    }
    int flushes() const
    {
        const auto& log = ops.log();
        return int(
            std::count_if(log.begin(), log.end(), [](const auto& c) { return c.call == Op::Fdatasync; }));
    }

    const QByteArray before = colourLesson("Pick one", "Click").bytes();
    support::TempLesson lesson{before};
    editor::LessonTable* table = nullptr;
    QTableView* view = nullptr;
};

TEST_F(Table, ShowsEveryQuestionAsItsRecordHoldsIt)
{
    LessonTableModel& model = table->model();
    ASSERT_EQ(model.rowCount(), 4);
    for (int row = 0; row < 4; ++row) {
        const LessonRecord record = recordOf(before, row + 2);
        for (int column = 0; column < LessonTableModel::ColumnCount; ++column)
            EXPECT_EQ(model.index(row, column).data().toString(),
                      record.text(LessonTableModel::slotOf(column)))
                << row << ", " << column;
    }
}

// Rows from a sheet fill the rows from the current one and append what is left, in one flush.
TEST_F(Table, APasteFillsRowsFromTheCurrentOneAndAppendsTheRest)
{
    pasteAt(2, LessonTableModel::Question,
            QStringLiteral("Snow is\twhite\tred\tblue\tgreen\r\n"
                           "Coal is\tblack\twhite\tpink\tred\r\n"
                           "Sun is\tyellow\tblue\tblack\tgrey\r\n"));
    EXPECT_EQ(flushes(), 1);
    const QByteArray after = lesson.contents();
    ASSERT_EQ(after.size(), 6 * kRecordLength);
    EXPECT_EQ(after.left(3 * kRecordLength), before.left(3 * kRecordLength)) << "the rows before it";
    const std::vector<LessonRecord> pasted = support::LessonBuilder()
                                                 .question("Snow is", "white", "red", "blue", "green", "3")
                                                 .question("Coal is", "black", "white", "pink", "red", "4")
                                                 .question("Sun is", "yellow", "blue", "black", "grey", "5")
                                                 .records();
    for (int i = 0; i < 3; ++i) {
        const LessonRecord stored = recordOf(after, 4 + i);
        for (int slot : {Question, CorrectAnswer, WrongAnswer1, WrongAnswer2, WrongAnswer3, QuestionNumber})
            EXPECT_EQ(stored.text(slot), pasted[size_t(i)].text(slot))
                << "record " << 4 + i << ", slot " << slot;
    }
    EXPECT_EQ(recordOf(after, 6), pasted[2]) << "appended whole";
    EXPECT_EQ(table->model().rowCount(), 5);

    click("UndoButton");
    EXPECT_EQ(lesson.contents(), before) << "one change, undone at once";
}

// The disk fills after three records, and nothing of the paste reaches the lesson: it is told
// once, the table shows the lesson as it is, and there is nothing to undo.
TEST_F(Table, APasteOnAFullDiskLeavesTheLessonAndShowsItAsItIs)
{
    QString sheet;
    for (int r = 0; r < 50; ++r)
        sheet += QStringLiteral("Pasted %1\tyes\tno\tmaybe\tnever\n").arg(r);
    ops.failNext(Op::Pwrite, ENOSPC, support::FailingFileOps::kEveryTime, 3);
    pasteAt(1, LessonTableModel::Question, sheet);
    ops.stopFailing();

    EXPECT_EQ(prompts.messageTexts(), std::vector<QString>{QStringLiteral("The disk is full.")});
    EXPECT_EQ(lesson.contents(), before);
    LessonTableModel& model = table->model();
    ASSERT_EQ(model.rowCount(), 4);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(model.index(row, LessonTableModel::Question).data().toString(),
                  recordOf(before, row + 2).text(Question))
            << row;
    EXPECT_TRUE(model.mark(1, LessonTableModel::Question).isEmpty());
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("of  5")))
        << window->windowTitle().toStdString();
    click("UndoButton");
    EXPECT_EQ(lesson.contents(), before);
}

TEST_F(Table, CellsNotStoredWholeAreMarkedAndStoredAsTheBoxesStoreThem)
{
    pasteAt(0, LessonTableModel::Question,
            QStringLiteral("A question of more than twenty\tfine\t\u03B1\u03B2\tx\ty"));
    LessonTableModel& model = table->model();
    EXPECT_EQ(model.mark(0, LessonTableModel::Question).left(37),
              QStringLiteral("Only the first 20 characters are kept"));
    EXPECT_TRUE(model.mark(0, LessonTableModel::Correct).isEmpty());
    EXPECT_TRUE(model.mark(0, LessonTableModel::Wrong1).startsWith(QStringLiteral("Stored as ?")));
    const LessonRecord stored = recordOf(lesson.contents(), 2);
    EXPECT_EQ(stored.text(Question), QStringLiteral("A question of more t"));
    EXPECT_EQ(stored.text(WrongAnswer1), QStringLiteral("??"));
    EXPECT_FALSE(
        model.index(0, LessonTableModel::Question).data(LessonTableModel::MarkRole).toString().isEmpty());
}

// A cell left is its record written, flushed as the record view flushes it.
TEST_F(Table, AnEditedCellIsWrittenAsItsRecord)
{
    ops.clearLog();
    ASSERT_TRUE(
        table->model().setData(table->model().index(1, LessonTableModel::Correct), QStringLiteral("navy")));
    QByteArray expected = before;
    LessonRecord record = recordOf(before, 3);
    record.setText(CorrectAnswer, QStringLiteral("navy"));
    expected.replace(2 * kRecordLength, kRecordLength, QByteArray(record.bytes().data(), kRecordLength));
    EXPECT_EQ(lesson.contents(), expected);
    EXPECT_EQ(flushes(), 1);
    click("UndoButton");
    EXPECT_EQ(lesson.contents(), before);
}

// The header's fields above the table get the header rules, and say so as the boxes do.
TEST_F(Table, AHeaderFieldIsWrittenWithTheHeaderRules)
{
    auto* fontSize = table->findChild<QLineEdit*>(QStringLiteral("HeaderFontSize"));
    ASSERT_NE(fontSize, nullptr);
    EXPECT_EQ(fontSize->text(), recordOf(before, 1).text(FontSize));
    fontSize->setText(QStringLiteral("50"));
    emit fontSize->editingFinished();
    EXPECT_EQ(recordOf(lesson.contents(), 1).text(FontSize), QStringLiteral("45"));
    EXPECT_EQ(fontSize->text(), QStringLiteral("45"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("StatusLine"))->text(),
              QStringLiteral("Font size 50 is more than 45: 45 is kept"));
    click("UndoButton");
    EXPECT_EQ(lesson.contents(), before);
}

TEST_F(Table, ADoubleClickOpensTheRowInTheRecordView)
{
    // As the view says it; the mouse's way there is the view's own.
    emit view->doubleClicked(table->model().index(2, LessonTableModel::Question));
    EXPECT_FALSE(table->isVisible());
    EXPECT_EQ(state().RecordNumber, 4);
    EXPECT_EQ(box(0), recordOf(before, 4).text(Question));
}

struct PastedText {
    const char* name;
    const char* text;
    std::vector<QStringList> rows;
};

void PrintTo(const PastedText& c, std::ostream* out)
{
    *out << c.name;
}

class TabSeparated : public ::testing::TestWithParam<PastedText> {};

TEST_P(TabSeparated, SplitsAsSpreadsheetsCopy)
{
    EXPECT_EQ(editor::tabSeparatedRows(QString::fromUtf8(GetParam().text)), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Editor, TabSeparated,
    ::testing::Values(PastedText{"OneCell", "sky", {{"sky"}}},
                      PastedText{"CrLfRowsWithATrailingBreak", "a\tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},
                      PastedText{"EmptyCellsKeepTheirPlaces", "a\t\tc\n", {{"a", "", "c"}}},
                      PastedText{"QuotedCellWithALineBreakAndQuotes",
                                 "\"two\nlines \"\"here\"\"\"\tb\n",
                                 {{"two\nlines \"here\"", "b"}}},
                      PastedText{"AQuoteInsideACellIsText", "5\" nail\tx", {{"5\" nail", "x"}}}),
    support::RowName());

} // namespace
