/*
 * Flattens a tree view into rows and cells as the view shows them, and finds, selects or ticks a
 * row by the text of its first cell. Reading and working share RowsOf and CellsOf, so a name
 * printed by ForEachRow can be used to find the row again.
 */
#include "host/script/trees.h"

#include "host/script/controls.h"
#include "sdk/status.h"

#include <QHeaderView>
#include <QTreeView>

namespace mv::host {

namespace {

struct Row {
    QModelIndex index;
    int depth;
};

void CollectRows(const QTreeView& tree, const QModelIndex& parent, int depth, std::vector<Row>& rows)
{
    const QAbstractItemModel& model = *tree.model();
    // A hidden row takes everything below it along, since the descent happens only for rows that
    // are kept.
    for (int row = 0, count = model.rowCount(parent); row < count; ++row)
        if (!tree.isRowHidden(row, parent)) {
            const QModelIndex index = model.index(row, 0, parent);
            rows.push_back({index, depth});
            CollectRows(tree, index, depth + 1, rows);
        }
}

std::vector<Row> RowsOf(const QTreeView& tree)
{
    std::vector<Row> rows;
    if (tree.model())
        CollectRows(tree, tree.rootIndex(), 0, rows);
    return rows;
}

QModelIndexList CellsOf(const QTreeView& tree, const QModelIndex& row)
{
    QModelIndexList cells;
    // Goes by the place on the screen: when column 2 was dragged to the front, place 0 gives
    // column 2, and its text then names the row.
    for (int place = 0; place < tree.header()->count(); ++place)
        if (const int column = tree.header()->logicalIndex(place); !tree.isColumnHidden(column))
            cells.append(row.siblingAtColumn(column));
    return cells;
}

// The cells of the row, which has been made the current one.
QModelIndexList GoToRow(QTreeView& tree, const QString& name)
{
    Touch(tree);
    // Parents come before their children, and of several rows with the same name the first one is
    // taken.
    for (const Row& row : RowsOf(tree))
        if (const QModelIndexList cells = CellsOf(tree, row.index); cells.value(0).data().toString() == name) {
            tree.scrollTo(cells.value(0));
            tree.setCurrentIndex(cells.value(0));
            // Read anew, because slots that run on the change of the current row may alter the
            // tree.
            return CellsOf(tree, tree.currentIndex());
        }
    throw Error("böyle bir satır yok: " + name.toStdString());
}

} // namespace

void ForEachRow(const QTreeView& tree, const std::function<void(int depth, const QStringList& cells)>& visit)
{
    for (const auto& [index, depth] : RowsOf(tree)) {
        QStringList texts;
        for (const QModelIndex& cell : CellsOf(tree, index))
            texts.append(cell.data().toString());
        visit(depth, texts);
    }
}

void SelectRow(QTreeView& tree, const QString& row)
{
    GoToRow(tree, row);
}

void TickRow(QTreeView& tree, const QString& row, bool on)
{
    // The first cell that is enabled, checkable and has a check state gets the tick.
    for (const QModelIndex& cell : GoToRow(tree, row))
        if (cell.flags().testFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled) &&
            cell.data(Qt::CheckStateRole).isValid()) {
            tree.model()->setData(cell, on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
            return;
        }
    throw Error("satırın işaret kutusu yok: " + row.toStdString());
}

} // namespace mv::host
