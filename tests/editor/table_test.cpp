#include "common/lessoncheck.h"
#include "editor/lessontablemodel.h"
#include "editor/statusline.h"
#include "editor/ui/lessontable.h"
#include "runner/core/lessonloader.h"
#include "tests/editor/editorwindowtest.h"
#include "tests/editor/numberedlesson.h"
#include "tests/support/rownames.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <functional>
#include <ostream>

using Op = support::FailingFileOps::Call;
using namespace lesson;
using editor::LessonTableModel;

namespace {

class Table : public EditorWindowTest {
public:
    using EditorWindowTest::click;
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

namespace {

// The table driven by keys alone, as an author at the keyboard drives it.
class TableKeys : public EditorWindowTest {
public:
    void start(const QString& path)
    {
        startWith(path);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        alt(Qt::Key_T, "TableButton");
        table = window->findChild<editor::LessonTable*>(QStringLiteral("LessonTable"));
        ASSERT_TRUE(table->isVisible());
    }
    // Keys go where the focus is, which moves to a cell's editor once a key opens it.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // A button's Alt letter: the button is pressed down, and clicked once it is let up.
    void alt(Qt::Key key, const char* button)
    {
        QSignalSpy clicked(window->findChild<QAbstractButton*>(QString::fromLatin1(button)),
                           &QAbstractButton::clicked);
        press(key, Qt::AltModifier);
        ASSERT_TRUE(clicked.wait()) << button;
    }
    // Return ends the typing in a cell; the cell's editor gives its text once the events are handled.
    void enter()
    {
        press(Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    void typeKeys(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    // Texts typed cell after cell, Tab between them, then Tab on to the sound cell.
    void typeRow(const QStringList& cells)
    {
        for (const QString& cell : cells) {
            typeKeys(cell);
            press(Qt::Key_Tab);
        }
    }
    QString status() const { return window->findChild<QLabel*>(QStringLiteral("StatusLine"))->text(); }

    editor::LessonTable* table = nullptr;
};

enum class NewRow { Add, TabPastTheLastRow };

struct TypedLesson {
    const char* name;
    NewRow newRow;
};

void PrintTo(const TypedLesson& c, std::ostream* out)
{
    *out << c.name;
}

class KeyboardLesson : public TableKeys, public ::testing::WithParamInterface<TypedLesson> {};

TEST_P(KeyboardLesson, IsOneTheRunnerRunsAndTheCheckPasses)
{
    support::TempLesson folder{QByteArray()};
    const QString path = folder.folder() + QStringLiteral("/words.txt");
    prompts.answers = {common::Answer::Ok};
    ASSERT_NO_FATAL_FAILURE(start(path));
    const QStringList words = {QStringLiteral("cat"), QStringLiteral("dog"), QStringLiteral("hen")};
    alt(Qt::Key_A, "AddRecord");
    for (int i = 0; i < words.size(); ++i) {
        if (i > 0 && GetParam().newRow == NewRow::Add)
            alt(Qt::Key_A, "AddRecord");
        typeRow({QStringLiteral("Spell %1").arg(i + 1), words[i], QStringLiteral("x") + words[i],
                 QStringLiteral("y") + words[i], QStringLiteral("z") + words[i]});
        if (i + 1 < words.size() && GetParam().newRow == NewRow::TabPastTheLastRow)
            press(Qt::Key_Tab);
    }
    // The header last, so that its total is not cut to the questions there were.
    for (const auto& [name, text] : {std::pair{"HeaderTitle", "Words"}, std::pair{"HeaderFontSize", "14"},
                                     std::pair{"HeaderTotal", "3"}}) {
        window->findChild<QLineEdit*>(QString::fromLatin1(name))->setFocus();
        press(Qt::Key_A, Qt::ControlModifier);
        typeKeys(QString::fromLatin1(text));
        press(Qt::Key_Return);
    }
    EXPECT_EQ(status(), QStringLiteral("Ready for the runner: 3 questions"));
    alt(Qt::Key_X, "ExitButton");

    const CheckedLesson checked = checkLessonFile(path, posixFileOps());
    EXPECT_TRUE(checked.problems.empty() && checked.warnings.empty())
        << editor::lessonStatus(checked).toStdString();
    runner::SessionState session;
    runner::QuestionBank bank;
    support::ScriptedPrompts runnerPrompts;
    runnerPrompts.inputs.push_back(QStringLiteral("3"));
    session.LessonPath = path;
    ASSERT_EQ(runner::loadLesson(session, bank, runnerPrompts, posixFileOps()), runner::LoadOutcome::Loaded);
    ASSERT_EQ(bank.rowCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(bank.cell(i, runner::CorrectAnswerText), words[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(Table, KeyboardLesson,
                         ::testing::Values(TypedLesson{"AddThenKeys", NewRow::Add},
                                           TypedLesson{"TabPastTheLastRow", NewRow::TabPastTheLastRow}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CursorCase {
    const char* name;
    std::function<void(TableKeys&)> command; // from the second row's question, record 3
    int record;                              // where the next text typed lands
};

void PrintTo(const CursorCase& c, std::ostream* out)
{
    *out << c.name;
}

class CursorAfter : public TableKeys, public ::testing::WithParamInterface<CursorCase> {
protected:
    support::TempLesson lesson = colourLesson("Pick one", "Click").write();
};

TEST_P(CursorAfter, TheNextTextTypedLandsInTheQuestionOfTheRowItChanged)
{
    ASSERT_NO_FATAL_FAILURE(start(lesson.path()));
    press(Qt::Key_Down);
    ASSERT_NO_FATAL_FAILURE(GetParam().command(*this));
    typeKeys(QStringLiteral("Zed"));
    enter();
    EXPECT_EQ(recordOf(lesson.contents(), GetParam().record).text(Question), QStringLiteral("Zed"));
}

// Types a question into the current row, then goes two rows down, away from it.
void typeAndLeave(TableKeys& keys)
{
    keys.typeKeys(QStringLiteral("Xyz"));
    keys.enter();
    keys.press(Qt::Key_Down);
    keys.press(Qt::Key_Down);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CursorAfter,
    ::testing::Values(CursorCase{"Add", [](TableKeys& keys) { keys.alt(Qt::Key_A, "AddRecord"); }, 6},
                      CursorCase{"Insert", [](TableKeys& keys) { keys.alt(Qt::Key_I, "InsertRecord"); }, 4},
                      CursorCase{"Undo",
                                 [](TableKeys& keys) {
                                     typeAndLeave(keys);
                                     keys.press(Qt::Key_Z, Qt::ControlModifier);
                                 },
                                 3},
                      CursorCase{"Redo",
                                 [](TableKeys& keys) {
                                     typeAndLeave(keys);
                                     keys.press(Qt::Key_Z, Qt::ControlModifier);
                                     keys.press(Qt::Key_Down);
                                     keys.press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                                 },
                                 3},
                      CursorCase{"AltTTwice",
                                 [](TableKeys& keys) {
                                     keys.alt(Qt::Key_R, "TableButton");
                                     keys.alt(Qt::Key_T, "TableButton");
                                 },
                                 2}), // the header was shown: the first question
    [](const auto& info) { return std::string(info.param.name); });

struct StatusCase {
    const char* name;
    std::function<void(Table&)> action;
    const char* status; // nullptr: what the check of the saved file says
    bool runs;          // the check's verdict on the saved file
};

void PrintTo(const StatusCase& c, std::ostream* out)
{
    *out << c.name;
}

class TableStatus : public Table, public ::testing::WithParamInterface<StatusCase> {};

// After each change the status line says what the check says of the file as it is saved then.
TEST_P(TableStatus, SaysWhatTheCheckSaysOfTheSavedFile)
{
    GetParam().action(*this);
    const CheckedLesson checked = checkLessonFile(lesson.path(), posixFileOps());
    EXPECT_EQ(checked.runs(), GetParam().runs);
    const QString status = window->findChild<QLabel*>(QStringLiteral("StatusLine"))->text();
    EXPECT_EQ(status,
              GetParam().status ? QString::fromUtf8(GetParam().status) : editor::lessonStatus(checked));
}

void pasteWithoutAnswer(Table& table)
{
    table.pasteAt(2, LessonTableModel::Question, QStringLiteral("Snow is\t\tred\tblue\tgreen\r\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, TableStatus,
    ::testing::Values(
        StatusCase{"APasteOfARowWithoutItsAnswer", pasteWithoutAnswer,
                   "Ready for the runner: 4 questions; but record 4, Correct Ans.: is blank", true},
        StatusCase{"AnUndoOfThePaste",
                   [](Table& table) {
                       pasteWithoutAnswer(table);
                       table.click("UndoButton");
                   },
                   "Ready for the runner: 4 questions", true},
        StatusCase{"ACutCell",
                   [](Table& table) {
                       table.table->model().setData(table.table->model().index(1, LessonTableModel::Wrong2),
                                                    QStringLiteral("abcdefghijklmnopqrstuvwx"));
                   },
                   "Wrong Ans2. of record 3 holds 24 characters: 20 are kept", true},
        StatusCase{"TypingIntoAnAddedRow",
                   [](Table& table) {
                       table.click("AddRecord");
                       table.table->model().setData(table.table->model().index(4, LessonTableModel::Question),
                                                    QStringLiteral("Fog is"));
                   },
                   nullptr, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Accessible objects under an interface, itself included, counted up to `most`.
int accessibleObjects(QAccessibleInterface* interface, int most)
{
    int count = 1;
    for (int i = 0; i < interface->childCount() && count < most; ++i) {
        if (QAccessibleInterface* child = interface->child(i))
            count += accessibleObjects(child, most - count);
    }
    return count;
}

class TableAccessibility : public EditorWindowTest {
protected:
    support::TempLesson lesson{numberedByPlace(100000, QStringLiteral("q"))};
};

// A screen reader that walks the window meets what it shows: the table's column names and shown
// rows, and nothing of it while it is hidden, however long the lesson.
TEST_F(TableAccessibility, OffersOnlyTheRowsShown)
{
    startWith(lesson.path());
    window->resize(1024, 768);
    window->show();
    auto* view = window->findChild<QTableView*>(QStringLiteral("QuestionTable"));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
    QAccessibleInterface* whole = QAccessible::queryAccessibleInterface(window.get());
    EXPECT_EQ(table->childCount(), 0);
    const int hidden = accessibleObjects(whole, 100000);
    EXPECT_LT(hidden, 1000);

    click("TableButton");
    ASSERT_TRUE(view->isVisible());
    const int rowsShown = view->rowAt(view->viewport()->height() - 1) - view->rowAt(0) + 1;
    ASSERT_GT(rowsShown, 5);
    EXPECT_EQ(table->childCount(), (rowsShown + 1) * LessonTableModel::ColumnCount);
    EXPECT_EQ(table->child(0)->text(QAccessible::Name), QStringLiteral("No."));
    EXPECT_EQ(
        table->child(LessonTableModel::ColumnCount + LessonTableModel::Question)->text(QAccessible::Name),
        view->model()->index(view->rowAt(0), LessonTableModel::Question).data().toString());
    EXPECT_LT(accessibleObjects(whole, 100000), hidden + table->childCount() + 100);
}

} // namespace
