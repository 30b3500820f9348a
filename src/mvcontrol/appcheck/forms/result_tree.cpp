/*
 * Shows result rows as a tree and writes the same rows out as an HTML report. Fill keeps the rows
 * in `rows_` and builds the items from them; ShowReport goes back to `rows_`, not to the items.
 * Cells and report both take a column's alignment from the header item, so the owner sets the
 * columns up there.
 */
#include "mvcontrol/appcheck/forms/result_tree.h"

#include "mvcontrol/appcheck/checks/html_report.h"
#include "mvcontrol/frame/dialogs.h"
#include "mvcontrol/resources/strings.h"
#include "platform/qt_text.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace mv {

namespace {

// Cheaper than an alignment in each of 100,000 cells.
class AlignedLikeCaption : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

private:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& cell) const override
    {
        QStyledItemDelegate::initStyleOption(option, cell);
        // Asked after the base call, which sets the alignment from the cell itself; a caption
        // without an alignment leaves that as it is.
        const QVariant alignment = cell.model()->headerData(cell.column(), Qt::Horizontal, Qt::TextAlignmentRole);
        if (alignment.isValid())
            option->displayAlignment = Qt::Alignment(alignment.toInt());
    }
};

struct ImageList {
    QIcon differs{QPixmap(":/MVCONTROL/ROW_DIFFERS")};
    QIcon matches{QPixmap(":/MVCONTROL/ROW_MATCHES")};
};

// Calls itself for the children and hangs them on their parent before a tree sees any of them. The
// items returned have no owner until the caller adds them to something.
QList<QTreeWidgetItem*> NewItems(const ResultRows& rows, const ImageList& images)
{
    QList<QTreeWidgetItem*> items;
    for (const ResultRow& row : rows) {
        QStringList cells;
        for (const std::string& cell : row.cells)
            cells.append(ToQt(cell));
        QTreeWidgetItem* const item = items.emplace_back(new QTreeWidgetItem(cells));
        if (row.image != RowImage::None)
            item->setIcon(0, row.image == RowImage::Matches ? images.matches : images.differs);
        item->addChildren(NewItems(row.children, images));
    }
    return items;
}

} // namespace

ResultTree::ResultTree(QWidget* parent) : QTreeWidget(parent), menu_(new PopupMenu("pmResult", this))
{
    setItemDelegate(new AlignedLikeCaption(this));
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    menu_->AddItem("mnRapor", strings::kHtmlReport(), [this] { ShowReport(); });
}

bool ResultTree::Fill(const std::function<ResultRows()>& makeRows)
{
    // Cleared before `makeRows` runs: when that throws, the tree and the report hold nothing
    // rather than the previous result.
    clear();
    rows_.clear();
    return ShowingFailure(strings::kFillTreeFailed(), [&] {
        rows_ = makeRows();
        addTopLevelItems(NewItems(rows_, {}));
        expandAll();
    });
}

// Measures the texts, so it belongs after Fill. A column designed 80 wide whose texts need 95
// becomes 95 + 6 = 101; one whose texts need 50 stays at 80.
int ResultTree::FitColumns(std::initializer_list<int> widths)
{
    constexpr int kPadding = 6;
    // Otherwise the header could make a narrow column wider than what the total counts for it.
    header()->setMinimumSectionSize(0);
    int total = 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int column = 0; const int designed : widths) {
        const int needed = std::max(sizeHintForColumn(column), header()->sectionSizeHint(column)) + kPadding;
        setColumnWidth(column++, std::max(designed, needed));
        total += std::max(designed, needed);
    }
    return total;
}

void ResultTree::ShowReport() const
{
    std::vector<ResultColumn> columns;
    for (int column = 0; column < columnCount(); ++column)
        columns.push_back({headerItem()->text(column).toStdString(),
                           (headerItem()->textAlignment(column) & Qt::AlignRight) != 0});
    ShowHtmlReport(HtmlReport(window()->windowTitle().toStdString(), columns, rows_));
}

} // namespace mv
