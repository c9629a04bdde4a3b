/*
 * Serves the stored runs to a Qt view, with cell texts, sort keys and headings taken from the
 * history functions. setRuns() replaces all rows at once, and the view then asks for counts and
 * cells again.
 */
#include "runner/ui/runsmodel.h"

#include "history/runtable.h"

namespace runner {

void RunsModel::setRuns(std::vector<history::StoredRun> runs)
{
    beginResetModel();
    m_runs = std::move(runs);
    endResetModel();
}

int RunsModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells in a table have no children.
    return parent.isValid() ? 0 : int(m_runs.size());
}

int RunsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : history::kRunColumns;
}

QVariant RunsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const history::RunRecord& record = m_runs.at(size_t(index.row())).run;
    switch (role) {
    case Qt::DisplayRole:
        return history::runCell(record, index.column());
    // The sort key is kept apart from the shown text, so sorting need not follow the text's order.
    case Qt::UserRole:
        return history::runSortKey(record, index.column());
    case Qt::TextAlignmentRole:
        return index.column() == history::QuestionsColumn || index.column() == history::PercentColumn
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant();
    default:
        return {};
    }
}

QVariant RunsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headings fall to the base class, which numbers them from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return history::runHeadings().value(section);
}

} // namespace runner
