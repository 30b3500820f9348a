#pragma once

#include <QObject>

#include <chrono>
#include <optional>

namespace mv::host {

// Keeps the windows painted while a command has the thread, and lets the user start nothing meanwhile.
class EventPump final : public QObject {
public:
    EventPump();

    // Cheap enough to ask at every object. A few turns may come in quick succession, so that a text which stays
    // for long is shown even when it closely follows another.
    bool IsDue() const { return Clock::now() >= due_; }
    void Turn();

    // Esc counts whichever window has the keyboard, and whoever turns the events.
    bool EscapePressed() const { return escapePressed_; }
    void ForgetEscape() { escapePressed_ = false; }

private:
    using Clock = std::chrono::steady_clock;

    bool eventFilter(QObject* receiver, QEvent* event) override;

    Clock::time_point due_;
    std::optional<int> turningAt_; // the loop level, as a dialog that opens during a turn needs its input
    bool escapePressed_ = false;
};

} // namespace mv::host
