#pragma once

#include "mvcontrol/projectdb/owner_grid_model.h"

#include <QStyledItemDelegate>

#include <functional>

namespace mv {

// A drop-down list for a row that has choices, and a line of text for any other. It belongs to its model.
class OwnerCellEditors final : public QStyledItemDelegate {
public:
    // Gets a value that the user has changed, and the dataset's column for it.
    using Enter = std::function<void(std::size_t column, const platform::Value& value)>;

    OwnerCellEditors(OwnerGridModel& model, Enter enter);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override;

private:
    OwnerGridModel& model_;
    Enter enter_;
};

} // namespace mv
