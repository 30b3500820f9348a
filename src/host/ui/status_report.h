#pragma once

#include "sdk/services.h"

#include <QDockWidget>

class QTreeWidget;
class QTreeWidgetItem;

namespace mv::host {

// What commands have to say without interrupting the user. It comes up with its first line.
class StatusReport final : public QDockWidget {
public:
    explicit StatusReport(QWidget* parent);

    void BeginSection(const QString& title);
    void AddLine(ReportLineKind kind, const QString& text);
    void EndSection() { section_ = nullptr; }

    // Scrolling lays out every line, so it is not done for each.
    void ShowLastLine();

    const QTreeWidget& Lines() const { return *lines_; }

private:
    void Add(QTreeWidgetItem* line);

    QTreeWidget* const lines_;
    QTreeWidgetItem* section_ = nullptr;
    bool grown_ = false;
};

} // namespace mv::host
