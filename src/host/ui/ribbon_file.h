// A ribbon file is UTF-8 text. "[Caption]" begins a group, "index | caption | hint" adds a command to it, and a
// line that begins with "#" is a comment.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mv::host {

struct RibbonCommand {
    std::int32_t index;
    std::string caption;
    std::string hint;
};

struct RibbonGroup {
    std::string caption;
    std::vector<RibbonCommand> commands;
};

// Throws an Error that names the file, and the line where one is at fault.
std::vector<RibbonGroup> ReadRibbonFile(std::string_view path);

} // namespace mv::host
