#pragma once

#include "editor/lessoneditor.h"

#include <QAbstractTableModel>
#include <QCache>
#include <QHash>
#include <QPair>
#include <QStringList>

#include <vector>

namespace editor {

// The open lesson's questions as a table, one row a question record. Records are read when a row
// is first asked for and a few hundred kept, so a long lesson costs what is shown; every change is
// written through the LessonEditor, as the record view writes it, and can be undone there.
class LessonTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Number, Question, Correct, Wrong1, Wrong2, Wrong3, Sound, ColumnCount };
    // Why a cell is not stored as it was typed or pasted, for the view to mark it; also its tool tip.
    static constexpr int MarkRole = Qt::UserRole + 1;

    explicit LessonTableModel(LessonEditor& editor, QObject* parent = nullptr);

    // The slot a column shows.
    static int slotOf(int column);
    // The record a row shows.
    static qint64 recordOf(int row) { return qint64(row) + 2; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Writes the row's record with the cell changed.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Fills rows from `row` and columns from `column` with the cells, appending records as needed, in
    // one change. Cells that are not stored whole are marked. False when nothing was written.
    bool paste(int row, int column, const std::vector<QStringList>& cells);
    // The lesson changed through the record view, or another lesson was opened.
    void reload();
    // Why a cell is marked; empty when it is stored whole.
    QString mark(int row, int column) const { return m_marks.value({row, column}); }
    // What the status line says of the first cell the last change did not store whole; empty when it
    // stored every cell whole.
    const QString& changeStatus() const { return m_changeStatus; }

signals:
    // Cells were written to the lesson.
    void cellsWritten();

private:
    // Nothing when the record cannot be read.
    const lesson::LessonRecord* recordAt(int row) const;
    // Sets a cell's text into its record and marks the cell when it is not stored whole.
    void setCell(lesson::LessonRecord& record, int row, int column, const QString& text);

    LessonEditor& m_editor;
    mutable QCache<int, lesson::LessonRecord> m_cache{512};
    QHash<QPair<int, int>, QString> m_marks;
    QString m_changeStatus;
};

// Rows of cells as spreadsheets put them on the clipboard: tab-separated, a row a line, a cell
// that holds a tab, a line break or a quote in double quotes with its quotes doubled.
std::vector<QStringList> tabSeparatedRows(const QString& text);

} // namespace editor
