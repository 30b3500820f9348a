/*
 * Filters the events of the whole application, notes each message box as it is shown and closes
 * it.
 */
#include "tests/support/message_log.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace mv::test {

MessageLog::MessageLog()
{
    qApp->installEventFilter(this);
}

bool MessageLog::eventFilter(QObject* receiver, QEvent* event)
{
    auto* const box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(receiver) : nullptr;
    if (box) {
        const char* kind = box->icon() == QMessageBox::Critical  ? "2"
                           : box->icon() == QMessageBox::Warning ? "1"
                                                                 : "0";
        lines_.push_back(kind + ('\t' + box->text().replace('\n', ' ').toStdString()));
        // Deferred to the event loop, because the box is still in the middle of being shown at
        // this point.
        QTimer::singleShot(0, box, &QDialog::accept);
    }
    return false;
}

} // namespace mv::test
