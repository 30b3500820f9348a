// Plays a script against the real host and the real module, in a process of their own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mv::test {

using Lines = std::vector<std::string>;

struct HostRun {
    int status = -1;
    Lines output;
    std::string errors;

    // The lines of one kind ("message", "row", …), without that first cell.
    Lines Of(std::string_view kind) const;
};

// Runs in the sandbox. An empty `drawing` opens none, and an empty `program` is the built host.
HostRun RunHost(const std::string& drawing, std::string_view script, const Lines& options = {},
                const std::string& program = {});

// The same, and fails the test unless the script ran to its end.
HostRun Play(const std::string& drawing, std::string_view script);

} // namespace mv::test
