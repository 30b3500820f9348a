/*
 * Shows the checks in a two-level tree and turns the ticks back into a list of items to run. Fill
 * creates a category the first time an item names it and hangs the check below it; nodes already
 * there are left as they are, ticks included. The help file name travels in a hidden column, from
 * which the focus and caption lookups read it.
 */
#include "mvcontrol/datacheck/form/check_tree.h"

#include "mvcontrol/datacheck/form/roomy_rows.h"
#include "platform/qt_text.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>

namespace mv {

namespace {

enum Column { clName, clValue, clHelp };

constexpr int kTickWidth = 25;

ShortText TextOf(const QTreeWidgetItem& node, Column column)
{
    return node.text(column).toStdString();
}

std::optional<ShortText> HelpFileOfNode(const QTreeWidgetItem* node)
{
    return node ? std::optional(TextOf(*node, clHelp)) : std::nullopt;
}

bool IsTicked(const QTreeWidgetItem& node)
{
    return node.checkState(clValue) == Qt::Checked;
}

QTreeWidgetItem& AddNode(QTreeWidgetItem& parent, const ShortText& caption, const ShortText& helpFile, bool ticked)
{
    // The tick is set before the node joins the tree, so it raises no itemChanged. The parent then
    // owns the node.
    auto* const node = new QTreeWidgetItem({ToQt(caption), QString(), ToQt(helpFile)});
    node->setCheckState(clValue, ticked ? Qt::Checked : Qt::Unchecked);
    parent.addChild(node);
    return *node;
}

void HandTickDown(const QTreeWidgetItem* node)
{
    // Each child that changes raises itemChanged again, which ends there because checks have no
    // children. Ticking a check leaves its category alone.
    for (int index = 0; index < node->childCount(); ++index)
        node->child(index)->setCheckState(clValue, node->checkState(clValue));
}

} // namespace

CheckTree::CheckTree(QTreeWidget& tree) : tree_(tree)
{
    // The view does not own its delegate; the parent given here does.
    tree_.setItemDelegate(new RoomyRows(&tree_));
    tree_.hideColumn(clHelp);
    tree_.header()->setSectionResizeMode(clName, QHeaderView::Stretch);
    tree_.header()->setSectionResizeMode(clValue, QHeaderView::Fixed);
    tree_.setColumnWidth(clValue, kTickWidth);
    QObject::connect(&tree_, &QTreeWidget::itemChanged, HandTickDown);
}

void CheckTree::Fill(std::span<const TVKControlItem> items)
{
    for (const TVKControlItem& item : items)
        AddCheckNode(item);
    tree_.expandAll();
}

QTreeWidgetItem& CheckTree::AddCategoryNode(const TVKControlItem& item)
{
    QTreeWidgetItem* const found = Find(ToQt(item.Category));
    // A new category takes its help file and tick from the first item that names it.
    return found ? *found : AddNode(*tree_.invisibleRootItem(), item.Category, item.HelpFile, item.GroupChecked);
}

void CheckTree::AddCheckNode(const TVKControlItem& item)
{
    QTreeWidgetItem& category = AddCategoryNode(item);
    if (!Find(ToQt(item.Caption)))
        AddNode(category, item.Caption, item.HelpFile, item.ItemChecked);
}

QTreeWidgetItem* CheckTree::Find(const QString& caption) const
{
    // Searches both levels by caption, so a check named like any category or other check would
    // count as present and not be added.
    return tree_.findItems(caption, Qt::MatchExactly | Qt::MatchRecursive, clName).value(0);
}

std::vector<TVKControlItem> CheckTree::CollectCheckedItems() const
{
    std::vector<TVKControlItem> items;
    for (QTreeWidgetItemIterator walk(&tree_); const QTreeWidgetItem* const node = *walk; ++walk)
        if (const QTreeWidgetItem* category = node->parent(); category && IsTicked(*node))
            items.push_back({TextOf(*category, clName), TextOf(*node, clName), TextOf(*node, clHelp),
                             IsTicked(*category), true});
    return items;
}

void CheckTree::FocusFirstNode()
{
    tree_.setCurrentItem(tree_.topLevelItem(0));
}

std::optional<ShortText> CheckTree::FocusedHelpFile() const
{
    return HelpFileOfNode(tree_.currentItem());
}

std::optional<ShortText> CheckTree::HelpFileOf(const QString& caption) const
{
    return HelpFileOfNode(Find(caption));
}

int CheckTree::FullWidth() const
{
    int widest = 0;
    // The two extra letters leave some air. With an indentation of 20, a widest text of 300 and a
    // scroll bar of 15, the result is 40 + 300 + 25 + 15 = 380.
    for (QTreeWidgetItemIterator walk(&tree_); *walk; ++walk)
        widest = std::max(widest, tree_.fontMetrics().horizontalAdvance((*walk)->text(clName) + "MM"));
    return 2 * tree_.indentation() + widest + kTickWidth + tree_.verticalScrollBar()->sizeHint().width();
}

} // namespace mv
