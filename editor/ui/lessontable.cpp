#include "editor/ui/lessontable.h"

#include "common/ui/fittedlabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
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

#include <utility>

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

// What assistive technology is offered of the question table: the column names and the cells of
// the rows it shows, not the whole lesson, which may hold 100,000 rows; nothing while it is hidden.
class ShownCell final : public QAccessibleInterface {
public:
    // row -1: the column's name.
    ShownCell(QTableView& view, int row, int column) : m_view(view), m_row(row), m_column(column) {}

    bool isValid() const override { return m_row < m_view.model()->rowCount(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(&m_view); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return {};
        const QAbstractItemModel& model = *m_view.model();
        return m_row < 0 ? model.headerData(m_column, Qt::Horizontal).toString()
                         : model.index(m_row, m_column).data().toString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (m_row < 0) {
            const QHeaderView& header = *m_view.horizontalHeader();
            const QRect section(header.sectionViewportPosition(m_column), 0, header.sectionSize(m_column),
                                header.height());
            return {header.viewport()->mapToGlobal(section.topLeft()), section.size()};
        }
        const QRect cell = m_view.visualRect(m_view.model()->index(m_row, m_column));
        return {m_view.viewport()->mapToGlobal(cell.topLeft()), cell.size()};
    }
    QAccessible::Role role() const override
    {
        return m_row < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (m_row >= 0) {
            state.focusable = true;
            state.selectable = true;
            state.editable = (m_view.model()->index(m_row, m_column).flags() & Qt::ItemIsEditable) != 0;
            state.focused = m_view.currentIndex() == m_view.model()->index(m_row, m_column);
        }
        return state;
    }

private:
    QTableView& m_view;
    int m_row;
    int m_column;
};

class ShownRows final : public QAccessibleWidget {
public:
    explicit ShownRows(QTableView& view) : QAccessibleWidget(&view, QAccessible::Table), m_view(view) {}
    ~ShownRows() override { forget(); }

    int childCount() const override
    {
        return m_view.isVisible() ? (shownRows().second + 1) * LessonTableModel::ColumnCount : 0;
    }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        const int row = index / LessonTableModel::ColumnCount - 1;
        const int column = index % LessonTableModel::ColumnCount;
        const int at = row < 0 ? row : shownRows().first + row;
        const qint64 key = (qint64(at) << 8) | column;
        if (const auto id = m_cells.constFind(key); id != m_cells.cend())
            return QAccessible::accessibleInterface(*id);
        // Scrolled far, the cells no longer shown are let go.
        if (m_cells.size() > 8 * childCount())
            forget();
        auto* cell = new ShownCell(m_view, at, column);
        m_cells.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            if (this->child(i) == child)
                return i;
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            if (child(i)->rect().contains(x, y))
                return child(i);
        }
        return nullptr;
    }

private:
    // The first row shown and how many are.
    std::pair<int, int> shownRows() const
    {
        const int rows = m_view.model()->rowCount();
        if (rows == 0)
            return {0, 0};
        const int first = std::max(m_view.rowAt(0), 0);
        const int last = m_view.rowAt(m_view.viewport()->height() - 1);
        return {first, (last < 0 ? rows - 1 : last) - first + 1};
    }
    void forget() const
    {
        for (const QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
        m_cells.clear();
    }

    QTableView& m_view;
    mutable QHash<qint64, QAccessible::Id> m_cells;
};

QAccessibleInterface* shownRowsOnly(const QString&, QObject* object)
{
    auto* view = qobject_cast<QTableView*>(object);
    if (!view || view->objectName() != QLatin1String("QuestionTable"))
        return nullptr;
    return new ShownRows(*view);
}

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
    static const bool offeredShownRowsOnly = (QAccessible::installFactory(shownRowsOnly), true);
    Q_UNUSED(offeredShownRowsOnly);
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
