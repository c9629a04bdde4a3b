#include "editor/lessontablemodel.h"

#include "common/codepage.h"
#include "editor/lessonbytes.h"
#include "editor/statusline.h"

#include <QCoreApplication>

#include <limits>
#include <memory>
#include <utility>

using namespace lesson;

namespace editor {

LessonTableModel::LessonTableModel(LessonEditor& editor, QObject* parent)
    : QAbstractTableModel(parent), m_editor(editor)
{
}

int LessonTableModel::slotOf(int column)
{
    static constexpr int kSlots[ColumnCount] = {kSlotCount,   Question,     CorrectAnswer, WrongAnswer1,
                                                WrongAnswer2, WrongAnswer3, QuestionSound};
    return kSlots[column];
}

int LessonTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_editor.state().LessonHandle)
        return 0;
    return int(std::min<qint64>(m_editor.state().RecordsInFile - 1, std::numeric_limits<int>::max()));
}

int LessonTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LessonTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const QString why = mark(index.row(), index.column());
    if (role == MarkRole || role == Qt::ToolTipRole)
        return why.isEmpty() ? QVariant() : QVariant(why);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const LessonRecord* record = recordAt(index.row());
    return record ? shownLineBreaks(record->text(slotOf(index.column()))) : QString();
}

QVariant LessonTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return QString::number(section + 1);
    static const char* const kNames[ColumnCount] = {
        QT_TRANSLATE_NOOP("editor", "No."),          QT_TRANSLATE_NOOP("editor", "Question"),
        QT_TRANSLATE_NOOP("editor", "Correct Ans."), QT_TRANSLATE_NOOP("editor", "Wrong Ans1."),
        QT_TRANSLATE_NOOP("editor", "Wrong Ans2."),  QT_TRANSLATE_NOOP("editor", "Wrong Ans3."),
        QT_TRANSLATE_NOOP("editor", "Sound File")};
    return QCoreApplication::translate("editor", kNames[section]);
}

Qt::ItemFlags LessonTableModel::flags(const QModelIndex& index) const
{
    // The number is the row's place, which the table writes itself.
    if (index.column() == Number)
        return QAbstractTableModel::flags(index);
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool LessonTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.column() == Number)
        return false;
    return paste(index.row(), index.column(), {QStringList{value.toString()}});
}

bool LessonTableModel::paste(int row, int column, const std::vector<QStringList>& cells)
{
    if (cells.empty() || !m_editor.state().LessonHandle)
        return false;
    m_changeStatus.clear();
    std::vector<LessonRecord> records;
    for (size_t i = 0; i < cells.size(); ++i) {
        const int at = row + int(i);
        LessonRecord record;
        if (at < rowCount()) {
            const LessonRecord* read = recordAt(at);
            if (!read)
                return false;
            record = *read;
        }
        for (int c = 0; c < cells[i].size() && column + c < ColumnCount; ++c) {
            if (column + c != Number)
                setCell(record, at, column + c, cells[i][c]);
        }
        // Whichever way the row was made, its number is its place.
        record.setText(kSlotCount, QString::number(at + 1));
        records.push_back(record);
    }
    const int before = rowCount();
    const bool written = m_editor.changeRecords(recordOf(row), records);
    if (!written) {
        // The lesson is as it was: the rows and their marks as the file holds them.
        reload();
        return false;
    }
    if (rowCount() > before) {
        beginInsertRows(QModelIndex(), before, rowCount() - 1);
        endInsertRows();
    }
    m_cache.clear();
    emit dataChanged(index(row, 0), index(row + int(cells.size()) - 1, ColumnCount - 1));
    emit cellsWritten();
    return written;
}

void LessonTableModel::setCell(LessonRecord& record, int row, int column, const QString& text)
{
    const int slot = slotOf(column);
    const UnstoredText unstored = unstoredText(text, slotWidth(slot));
    const QString why = typingStatus(unstored, text.size(), slotWidth(slot));
    if (why.isEmpty())
        m_marks.remove({row, column});
    else
        m_marks.insert({row, column}, why + QStringLiteral(": ") + text);
    if (!why.isEmpty() && m_changeStatus.isEmpty())
        m_changeStatus = cellStatus(headerData(column, Qt::Horizontal).toString(), recordOf(row), unstored,
                                    text.size(), slotWidth(slot));
    const QString kept = withoutControlCharacters(text);
    record.setText(slot, slot == kSlotCount ? kept : storedLineBreaks(kept));
}

void LessonTableModel::reload()
{
    beginResetModel();
    m_cache.clear();
    m_marks.clear();
    m_changeStatus.clear();
    endResetModel();
}

const LessonRecord* LessonTableModel::recordAt(int row) const
{
    if (LessonRecord* cached = m_cache.object(row))
        return cached;
    auto record = std::make_unique<LessonRecord>();
    if (m_editor.readRecord(recordOf(row), *record) != 0)
        return nullptr;
    LessonRecord* kept = record.get();
    m_cache.insert(row, record.release());
    return kept;
}

std::vector<QStringList> tabSeparatedRows(const QString& text)
{
    std::vector<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    bool cellStarted = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (quoted) {
            if (c == QLatin1Char('"') && at + 1 < text.size() && text.at(at + 1) == QLatin1Char('"')) {
                cell += c;
                ++at;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else if (c != QLatin1Char('\r')) {
                cell += c;
            }
            continue;
        }
        if (c == QLatin1Char('"') && !cellStarted) {
            quoted = true;
            cellStarted = true;
        } else if (c == QLatin1Char('\t')) {
            row << std::exchange(cell, QString());
            cellStarted = false;
        } else if (c == QLatin1Char('\n')) {
            row << std::exchange(cell, QString());
            rows.push_back(std::exchange(row, QStringList()));
            cellStarted = false;
        } else if (c != QLatin1Char('\r')) {
            cell += c;
            cellStarted = true;
        }
    }
    // The last line needs no line break after it.
    if (cellStarted || !row.isEmpty()) {
        row << cell;
        rows.push_back(row);
    }
    return rows;
}

} // namespace editor
