#pragma once

#include "editor/lessontablemodel.h"

#include <QWidget>

#include <array>

class QLineEdit;
class QTableView;

namespace editor {

// The table view of the open lesson: the header's title, font size and total above, edited in place
// as the header's boxes are, then one row a question,
// edited in place (typing or F2); Ctrl+V pastes rows copied from a spreadsheet from the current cell
// on, and a double-click on a row asks for it in the record view.
class LessonTable : public QWidget {
    Q_OBJECT
public:
    LessonTable(LessonEditor& editor, QWidget* parent = nullptr);

    LessonTableModel& model() { return m_model; }
    // Reads the lesson again, as it is now, and the header line with it.
    void reload();
    // Pastes the clipboard's rows at the current cell.
    void paste();
    // Makes the row's Question cell current and gives the table the focus, so that what is typed or
    // pasted next goes there.
    void focusQuestion(int row);
    // The row of the current cell; -1 when none is current.
    int currentRow() const;

signals:
    void recordAsked(qint64 recordNumber);
    // A field of the header was changed here.
    void headerChanged();
    // A paste was not made: the lesson is as the file holds it.
    void pasteNotMade();
    // Tab from the last row's last cell asks for a question after it.
    void questionAsked();

private:
    LessonEditor& m_editor;
    LessonTableModel m_model;
    // Title, font size and total, edited in place.
    std::array<QLineEdit*, 3> m_headerFields{};
    QTableView* m_view = nullptr;
};

} // namespace editor
