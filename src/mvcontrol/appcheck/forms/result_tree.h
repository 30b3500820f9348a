#pragma once

#include "mvcontrol/appcheck/checks/result_table.h"
#include "mvcontrol/controls/popup_menu.h"

#include <QTreeWidget>

#include <functional>

namespace mv {

// The read-only tree of a result form. Its cells are aligned like their captions, and its popup menu begins with
// the item that writes the rows as a report.
class ResultTree : public QTreeWidget {
public:
    explicit ResultTree(QWidget* parent);

    PopupMenu& Menu() const { return *menu_; }

    // Replaces the rows and expands them. A failure is shown and gives false.
    bool Fill(const std::function<ResultRows()>& makeRows);
    const ResultRows& Rows() const { return rows_; }

    // Sets the columns' widths, and widens those whose texts need more. Returns the width that shows them all.
    int FitColumns(std::initializer_list<int> widths);

private:
    void ShowReport() const;

    PopupMenu* menu_;
    ResultRows rows_;
};

} // namespace mv
