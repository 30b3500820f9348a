#include "host/ui/cursor_keeper.h"

#include <QApplication>
#include <QWidget>

namespace mv::host {

// The cursor is changed, and no other put on top of it, so that the module can still take it down at any time.
void CursorKeeper::Suspend(Qt::CursorShape shape)
{
    const QCursor* cursor = QApplication::overrideCursor();
    if (!cursor || cursor->shape() != Qt::WaitCursor)
        return;
    suspended_ = true;
    QApplication::changeOverrideCursor(shape);
    if (QWidget* dialog = QApplication::activeModalWidget())
        dialog->installEventFilter(this);
}

void CursorKeeper::Resume()
{
    if (std::exchange(suspended_, false))
        QApplication::changeOverrideCursor(Qt::WaitCursor);
}

bool CursorKeeper::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Hide)
        Resume();
    return false;
}

} // namespace mv::host
