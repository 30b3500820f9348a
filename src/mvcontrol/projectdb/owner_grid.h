#pragma once

#include "mvcontrol/projectdb/owner_grid_model.h"

#include <QTableView>

#include <functional>

namespace mv {

// Edits the owner dataset. The current column is the current record, so that to leave a column posts it.
class OwnerGrid final : public QTableView {
public:
    explicit OwnerGrid(QWidget* parent);

    // Once. `changed` is called whenever the dataset has moved or changed.
    void Bind(platform::Dataset& owners, std::vector<OwnerGridRow> rows, std::function<void()> changed);

    // Takes over what is being typed, does `action` to the dataset and shows the result. A failure of either is
    // shown and gives false.
    bool Apply(const std::function<void(platform::Dataset&)>& action);
    void DropTyping();

protected:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    bool Change(const std::function<void(platform::Dataset&)>& action);
    void Enter(std::size_t column, const platform::Value& value);
    void FollowDataset();
    QModelIndex FieldAfter(const QModelIndex& cell, int step) const;

    platform::Dataset* owners_ = nullptr;
    OwnerGridModel* model_ = nullptr;
    std::function<void()> changed_;
    bool changing_ = false;
    bool refused_ = false; // the last thing typed
};

} // namespace mv
