#pragma once

#include "history/runrecord.h"

#include <QAbstractTableModel>

#include <vector>

namespace runner {

// The runs of the History window as a table: one row a run, the columns of history::runHeadings.
// Qt::UserRole gives what a column sorts by.
class RunsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRuns(std::vector<history::StoredRun> runs);
    const history::StoredRun& run(int row) const { return m_runs.at(size_t(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<history::StoredRun> m_runs;
};

} // namespace runner
