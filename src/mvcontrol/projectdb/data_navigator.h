#pragma once

#include "platform/database/dataset.h"

#include <QWidget>

#include <functional>
#include <vector>

class QToolButton;

namespace mv {

// The buttons that move through a dataset and add, delete, edit, post and refresh its rows.
class DataNavigator final : public QWidget {
public:
    using Action = std::function<void(platform::Dataset&)>;

    explicit DataNavigator(QWidget* parent);

    // Asked to do what a button stands for. `keepsTyping` is false when the text being typed is to be dropped.
    std::function<void(const Action& action, bool keepsTyping)> onAction;

    void EnableButtonsFor(platform::Dataset& dataset);

private:
    bool ConfirmDelete();

    std::vector<QToolButton*> buttons_;
};

} // namespace mv
