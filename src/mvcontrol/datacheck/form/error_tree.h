#pragma once

#include "mvcontrol/datacheck/check_error.h"

#include <QObject>

#include <optional>

class QTreeWidget;
class QTreeWidgetItem;

namespace mv {

// The errors under the captions of their checks. A node knows its error only by its place in the list.
class ErrorTree final : public QObject {
public:
    explicit ErrorTree(QTreeWidget& tree);

    // With the first `count` errors, and nothing else.
    void Fill(const ErrorList& errors, std::size_t count);

    std::optional<std::size_t> FocusedError() const;
    // The caption of the check that the focused node is, or is under; empty when no node is focused.
    QString FocusedCheck() const;

    // What is listed, collapsed or not.
    void Print() const;

private:
    QTreeWidgetItem& CheckNode(const ShortText& caption);
    bool eventFilter(QObject* watched, QEvent* event) override;

    QTreeWidget& tree_;
};

} // namespace mv
