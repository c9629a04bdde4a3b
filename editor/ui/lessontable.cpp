#include "editor/ui/lessontable.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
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

} // namespace

LessonTable::LessonTable(LessonEditor& editor, QWidget* parent)
    : QWidget(parent), m_editor(editor), m_model(editor)
{
    setAutoFillBackground(true);
    m_header = new QLabel(this);
    m_header->setObjectName(QStringLiteral("HeaderLine"));
    m_header->setTextFormat(Qt::PlainText);
    m_view = new QTableView(this);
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
    layout->addWidget(m_header);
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
    if (m_editor.readRecord(1, header) != 0) {
        m_header->clear();
        return;
    }
    m_header->setText(QStringLiteral("Title: %1    Font Size: %2    Total Number of Questions: %3")
                          .arg(header.text(lesson::Title), header.text(lesson::FontSize),
                               header.text(lesson::TotalQuestions)));
}

void LessonTable::paste()
{
    const QModelIndex current = m_view->currentIndex();
    const int row = current.isValid() ? current.row() : m_model.rowCount();
    // Rows from a sheet begin with the question: pasted on the number, they start one column on.
    const int column = current.isValid() ? std::max<int>(current.column(), LessonTableModel::Question)
                                         : int(LessonTableModel::Question);
    m_model.paste(row, column, tabSeparatedRows(QApplication::clipboard()->text()));
}

} // namespace editor
