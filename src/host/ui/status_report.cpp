/*
 * Keeps report lines in a tree inside a dock that starts hidden. Lines go under the open section,
 * or to the top level when there is none, and wait there until ShowLastLine reveals them.
 */
#include "host/ui/status_report.h"

#include <QTreeWidget>

namespace mv::host {

StatusReport::StatusReport(QWidget* parent) : QDockWidget("Durum Raporu", parent), lines_(new QTreeWidget)
{
    setObjectName("statusReportDock");
    setFeatures(DockWidgetClosable);
    lines_->setObjectName("statusReport");
    lines_->setHeaderHidden(true);
    lines_->setUniformRowHeights(true);
    setWidget(lines_);
    hide();
}

void StatusReport::BeginSection(const QString& title)
{
    auto* section = new QTreeWidgetItem({title});
    QFont bold = font();
    bold.setBold(true);
    section->setFont(0, bold);
    // Without this the new section would become a child of the previous one.
    EndSection();
    Add(section);
    // Qt expands an item only once it is in a tree.
    section->setExpanded(true);
    section_ = section;
}

void StatusReport::AddLine(ReportLineKind kind, const QString& text)
{
    auto* line = new QTreeWidgetItem({text});
    if (kind == ReportLineKind::Error)
        line->setForeground(0, QColor(0xC62828));
    Add(line);
}

void StatusReport::ShowLastLine()
{
    // With nothing new since the last call, a dock that the user has closed stays closed.
    if (!std::exchange(grown_, false))
        return;
    show();
    lines_->scrollToBottom();
}

void StatusReport::Add(QTreeWidgetItem* line)
{
    (section_ ? section_ : lines_->invisibleRootItem())->addChild(line);
    grown_ = true;
}

} // namespace mv::host
