#pragma once

#include <QObject>

namespace mv::host {

// A module may leave its hourglass up while it waits for the user, who would then not know to answer.
class CursorKeeper final : public QObject {
public:
    // Shows `shape` in place of the hourglass, if there is one, until Resume or until the modal dialog closes.
    void Suspend(Qt::CursorShape shape);
    void Resume();

private:
    bool eventFilter(QObject* dialog, QEvent* event) override;

    bool suspended_ = false;
};

} // namespace mv::host
