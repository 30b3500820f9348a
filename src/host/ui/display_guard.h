#pragma once

namespace mv::host {

// While it lives, a toolkit that finds no display to open windows on ends the program with one line that says
// how to go on and status `failedStatus`, in place of an abort and a page about its plugins. What the toolkit says
// in the meantime is held back, and passed on when the guard ends.
class DisplayGuard {
public:
    explicit DisplayGuard(int failedStatus);
    ~DisplayGuard();

    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
};

} // namespace mv::host
