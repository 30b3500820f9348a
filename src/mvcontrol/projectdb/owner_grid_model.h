#pragma once

#include "mvcontrol/projectdb/owner_grid_rows.h"

#include <QAbstractTableModel>

namespace mv {

// The owners turned on their side: a column for each record, and a row for each field or heading.
// Without a record there is one blank column, and typing into it adds the first.
class OwnerGridModel final : public QAbstractTableModel {
public:
    OwnerGridModel(platform::Dataset& owners, std::vector<OwnerGridRow> rows);

    const OwnerGridRow& Row(int row) const { return rows_[row]; }
    // After the dataset has changed.
    void Refresh();

    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(rows_.size()); }
    int columnCount(const QModelIndex& = {}) const override { return columns_; }
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QString CellText(const QModelIndex& index) const;

    platform::Dataset& owners_;
    std::vector<OwnerGridRow> rows_;
    int columns_ = 0;
};

} // namespace mv
