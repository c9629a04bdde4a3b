#include "editor/ui/lessontable.h"

#include "common/ui/fittedlabel.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace editor {
namespace {

// Marked cells stand out as the boxes' marks do.
class MarkingDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!index.data(LessonTableModel::MarkRole).toString().isEmpty())
            option->backgroundBrush = QColor(255, 214, 120);
    }
};

// Tab goes along a row and on to the next row's question, skipping the number the table writes
// itself; past the last row it asks for a new question. Shift+Tab goes back the same way.
class QuestionView final : public QTableView {
public:
    QuestionView(LessonTable& table, QWidget* parent) : QTableView(parent), m_table(table) {}

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        const QModelIndex current = currentIndex();
        if (!current.isValid() || (action != MoveNext && action != MovePrevious))
            return QTableView::moveCursor(action, modifiers);
        const QAbstractItemModel& rows = *model();
        const int last = LessonTableModel::ColumnCount - 1;
        const int first = LessonTableModel::Question;
        if (action == MoveNext) {
            if (current.column() < last)
                return rows.index(current.row(), std::max(current.column() + 1, first));
            if (current.row() + 1 < rows.rowCount())
                return rows.index(current.row() + 1, first);
            emit m_table.questionAsked();
            return {};
        }
        if (current.column() > first)
            return rows.index(current.row(), current.column() - 1);
        return current.row() > 0 ? rows.index(current.row() - 1, last) : current;
    }

private:
    LessonTable& m_table;
};

struct HeaderField {
    const char* name;
    const char* label;
    int slot;
};
constexpr HeaderField kHeaderFields[] = {
    {"HeaderTitle", QT_TRANSLATE_NOOP("editor", "Title"), lesson::Title},
    {"HeaderFontSize", QT_TRANSLATE_NOOP("editor", "Font Size"), lesson::FontSize},
    {"HeaderTotal", QT_TRANSLATE_NOOP("editor", "Total Number of Questions"), lesson::TotalQuestions}};

} // namespace

LessonTable::LessonTable(LessonEditor& editor, QWidget* parent)
    : QWidget(parent), m_editor(editor), m_model(editor)
{
    setAutoFillBackground(true);
    auto* headerLine = new QHBoxLayout;
    for (size_t i = 0; i < m_headerFields.size(); ++i) {
        auto* field = new QLineEdit(this);
        field->setObjectName(QString::fromLatin1(kHeaderFields[i].name));
        field->setMaxLength(lesson::slotWidth(kHeaderFields[i].slot));
        auto* label = new ui::FittedLabel(this);
        label->setText(QCoreApplication::translate("editor", kHeaderFields[i].label));
        // Narrower than its text where the line is short of room: the text is drawn smaller then.
        label->setMinimumWidth(1);
        label->setBuddy(field);
        headerLine->addWidget(label);
        headerLine->addWidget(field, kHeaderFields[i].slot == lesson::Title ? 4 : 1);
        const int slot = kHeaderFields[i].slot;
        connect(field, &QLineEdit::editingFinished, this, [this, field, slot] {
            if (m_editor.changeHeader(slot, field->text()))
                emit headerChanged();
        });
        m_headerFields[i] = field;
    }
    m_view = new QuestionView(*this, this);
    m_view->setObjectName(QStringLiteral("QuestionTable"));
    m_view->setModel(&m_model);
    m_view->setItemDelegate(new MarkingDelegate(m_view));
    m_view->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                            QAbstractItemView::SelectedClicked);
    // Rows of one height, so the view asks only for the rows it shows.
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->hide(); // the number column says it
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_view->horizontalHeader()->setSectionResizeMode(LessonTableModel::Number, QHeaderView::ResizeToContents);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(headerLine);
    layout->addWidget(m_view);

    auto* pasteKeys = new QShortcut(QKeySequence::Paste, m_view, nullptr, nullptr, Qt::WidgetShortcut);
    connect(pasteKeys, &QShortcut::activated, this, &LessonTable::paste);
    connect(m_view, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { emit recordAsked(LessonTableModel::recordOf(index.row())); });
}

void LessonTable::reload()
{
    m_model.reload();
    lesson::LessonRecord header;
    const bool read = m_editor.readRecord(1, header) == 0;
    for (size_t i = 0; i < m_headerFields.size(); ++i)
        m_headerFields[i]->setText(read ? header.text(kHeaderFields[i].slot) : QString());
}

void LessonTable::focusQuestion(int row)
{
    m_view->setCurrentIndex(m_model.index(row, LessonTableModel::Question));
    m_view->scrollTo(m_view->currentIndex());
    m_view->setFocus();
}

int LessonTable::currentRow() const
{
    return m_view->currentIndex().isValid() ? m_view->currentIndex().row() : -1;
}

void LessonTable::paste()
{
    const QModelIndex current = m_view->currentIndex();
    const int row = current.isValid() ? current.row() : m_model.rowCount();
    // Rows from a sheet begin with the question: pasted on the number, they start one column on.
    const int column = current.isValid() ? std::max<int>(current.column(), LessonTableModel::Question)
                                         : int(LessonTableModel::Question);
    if (!m_model.paste(row, column, tabSeparatedRows(QApplication::clipboard()->text())))
        emit pasteNotMade();
}

} // namespace editor
