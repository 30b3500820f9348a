#pragma once

#include <QToolBar>

namespace mv::host {

// A row of captioned groups of large buttons.
class RibbonBar final : public QToolBar {
public:
    explicit RibbonBar(QWidget* parent);

    // Each button takes the name of its action.
    void AddGroup(const QString& caption, const QList<QAction*>& actions);
};

} // namespace mv::host
