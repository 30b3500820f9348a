/*
 * Lets a long command hand its thread to the event queue for a moment, while a filter on the whole
 * application swallows input that would start something new. Turn notes the loop level it runs at
 * and processes the pending events, and eventFilter refuses input as long as the current level
 * matches that note. Esc is recorded ahead of that test, so it registers even when the key press
 * itself is then dropped.
 */
#include "host/ui/event_pump.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QThread>

namespace mv::host {

namespace {

constexpr std::chrono::milliseconds kInterval{80};
constexpr int kBurst = 4;

bool StartsSomething(QEvent::Type type)
{
    constexpr QEvent::Type kTypes[] = {QEvent::MouseButtonPress,
                                       QEvent::MouseButtonDblClick,
                                       QEvent::Wheel,
                                       QEvent::TouchBegin,
                                       QEvent::ContextMenu,
                                       QEvent::KeyPress,
                                       QEvent::Shortcut,
                                       QEvent::Close};
    return std::ranges::count(kTypes, type) > 0;
}

} // namespace

EventPump::EventPump()
{
    QCoreApplication::instance()->installEventFilter(this);
}

void EventPump::Turn()
{
    // Input is dropped and not put off, or an impatient click would start a command after this one.
    const QScopedValueRollback turning(turningAt_, std::optional(thread()->loopLevel()));
    QCoreApplication::processEvents();
    // After a long rest due_ lands 240 ms in the past and each quick turn brings it 80 ms nearer,
    // so five turns can pass at once before IsDue asks for a wait.
    due_ = std::max(due_, Clock::now() - kBurst * kInterval) + kInterval;
}

bool EventPump::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        escapePressed_ = true;
    if (!turningAt_ || turningAt_ != thread()->loopLevel() || !StartsSomething(event->type()))
        return false;
    // A close event left accepted would let its window close although the filter has swallowed it.
    event->ignore();
    return true;
}

} // namespace mv::host
