// What the host shows of a command's work, each for the length of a scope.
#pragma once

#include "platform/desktop.h"
#include "sdk/services.h"

#include <string_view>

namespace mv {

// Ends the host's status display at its end, also one that it did not begin.
class StatusText {
public:
    StatusText() = default;
    explicit StatusText(const ShortText& text);
    ~StatusText();
    StatusText(const StatusText&) = delete;
    StatusText& operator=(const StatusText&) = delete;
};

// A section of the host's status report; it says nothing when the host has none.
class ReportSection {
public:
    explicit ReportSection(std::string_view title);
    ~ReportSection();
    ReportSection(const ReportSection&) = delete;
    ReportSection& operator=(const ReportSection&) = delete;

    void AddLine(ReportLineKind kind, const ShortText& text);
    void AddText(const ShortText& text);

private:
    Ref<IMorvatStatusReport> report_;
};

class Hourglass {
public:
    Hourglass() { platform::SetHourglassCursor(); }
    ~Hourglass() { platform::RestoreDefaultCursor(); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

} // namespace mv
