#pragma once

#include "mvcontrol/datacheck/check_form.h"

#include <optional>
#include <vector>

class QString;
class QTreeWidget;
class QTreeWidgetItem;

namespace mv {

// The checks under their categories, each with a tick. A category hands its tick down when that changes; only the
// ticks of the checks decide what runs.
class CheckTree {
public:
    explicit CheckTree(QTreeWidget& tree);

    // Adds the nodes that are missing.
    void Fill(std::span<const TVKControlItem> items);
    // In tree order.
    std::vector<TVKControlItem> CollectCheckedItems() const;

    void FocusFirstNode();
    std::optional<ShortText> FocusedHelpFile() const;
    std::optional<ShortText> HelpFileOf(const QString& caption) const;

    // In which no caption is cut short.
    int FullWidth() const;

private:
    QTreeWidgetItem& AddCategoryNode(const TVKControlItem& item);
    void AddCheckNode(const TVKControlItem& item);
    QTreeWidgetItem* Find(const QString& caption) const;

    QTreeWidget& tree_;
};

} // namespace mv
