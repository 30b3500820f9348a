#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace mv::platform {

// A program's version resource is its ELF section ".mv.version", of lines "key=value".
// Empty when the file has none or cannot be read.
std::map<std::string, std::string, std::less<>> ReadVersionResource(std::string_view path);

} // namespace mv::platform
