// Qt's event loop must never see an exception, so every handler of a form runs through one of these.
// For sources that use Qt.
#pragma once

#include "mvcontrol/frame/dialogs.h"

#include <QObject>

namespace mv {

// For the body of an overridden event method.
template <class Handler> void RunHandler(Handler&& handler) noexcept
{
    ShowingFailure({}, std::forward<Handler>(handler));
}

// Calls `handler`, without arguments, on each signal for as long as `context` lives.
template <class Sender, class Signal, class Handler>
void OnSignal(const Sender* sender, Signal signal, const QObject* context, Handler handler)
{
    QObject::connect(sender, signal, context, [handler = std::move(handler)] { RunHandler(handler); });
}

} // namespace mv
