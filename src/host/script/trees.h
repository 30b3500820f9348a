// Reading and working a tree through its model. A row is named by its first cell; one that is not there throws.
#pragma once

#include <QStringList>

#include <functional>

class QTreeView;

namespace mv::host {

// In the order shown, with the rows below a collapsed one and without hidden rows and columns.
void ForEachRow(const QTreeView& tree, const std::function<void(int depth, const QStringList& cells)>& visit);

void SelectRow(QTreeView& tree, const QString& row);
void TickRow(QTreeView& tree, const QString& row, bool on);

} // namespace mv::host
