/*
 * Lists errors in a striped tree under the captions of their checks, and prints that list. Fill
 * stores in every error node its position in the error list, and FocusedError gives this back for
 * the caller to look up. The positions hold only as long as that list is unchanged, so the tree
 * has to be filled anew whenever it changes. A node with a parent is an error and one without is a
 * check; focus and printing both rest on this.
 */
#include "mvcontrol/datacheck/form/error_tree.h"

#include "mvcontrol/datacheck/form/roomy_rows.h"
#include "mvcontrol/frame/utility_library.h"
#include "mvcontrol/lib/text.h"
#include "platform/qt_text.h"

#include <QEvent>
#include <QHeaderView>
#include <QTreeWidget>

namespace mv {

namespace {

constexpr int clError = 0;
constexpr int kPlaceRole = Qt::UserRole;
constexpr int kScrollBarRoom = 20;

constexpr QRgb kBackground = 0xA4C4EB;
constexpr QRgb kEvenRow = 0xE4F1FA;
constexpr QRgb kOddRow = 0xC0DCF1;
constexpr QRgb kAccent = 0x316AC5;

// A palette alone cannot tell the even rows from the empty ground below them.
class StripedRows final : public RoomyRows {
public:
    using RoomyRows::RoomyRows;

private:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base goes first, as Qt's own version sets the background brush from the model and
        // would undo the stripe.
        RoomyRows::initStyleOption(option, index);
        option->backgroundBrush = QColor(option->features & QStyleOptionViewItem::Alternate ? kOddRow : kEvenRow);
    }
};

void Colour(QWidget& widget, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours)
{
    // Starts from the default palette, so roles that are not named lose any earlier colour of the
    // widget.
    QPalette palette;
    for (const auto& [role, colour] : colours)
        palette.setColor(role, colour);
    widget.setPalette(palette);
}

void ApplyStyleSheet(QTreeWidget& tree)
{
    tree.setItemDelegate(new StripedRows(&tree));
    // Both base colours are the same: the stripes come from the delegate, and the ground below the
    // rows stays plain.
    Colour(tree, {{QPalette::Base, kBackground},
                  {QPalette::AlternateBase, kBackground},
                  {QPalette::Text, Qt::black},
                  {QPalette::Highlight, kAccent},
                  {QPalette::HighlightedText, Qt::white}});
    Colour(*tree.header(),
           {{QPalette::Window, kAccent}, {QPalette::Button, kAccent}, {QPalette::ButtonText, Qt::red}});
    QFont bold;
    bold.setBold(true);
    tree.headerItem()->setFont(clError, bold);
}

QTreeWidgetItem* NewErrorNode(const TVKBaseError& error, std::size_t place)
{
    auto* const node = new QTreeWidgetItem({ToQt(error.Text)});
    // Rich text makes a long tooltip wrap; escaping keeps signs in the error text from being read
    // as markup.
    node->setToolTip(clError, "<qt>" + node->text(clError).toHtmlEscaped()); // for a line wider than the tree
    // Cast to a type that QVariant takes on every platform; FocusedError reads it back with
    // toULongLong.
    node->setData(clError, kPlaceRole, static_cast<qulonglong>(place));
    return node;
}

} // namespace

ErrorTree::ErrorTree(QTreeWidget& tree) : tree_(tree)
{
    ApplyStyleSheet(tree_);
    // Resize events go to the tree, so the column width can only follow them through a filter.
    tree_.installEventFilter(this);
}

void ErrorTree::Fill(const ErrorList& errors, std::size_t count)
{
    // Nodes that come and go are not selected by the user.
    const QSignalBlocker quiet(tree_);
    // With signals blocked, emptying the tree does not reach the form, which would otherwise look
    // up errors while the list is being replaced.
    tree_.clear();
    // The errors of one check follow one another, and a tree takes many nodes much faster at once.
    for (std::size_t place = 0; place < count;) {
        const ShortText& check = errors[place].Category;
        QList<QTreeWidgetItem*> nodes;
        // Gathers one run of equal categories. For A, A, B, A it makes three batches, and
        // CheckNode puts the last one under the first A. count must not exceed the size of the
        // list, as the index is not checked.
        for (; place < count && errors[place].Category == check; ++place)
            nodes.append(NewErrorNode(errors[place], place));
        CheckNode(check).addChildren(nodes);
    }
    tree_.expandAll();
}

QTreeWidgetItem& ErrorTree::CheckNode(const ShortText& caption)
{
    // Not recursive, so an error whose text equals a caption is not taken for a check.
    QTreeWidgetItem* const found = tree_.findItems(ToQt(caption), Qt::MatchExactly, clError).value(0);
    return found ? *found : *new QTreeWidgetItem(&tree_, {ToQt(caption)});
}

std::optional<std::size_t> ErrorTree::FocusedError() const
{
    const QTreeWidgetItem* const node = tree_.currentItem();
    // A check's row carries no position; without this test it would read as 0, the first error.
    if (!node || !node->parent())
        return std::nullopt;
    return node->data(clError, kPlaceRole).toULongLong();
}

QString ErrorTree::FocusedCheck() const
{
    const QTreeWidgetItem* const node = tree_.currentItem();
    return node ? (node->parent() ? node->parent() : node)->text(clError) : QString();
}

void ErrorTree::Print() const
{
    constexpr ShortText kSeparator = "|";
    const auto list = Ask(*GetDialogFactory(), &IMorvatDialogFactory::NewFormattedListViewer);
    Check(list->SetTitle(strings::kErrorListTitle()));
    Check(list->SetSubtitle(strings::kErrorListSubtitle()));
    Check(list->SetColumns(strings::kErrorListColumns()));
    Check(list->SetSeparator(kSeparator));
    for (QTreeWidgetItemIterator walk(&tree_); const QTreeWidgetItem* const node = *walk; ++walk) {
        const std::string text = node->text(clError).toStdString();
        // The separator sets the column: check "Area" with the error "Too small" gives the lines
        // "Area|" and "|Too small".
        Check(list->AddLine(node->parent() ? Concat(kSeparator, text) : Concat(text, kSeparator)));
    }
    Check(list->Print());
}

bool ErrorTree::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        tree_.setColumnWidth(clError, tree_.width() - kScrollBarRoom);
    // False lets the tree handle the event as well.
    return false;
}

} // namespace mv
